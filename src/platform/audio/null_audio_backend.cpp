/*
 * Stores the clock time at which each voice ends, so whether one is playing comes from comparing
 * that time with now, with no work per frame.
 */
#include "platform/audio/null_audio_backend.h"

#include <algorithm>
#include <limits>

#include "platform/audio/audio_clip.h"
#include "platform/core/clock.h"

namespace tank {

AudioVoice NullAudioBackend::Play(const AudioClip& clip, float, bool loop) {
    const double now = _clock.UnscaledTime();
    // Ended voices are dropped here rather than every frame: the list stays as long as what is playing.
    std::erase_if(_playing, [now](const Playing& playing) { return playing.EndsAt <= now; });
    const AudioVoice voice{_nextVoice++};
    // A 1.5 s clip started at 10.0 ends at 11.5. Infinity is never passed, so a loop stays listed
    // until Stop removes it.
    const double end = loop ? std::numeric_limits<double>::infinity() : now + clip.Seconds();
    _playing.push_back({voice, end});
    return voice;
}

void NullAudioBackend::Stop(AudioVoice voice) {
    std::erase_if(_playing, [voice](const Playing& playing) { return playing.Voice == voice; });
}

bool NullAudioBackend::IsPlaying(AudioVoice voice) const {
    const double now = _clock.UnscaledTime();
    // The end time is tested as well, because an ended voice stays listed until the next Play.
    return std::any_of(_playing.begin(), _playing.end(),
                       [&](const Playing& playing) { return playing.Voice == voice && playing.EndsAt > now; });
}

}  // namespace tank

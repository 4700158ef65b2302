/*
 * Keeps the clips, the tracks and the list of playing voices on top of one backend. The
 * constructor lists the library's clips without samples, and PrepareClips hands clips to the
 * backend, leaving those that still need samples to a worker thread. Play makes a clip itself if
 * the worker has not reached it, then records the voice so that later track changes can be passed
 * on. The worker uses both the clips and the backend, so it is joined before either is replaced or
 * destroyed. It never touches the voices and tracks, which therefore have no lock.
 */
#include "platform/audio/sound_manager.h"

#include <algorithm>
#include <cassert>

#include "platform/audio/clip_library.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/audio/synthesiser.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace tank {

SoundManager& SoundManager::Current() {
    if (SoundManager* existing = Existing()) return *existing;
    return Make(std::make_unique<NullAudioBackend>(Engine::Get().GetClock()));
}

SoundManager* SoundManager::Existing() { return Engine::Exists() ? Engine::Get().Find<SoundManager>() : nullptr; }

Status SoundManager::Initialise(bool headless) {
    std::unique_ptr<AudioBackend> backend;
    Status status;
    if (!headless) {
        Result<std::unique_ptr<SdlMixerBackend>> device = SdlMixerBackend::Open();
        if (device) backend = std::move(*device);
        else status = Error{device.Message() + "; playing silently"};
    }
    if (!backend) backend = std::make_unique<NullAudioBackend>(Engine::Get().GetClock());
    Initialise(std::move(backend));
    return status;
}

SoundManager& SoundManager::Initialise(std::unique_ptr<AudioBackend> backend) {
    SoundManager* existing = Existing();
    if (!existing) return Make(std::move(backend));
    existing->ReplaceBackend(std::move(backend));
    return *existing;
}

SoundManager& SoundManager::Make(std::unique_ptr<AudioBackend> backend) {
    // One of the engine's services: it goes with the engine, after the scenes closed.
    return Engine::Get().Add(std::unique_ptr<SoundManager>(new SoundManager(std::move(backend))));
}

SoundManager::SoundManager(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {
    _hook = Engine::Get().AddPhaseHook(LoopPhase::EndOfFrame, [this] { DropEnded(); });
    // Synthesised at most once per process; every engine gets its own copy to add to.
    for (const ClipLibrary::Recipe& recipe : ClipLibrary::Recipes()) {
        _clips.push_back({recipe.Name, AudioClip::kSampleRate, {}, Synthesiser::Frames(recipe.Seconds)});
        // Adding to the back of a deque does not move its elements, so this pointer holds as more
        // clips follow. The order must stay that of the recipes, because MakeReady passes the
        // index on to ClipLibrary::Make.
        _library.push_back({&_clips.back()});
    }
    PrepareClips();
}

SoundManager::~SoundManager() {
    StopMaking();
    // The hook calls into this object, so it has to be gone before the object is.
    if (Engine::Exists()) Engine::Get().RemovePhaseHook(_hook);
    // The backend goes first, while the clips it reads from are still here.
    _backend.reset();
}

// Voice ids belong to the backend that gave them out, so all voices are stopped and forgotten
// before the switch. Track volumes and mutes are kept, and so are the samples of clips already
// made.
void SoundManager::ReplaceBackend(std::unique_ptr<AudioBackend> backend) {
    StopMaking();
    for (const Voice& voice : _voices) _backend->Stop(voice.Id);
    _voices.clear();
    _music = {};
    _backend = std::move(backend);
    PrepareClips();
}

// Call it only while no worker runs: it reads each State without the lock.
void SoundManager::PrepareClips() {
    const bool playsSamples = _backend->PlaysSamples();
    bool allReady = true;
    for (const AudioClip& clip : _clips) {
        auto library = std::find_if(_library.begin(), _library.end(),
                                    [&clip](const LibraryClip& each) { return each.Clip == &clip; });
        // A clip from AddClip is not in _library and brings its own samples, so it counts as
        // ready.
        const bool ready = library == _library.end() || library->State == Making::Ready;
        // A backend that plays no samples takes the clips as they are, and their State stays
        // unchanged. A later switch to one that plays samples therefore still finds them Waiting.
        if (!playsSamples || ready) _backend->Prepare(clip);
        else allReady = false;
    }
    // Stored before the worker starts; stored afterwards, it could overwrite the worker's true.
    _allReady = allReady;
    if (allReady) return;
    _maker = std::jthread([this](std::stop_token stop) {
        for (size_t index = 0; index < _library.size(); ++index) {
            // A stopped worker leaves without setting _allReady, and the clips it did not reach
            // stay Waiting for the next PrepareClips.
            if (stop.stop_requested()) return;
            MakeReady(index);
        }
        _allReady = true;
    });
}

// Whoever finds a clip Waiting claims it by marking it Busy, then works without the lock so that
// other clips can be made meanwhile. If the worker is busy on clip 3, a Play of clip 3 waits and
// then finds it Ready, while a Play of clip 5 makes it at once and the worker later skips it.
void SoundManager::MakeReady(size_t index) {
    std::unique_lock guard(_makingLock);
    _made.wait(guard, [&] { return _library[index].State != Making::Busy; });
    if (_library[index].State == Making::Ready) return;
    _library[index].State = Making::Busy;
    guard.unlock();
    AudioClip& clip = *_library[index].Clip;
    if (std::shared_ptr<const AudioClip> made = ClipLibrary::Make(index)) clip.Samples = made->Samples;
    _backend->Prepare(clip);
    guard.lock();
    // Set only after the samples are in and the backend has prepared them, so a waiting thread
    // wakes to a clip it can play.
    _library[index].State = Making::Ready;
    _made.notify_all();
}

void SoundManager::MakeReadyBeforePlay(const AudioClip& clip) {
    auto library =
        std::find_if(_library.begin(), _library.end(), [&clip](const LibraryClip& each) { return each.Clip == &clip; });
    if (library != _library.end()) MakeReady(static_cast<size_t>(library - _library.begin()));
}

void SoundManager::StopMaking() {
    // A clip the worker is making is finished first, so none is left half made.
    if (_maker.joinable()) {
        _maker.request_stop();
        _maker.join();
    }
}

const AudioClip* SoundManager::FindClip(std::string_view name) const {
    auto found =
        std::find_if(_clips.begin(), _clips.end(), [name](const AudioClip& clip) { return clip.Name == name; });
    return found == _clips.end() ? nullptr : &*found;
}

Status SoundManager::AddClip(AudioClip clip) {
    if (FindClip(clip.Name)) return Error{"a clip named '" + clip.Name + "' already exists"};
    _clips.push_back(std::move(clip));
    // Passes the stored clip, not the argument, because the SDL backend knows a clip by its
    // address.
    _backend->Prepare(_clips.back());
    return Status::Success();
}

AudioVoice SoundManager::Play(const AudioClip& clip, float volume, bool loop, Track track) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!_allReady) MakeReadyBeforePlay(clip);
    // The backend gets the product, but the list keeps the voice's own volume. A voice at 0.5 on a
    // track at 0.4 starts at 0.2, and goes to 0.5 when the track is set to 1.
    const AudioVoice voice = _backend->Play(clip, volume * Gain(track), loop);
    if (voice) _voices.push_back({voice, track, volume});
    return voice;
}

AudioVoice SoundManager::PlayOneShot(std::string_view clipName, float volume) {
    const AudioClip* clip = FindClip(clipName);
    if (!clip) {
        Log::Warning("No sound clip named '{}'", clipName);
        return {};
    }
    return Play(*clip, volume, false, Track::Effects);
}

AudioVoice SoundManager::PlayMusic(std::string_view clipName, float volume) {
    const AudioClip* clip = FindClip(clipName);
    if (!clip) {
        Log::Warning("No music clip named '{}'", clipName);
        return {};
    }
    // Comes after the look-up, so an unknown name leaves the current music playing.
    StopMusic();
    _music = Play(*clip, volume, true, Track::Music);
    return _music;
}

void SoundManager::StopMusic() {
    Stop(_music);
    _music = {};
}

void SoundManager::Stop(AudioVoice voice) {
    if (!voice) return;
    _backend->Stop(voice);
    std::erase_if(_voices, [voice](const Voice& each) { return each.Id == voice; });
}

bool SoundManager::IsPlaying(AudioVoice voice) const { return voice && _backend->IsPlaying(voice); }

void SoundManager::SetVoiceVolume(AudioVoice voice, float volume) {
    auto found = std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& each) { return each.Id == voice; });
    if (found == _voices.end()) return;
    found->Volume = std::clamp(volume, 0.0f, 1.0f);
    // On a muted track this sends 0, but the new volume is kept and applies on unmuting.
    _backend->SetVolume(voice, found->Volume * Gain(found->On));
}

void SoundManager::SetVolume(Track track, float volume) {
    State(track).Volume = std::clamp(volume, 0.0f, 1.0f);
    if (!State(track).Muted) ApplyTrack(track);  // muted voices stay at 0 until unmuted
}

float SoundManager::Gain(Track track) const {
    const TrackState& state = State(track);
    return state.Muted ? 0.0f : state.Volume;
}

void SoundManager::SetMuted(Track track, bool muted) {
    if (State(track).Muted == muted) return;
    State(track).Muted = muted;
    ApplyTrack(track);
}

void SoundManager::ApplyTrack(Track track) {
    const float gain = Gain(track);
    // A voice that ended during this frame may still be listed, so the backend is asked first.
    for (const Voice& voice : _voices)
        if (voice.On == track && _backend->IsPlaying(voice.Id)) _backend->SetVolume(voice.Id, voice.Volume * gain);
}

void SoundManager::DropEnded() {
    std::erase_if(_voices, [this](const Voice& voice) { return !_backend->IsPlaying(voice.Id); });
}

}  // namespace tank

/*
 * Opens the sound device through SDL2_mixer and feeds it from the software mixer. A clip has to go
 * through Prepare, which stores a copy at the device's rate, before Play can start a voice on that
 * copy; Fill then pulls the mix on the audio thread and writes it out as 16-bit samples.
 * _clipsLock covers the list of prepared clips and _lock the mixer, and the two are never held
 * together.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace tank {
namespace {

constexpr int kRequestedFrequency = 44100;
constexpr int kRequestedChannels = 2;
constexpr int kBufferFrames = 1024;

// Set only once the device is open and its format accepted, so a failed Open can be tried again.
bool g_open = false;

}  // namespace

Result<std::unique_ptr<SdlMixerBackend>> SdlMixerBackend::Open() {
    if (g_open) return Error{"the sound device is already open"};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{std::string("SDL audio: ") + SDL_GetError()};
    if (Mix_OpenAudio(kRequestedFrequency, AUDIO_S16SYS, kRequestedChannels, kBufferFrames) != 0) {
        // Copied before the subsystem is shut down, because later SDL calls may overwrite SDL's
        // error text.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{"sound device: " + reason};
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may differ from what was requested, so the values it really has are read back and
    // used from here on.
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format != AUDIO_S16SYS) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{"sound device: it gave a sample format other than 16-bit"};
    }
    g_open = true;
    Log::Info("Sound device open: {} Hz, {} channels, driver {}", frequency, channels, SDL_GetCurrentAudioDriver());
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(frequency, format, channels));
    // Hooked last: from here on the audio thread may call Fill. The raw pointer stays good when
    // the unique_ptr is moved to the caller, since the object itself does not move.
    Mix_HookMusic(&SdlMixerBackend::Fill, backend.get());
    return backend;
}

SdlMixerBackend::SdlMixerBackend(int frequency, uint16_t format, int channels)
    : _frequency(frequency), _format(format), _deviceChannels(channels), _mixer(frequency) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Unhooking takes SDL's audio lock, so the audio thread is out of Fill when it returns.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

void SdlMixerBackend::Fill(void* backend, uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlMixerBackend*>(backend);
    const size_t channels = static_cast<size_t>(std::max(self._deviceChannels, 1));
    // A frame holds one sample per channel: 4096 bytes in stereo are 4096 / (2 * 2) = 1024 frames.
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(int16_t) * channels);
    self._mono.resize(frames);
    {
        std::lock_guard guard(self._lock);
        self._mixer.Render(self._mono);
    }
    auto* pcm = reinterpret_cast<int16_t*>(stream);
    for (size_t frame = 0; frame < frames; ++frame) {
        // The cast needs the mix to stay within -1..1; a sample of 0.7 becomes 22937.
        const auto value = static_cast<int16_t>(std::lround(self._mono[frame] * 32767.0f));
        for (size_t channel = 0; channel < channels; ++channel) pcm[frame * channels + channel] = value;
    }
}

void SdlMixerBackend::Prepare(const AudioClip& clip) {
    if (PreparedOf(clip) || clip.Samples.empty()) return;
    auto prepared = std::make_unique<PreparedClip>();
    prepared->Clip = &clip;

    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, 1, clip.SampleRate, AUDIO_F32SYS, 1, _frequency) < 0) {
        Log::Error("Clip '{}' cannot be converted for the sound device: {}", clip.Name, SDL_GetError());
        return;
    }
    std::vector<float>& samples = prepared->Samples;
    // SDL converts in place, so the buffer needs room for the largest intermediate step: 1000
    // samples with a len_mult of 4 take 4000 floats.
    samples.resize(clip.Samples.size() * static_cast<size_t>(std::max(convert.len_mult, 1)));
    std::copy(clip.Samples.begin(), clip.Samples.end(), samples.begin());
    if (convert.needed) {
        convert.buf = reinterpret_cast<Uint8*>(samples.data());
        convert.len = static_cast<int>(clip.Samples.size() * sizeof(float));
        if (SDL_ConvertAudio(&convert) != 0) {
            Log::Error("Clip '{}' cannot be converted for the sound device: {}", clip.Name, SDL_GetError());
            return;
        }
        // len_cvt counts the bytes really produced, so 8000 bytes leave 2000 samples.
        samples.resize(static_cast<size_t>(convert.len_cvt) / sizeof(float));
    } else {
        samples.resize(clip.Samples.size());
    }
    // Locked only for the append, so a long conversion does not hold up a Play that looks up
    // another clip.
    std::lock_guard guard(_clipsLock);
    _clips.push_back(std::move(prepared));
}

AudioVoice SdlMixerBackend::Play(const AudioClip& clip, float volume, bool loop) {
    const PreparedClip* prepared = PreparedOf(clip);
    if (!prepared) return {};
    std::lock_guard guard(_lock);
    return AudioVoice{_mixer.Start(prepared->Samples, volume, loop)};
}

void SdlMixerBackend::SetVolume(AudioVoice voice, float volume) {
    std::lock_guard guard(_lock);
    _mixer.SetVolume(voice.Value, volume);
}

void SdlMixerBackend::Stop(AudioVoice voice) {
    std::lock_guard guard(_lock);
    _mixer.Stop(voice.Value);
}

bool SdlMixerBackend::IsPlaying(AudioVoice voice) const {
    std::lock_guard guard(_lock);
    return _mixer.IsPlaying(voice.Value);
}

// Clips are matched by address, so a clip must stay in place once prepared. The result may be used
// after the lock is released: entries are separate heap objects and are not removed while the
// backend lives.
const SdlMixerBackend::PreparedClip* SdlMixerBackend::PreparedOf(const AudioClip& clip) const {
    std::lock_guard guard(_clipsLock);
    for (const auto& prepared : _clips)
        if (prepared->Clip == &clip) return prepared.get();
    return nullptr;
}

}  // namespace tank

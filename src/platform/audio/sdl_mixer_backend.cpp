/*
 * Converts mono float clips to the device's sample format once, then plays them on a fixed set of
 * mixer channels. Open starts SDL audio and reads back what the device really uses, which Prepare
 * needs for its conversion. Play finds the converted chunk by the clip's address, so a clip must
 * be prepared first and stay where it is. Later calls on a voice go through ChannelOf, which turns
 * away voices that ended or lost their channel.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace tank {
namespace {

constexpr int kRequestedFrequency = 44100;
constexpr int kRequestedChannels = 2;
constexpr int kBufferFrames = 1024;
// A voice is its channel in the low byte and a serial above it, so a reused channel does not revive
// a voice that already ended.
constexpr uint32_t kChannelBits = 8;
constexpr uint32_t kChannelMask = (1u << kChannelBits) - 1;
// A channel index must fit in the low byte, or it would spill into the serial.
static_assert(SdlMixerBackend::kChannels <= static_cast<int>(kChannelMask));

// Set once Open has fully succeeded, so a failed attempt can be repeated; the destructor clears
// it.
bool g_open = false;

// Maps 0..1 to SDL_mixer's 0..128: 0.5 gives 64, and 1.7 is clamped to 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

Result<std::unique_ptr<SdlMixerBackend>> SdlMixerBackend::Open() {
    if (g_open) return Error{"the sound device is already open"};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{std::string("SDL audio: ") + SDL_GetError()};
    if (Mix_OpenAudio(kRequestedFrequency, AUDIO_S16SYS, kRequestedChannels, kBufferFrames) != 0) {
        // Copied before the subsystem shuts down, since later SDL calls may overwrite the error
        // text.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{"sound device: " + reason};
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may run at another rate or channel count than requested; converting to the
    // requested values would then play at the wrong speed.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    g_open = true;
    Log::Info("Sound device open: {} Hz, {} channels, driver {}", frequency, channels, SDL_GetCurrentAudioDriver());
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(frequency, format, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, uint16_t format, int channels)
    : _frequency(frequency), _format(format), _deviceChannels(channels), _channelVoices(kChannels, 0) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Playing channels read the chunks' memory, so they stop before anything is freed.
    // Mix_FreeChunk leaves the samples of a quick-loaded chunk alone; they go with Bytes when
    // _clips is destroyed.
    Mix_HaltChannel(-1);
    for (const auto& prepared : _clips) Mix_FreeChunk(prepared->Chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

void SdlMixerBackend::Prepare(const AudioClip& clip) {
    if (ChunkOf(clip) || clip.Samples.empty()) return;
    auto prepared = std::make_unique<PreparedClip>();
    prepared->Clip = &clip;

    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, clip.SampleRate, _format, static_cast<Uint8>(_deviceChannels),
                          _frequency) < 0) {
        Log::Error("Clip '{}' cannot be converted for the sound device: {}", clip.Name, SDL_GetError());
        return;
    }
    const size_t sourceBytes = clip.Samples.size() * sizeof(int16_t);
    // SDL converts in place and the data may grow on the way, so the buffer holds len_mult times
    // the source size from the start.
    prepared->Bytes.resize(sourceBytes * static_cast<size_t>(std::max(convert.len_mult, 1)));
    auto* pcm = reinterpret_cast<int16_t*>(prepared->Bytes.data());
    for (size_t i = 0; i < clip.Samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(clip.Samples[i], -1.0f, 1.0f) * 32767.0f));
    size_t bytes = sourceBytes;
    // When the device already takes 16-bit mono at the clip's rate, the samples written above are
    // final.
    if (convert.needed) {
        convert.buf = prepared->Bytes.data();
        convert.len = static_cast<int>(sourceBytes);
        if (SDL_ConvertAudio(&convert) != 0) {
            Log::Error("Clip '{}' cannot be converted for the sound device: {}", clip.Name, SDL_GetError());
            return;
        }
        bytes = static_cast<size_t>(convert.len_cvt);
    }
    // Trimmed before the chunk takes the pointer: resizing Bytes afterwards could move memory the
    // mixer is reading.
    prepared->Bytes.resize(bytes);
    prepared->Chunk = Mix_QuickLoad_RAW(prepared->Bytes.data(), static_cast<Uint32>(bytes));
    if (!prepared->Chunk) {
        Log::Error("Clip '{}' cannot be loaded into the mixer: {}", clip.Name, Mix_GetError());
        return;
    }
    _clips.push_back(std::move(prepared));
}

AudioVoice SdlMixerBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return {};
    // The channel is chosen here so its volume is set before the first sample is mixed.
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel)) ++channel;
    // With all channels busy the new sound is dropped rather than cutting off one that is playing.
    if (channel == kChannels) return {};
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
    // Serial 2^24 shifted by 8 bits wraps to 0, so counting restarts at 1. A voice on channel 0
    // thus never equals 0, the mark of a channel not used yet.
    if ((_nextSerial << kChannelBits) == 0) _nextSerial = 1;
    // Serial 3 on channel 5 gives 3 * 256 + 5 = 773; masking the low byte gives 5 back.
    const uint32_t voice = (_nextSerial++ << kChannelBits) | static_cast<uint32_t>(channel);
    _channelVoices[channel] = voice;
    return AudioVoice{voice};
}

void SdlMixerBackend::SetVolume(AudioVoice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlMixerBackend::Stop(AudioVoice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlMixerBackend::IsPlaying(AudioVoice voice) const { return ChannelOf(voice) >= 0; }

Mix_Chunk* SdlMixerBackend::ChunkOf(const AudioClip& clip) const {
    for (const auto& prepared : _clips)
        if (prepared->Clip == &clip) return prepared->Chunk;
    return nullptr;
}

int SdlMixerBackend::ChannelOf(AudioVoice voice) const {
    if (!voice) return -1;
    const int channel = static_cast<int>(voice.Value & kChannelMask);
    // A channel reused since holds a newer value, so the old voice is refused even while the
    // channel is busy.
    if (channel >= kChannels || _channelVoices[channel] != voice.Value) return -1;
    return Mix_Playing(channel) ? channel : -1;
}

}  // namespace tank

#include "platform/audio/sound_manager.h"

#include <algorithm>
#include <cassert>

#include "platform/audio/clip_library.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_mixer_backend.h"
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
    _hook = Engine::Get().AddPhaseHook(LoopPhase::EndOfFrame, [this] {
        DropEnded();
        TakeMadeClips();
    });
    // Synthesised at most once per process; every engine gets its own copy to add to.
    const std::vector<ClipLibrary::Recipe>& recipes = ClipLibrary::Recipes();
    for (size_t i = 0; i < recipes.size(); ++i) {
        _clips.push_back({recipes[i].Name, AudioClip::kSampleRate, {}, Synthesiser::Frames(recipes[i].Seconds)});
        _unmade.push_back({&_clips.back(), i});
    }
    PrepareClips();
}

SoundManager::~SoundManager() {
    if (Engine::Exists()) Engine::Get().RemovePhaseHook(_hook);
    // The backend goes first, while the clips it reads from are still here.
    _backend.reset();
}

void SoundManager::ReplaceBackend(std::unique_ptr<AudioBackend> backend) {
    for (const Voice& voice : _voices) _backend->Stop(voice.Id);
    _voices.clear();
    _music = {};
    _backend = std::move(backend);
    PrepareClips();
}

void SoundManager::PrepareClips() {
    const bool playsSamples = _backend->PlaysSamples();
    for (const AudioClip& clip : _clips) {
        const bool unmade = std::any_of(_unmade.begin(), _unmade.end(),
                                        [&clip](const Unmade& waiting) { return waiting.Clip == &clip; });
        if (!playsSamples || !unmade) _backend->Prepare(clip);
    }
    if (playsSamples && !_unmade.empty()) ClipLibrary::MakeAllInBackground();
}

void SoundManager::TakeMadeClips() {
    if (_unmade.empty() || !_backend->PlaysSamples()) return;
    std::erase_if(_unmade, [this](const Unmade& waiting) {
        std::shared_ptr<const AudioClip> made = ClipLibrary::Made(waiting.Recipe);
        if (!made) return false;
        waiting.Clip->Samples = made->Samples;
        _backend->Prepare(*waiting.Clip);
        return true;
    });
}

void SoundManager::MakeNow(const AudioClip& clip) {
    auto found =
        std::find_if(_unmade.begin(), _unmade.end(), [&clip](const Unmade& waiting) { return waiting.Clip == &clip; });
    if (found == _unmade.end() || !_backend->PlaysSamples()) return;
    std::shared_ptr<const AudioClip> made = ClipLibrary::Make(found->Recipe);
    if (!made) return;
    found->Clip->Samples = made->Samples;
    _backend->Prepare(*found->Clip);
    _unmade.erase(found);
}

const AudioClip* SoundManager::FindClip(std::string_view name) const {
    auto found =
        std::find_if(_clips.begin(), _clips.end(), [name](const AudioClip& clip) { return clip.Name == name; });
    return found == _clips.end() ? nullptr : &*found;
}

Status SoundManager::AddClip(AudioClip clip) {
    if (FindClip(clip.Name)) return Error{"a clip named '" + clip.Name + "' already exists"};
    _clips.push_back(std::move(clip));
    _backend->Prepare(_clips.back());
    return Status::Success();
}

AudioVoice SoundManager::Play(const AudioClip& clip, float volume, bool loop, Track track) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!_unmade.empty()) MakeNow(clip);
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
    for (const Voice& voice : _voices)
        if (voice.On == track && _backend->IsPlaying(voice.Id)) _backend->SetVolume(voice.Id, voice.Volume * gain);
}

void SoundManager::DropEnded() {
    std::erase_if(_voices, [this](const Voice& voice) { return !_backend->IsPlaying(voice.Id); });
}

}  // namespace tank

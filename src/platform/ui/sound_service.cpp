/*
 * Switches the engine's music and effects tracks together behind a replaceable service. Current()
 * picks the target on each call, so a Replace() takes effect at the next one.
 */
#include "platform/ui/sound_service.h"

#include "platform/audio/sound_manager.h"

namespace tank::ui {
namespace {
// Not owned; null means the built-in manager.
SoundService* g_replacement = nullptr;
}  // namespace

SoundService& SoundService::Current() {
    static SoundManagerService manager;
    return g_replacement ? *g_replacement : manager;
}

void SoundService::Replace(SoundService* service) { g_replacement = service; }

void SoundManagerService::Mute() {
    SoundManager& sound = SoundManager::Current();
    sound.Mute(SoundManager::Track::Music);
    sound.Mute(SoundManager::Track::Effects);
}

void SoundManagerService::Unmute() {
    SoundManager& sound = SoundManager::Current();
    sound.Unmute(SoundManager::Track::Music);
    sound.Unmute(SoundManager::Track::Effects);
}

bool SoundManagerService::IsMuted() const {
    const SoundManager* sound = SoundManager::Existing();
    // With no SoundManager yet the answer is false, and one muted track alone is not enough.
    return sound && sound->IsMuted(SoundManager::Track::Music) && sound->IsMuted(SoundManager::Track::Effects);
}

}  // namespace tank::ui

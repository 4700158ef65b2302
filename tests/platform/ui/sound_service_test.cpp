// The settings screens' sound switch reaches both tracks of the engine's sound manager, and can be replaced.
#include "platform/ui/sound_service.h"

#include <gtest/gtest.h>

#include "platform/audio/sound_manager.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

class SoundServiceTest : public EngineTest {};

TEST_F(SoundServiceTest, MutingSilencesMusicAndEffectsAndUnmutingBringsBothBack) {
    ui::SoundService& sound = ui::SoundService::Current();
    EXPECT_FALSE(sound.IsMuted());
    sound.Mute();
    EXPECT_TRUE(SoundManager::Current().IsMuted(SoundManager::Track::Music));
    EXPECT_TRUE(SoundManager::Current().IsMuted(SoundManager::Track::Effects));
    EXPECT_TRUE(sound.IsMuted());
    // With just the music back on, the effects track is still muted, yet the service reports
    // unmuted: its IsMuted needs both tracks silent.
    SoundManager::Current().Unmute(SoundManager::Track::Music);
    EXPECT_FALSE(sound.IsMuted()) << "only when both are muted";
    sound.SetMuted(false);
    EXPECT_FALSE(SoundManager::Current().IsMuted(SoundManager::Track::Effects));
}

TEST_F(SoundServiceTest, AReplacementTakesTheCallsUntilRemoved) {
    // Overrides only these three calls and touches no sound manager, so a call that reaches it
    // leaves the real tracks alone.
    struct Switch final : ui::SoundService {
        bool Muted = false;
        void Mute() override { Muted = true; }
        void Unmute() override { Muted = false; }
        bool IsMuted() const override { return Muted; }
    } replacement;
    ui::SoundService::Replace(&replacement);
    ui::SoundService::Current().Mute();
    // Null brings the built-in service back. It has to happen before the local replacement goes
    // out of scope, as Replace was given its address.
    ui::SoundService::Replace(nullptr);
    EXPECT_TRUE(replacement.Muted);
    // The real music track stayed on, so Mute went to the replacement alone.
    EXPECT_FALSE(SoundManager::Current().IsMuted(SoundManager::Track::Music));
}

}  // namespace
}  // namespace tank::testing

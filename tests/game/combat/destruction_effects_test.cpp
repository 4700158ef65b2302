// What a player sees of a destroyed tank, with the shipped templates and effects: a burst, smoke, debris, a shake,
// and a scorch on the floor that stays for the level, the newest few of them at most, and goes with the game scene.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <string_view>

#include "game/combat/health.h"
#include "game/flow/gameplay_manager.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/feedback/feedback_effects.h"
#include "platform/render/camera_shake.h"
#include "platform/render/effect_pool.h"
#include "platform/render/particle_effect.h"
#include "platform/render/particle_presets.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/live_list.h"
#include "platform/scene/world.h"

namespace tank::game {
namespace {

const std::filesystem::path kAssets = TANK_TEST_ASSETS_DIR;

/// Particles alive in the pooled effects of one kind.
int LiveParticles(std::string_view preset) {
    int count = 0;
    for (const ParticleEffect* effect : LiveList<ParticleEffect>::All())
        if (effect->Settings().Preset == preset) count += effect->ParticleCount();
    return count;
}

class DestructionEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Layers::Reset();
        ASSERT_TRUE(Layers::Load(kAssets / "layers.json"));
        InstallFeedbackEffects();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.RunFrame(1.0f / 60.0f);
    }
    /// An enemy tank from its template at `x`, hit until it dies.
    void DestroyTank(float x) {
        Result<TemplateRef> enemy = _templates.Get("Enemy");
        ASSERT_TRUE(enemy) << enemy.Message();
        GameObject& tank = Instantiate(**enemy, glm::vec3(x, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Health* health = tank.GetComponent<Health>();
        ASSERT_NE(health, nullptr);
        Frames(1);
        while (health->CurrentHealth() > 0) health->Damage(glm::vec3(0.0f), 1);
    }

    Engine _engine{Engine::Settings{kAssets, 7}};
    TemplateLibrary _templates{kAssets / "templates", kAssets / "data"};
};

TEST_F(DestructionEffectsTest, ADestroyedTankBurstsShakesTheViewAndLeavesAScorchThatStays) {
    DestroyTank(0.0f);
    EXPECT_GT(CameraShake::Current().Amplitude(_engine.GetClock().UnscaledTime()), 0.0f);
    Frames(2);
    for (const char* kind : {"Burst", "WreckSmoke", "Debris", "Scorch"}) EXPECT_GT(LiveParticles(kind), 0) << kind;
    Frames(60 * 20);
    EXPECT_EQ(LiveParticles("Burst"), 0) << "the blast is over";
    EXPECT_EQ(LiveParticles("Debris"), 0) << "debris has settled and gone";
    EXPECT_EQ(LiveParticles("Scorch"), 1) << "the scorch is still there";
}

TEST_F(DestructionEffectsTest, OnlyTheNewestScorchesStayAndThePoolStopsGrowing) {
    const int cap = ParticlePresets::Find("Scorch")->Instances;
    DestroyTank(0.0f);
    Frames(2);
    const int made = EffectPool::Current().EffectCount();
    for (int i = 1; i < cap + 5; ++i) {
        DestroyTank(static_cast<float>(i) * 3.0f);
        Frames(10);
    }
    EXPECT_EQ(LiveParticles("Scorch"), cap);
    EXPECT_EQ(EffectPool::Current().EffectCount(), made);
}

TEST_F(DestructionEffectsTest, TheScorchesGoWithTheGameScene) {
    DestroyTank(0.0f);
    Frames(2);
    ASSERT_EQ(LiveParticles("Scorch"), 1);
    GameplayManager* gameplay = GameplayManager::Instance();
    ASSERT_NE(gameplay, nullptr);
    Destroy(gameplay->GetGameObject());
    Frames(1);
    EXPECT_EQ(LiveParticles("Scorch"), 0);
}

}  // namespace
}  // namespace tank::game

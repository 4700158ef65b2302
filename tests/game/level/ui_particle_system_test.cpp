// The coin burst: a pool of three bursts made up front, coins launched a twentieth of a second apart from the
// coins free when the burst starts, each springing out within an eighth of the screen width and landing on the end
// point, switched off.
#include "game/level/ui_particle_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/util/ui_screen_point.h"
#include "platform/render/screen.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

constexpr glm::vec2 kStart{300.0f, 200.0f};
constexpr glm::vec2 kEnd{1100.0f, 650.0f};

class UiParticleSystemTest : public testing::SceneFixture {
protected:
    // Each test calls this first, as `burst` is null until then. The template is inactive, so it
    // is not drawn as a coin of its own.
    void Make(int perBurst) {
        Screen::Reset();
        const std::string count = std::to_string(perBurst);
        Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas",
                "fields": {"_referenceResolution": [1280, 720]}}], "children": [
            {"name": "CoinBurst", "components": [{"type": "RectTransform",
                    "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]}},
                {"type": "UiParticleSystem", "fields": {"_persistent": false, "_partentRectTransform": "Canvas/CoinBurst",
                    "_coinParticleUITemplate": "Canvas/CoinBurst/CoinTemplate", "_particlesCount": )" +
             count + R"(, "_moveTime": 0.5, "_scaleCurve": [[0, 0], [1, 1]]}}],
             "children": [{"name": "CoinTemplate", "active": false, "components": [
                {"type": "RectTransform", "fields": {"_sizeDelta": [40, 40]}}, {"type": "Image"}]}]}]}]})");
        burst = UiParticleSystem::Instance();
        ASSERT_NE(burst, nullptr);
    }
    // Gives pool indexes in ascending order, so tests can compare which coins are out and not just
    // how many. A coin that has landed is switched off and drops out of the list.
    std::vector<int> Flying() const {
        std::vector<int> flying;
        const std::vector<Ref<ui::RectTransform>>& pool = burst->CoinParticles();
        for (size_t i = 0; i < pool.size(); ++i)
            if (pool[i] && pool[i]->GetGameObject().ActiveSelf()) flying.push_back(static_cast<int>(i));
        return flying;
    }
    int Children() const { return burst->GetTransform().ChildCount(); }

    UiParticleSystem* burst = nullptr;
};

TEST_F(UiParticleSystemTest, ABurstLaunchesItsCoinsATwentiethOfASecondApartEachSpringingOutThenLandingOnTheEndPoint) {
    Make(4);
    ASSERT_EQ(burst->CoinParticles().size(), 12u) << "three bursts' worth";
    EXPECT_TRUE(Flying().empty());
    // Counted once the pool exists, so any object created later by a burst would show as a
    // difference.
    const int objects = Children();

    burst->StartCoinParticles(kStart, kEnd);
    // The first coin leaves inside the call itself, before any frame has run.
    EXPECT_EQ(Flying(), (std::vector<int>{0}));
    RunFrames(6);  // 0.1 s: the first coin is springing out, the third just left
    // An eighth of 1280 is 160. The coin may thus be anywhere from x 140 to 460, but only from y
    // 200 to 360, because it springs to either side yet never below the start.
    const float reach = 1280.0f / 8.0f;
    const glm::vec2 first = UiScreenPoint::PivotOf(*burst->CoinParticles()[0]);
    EXPECT_GE(first.x, kStart.x - reach);
    EXPECT_LE(first.x, kStart.x + reach);
    EXPECT_GE(first.y, kStart.y);
    EXPECT_LE(first.y, kStart.y + reach);
    EXPECT_EQ(Flying().size(), 3u);
    // Eight frames are 0.133 s, still short of the fourth launch at 0.15 s. The two frames after
    // the check bring it to 0.167 s and the last coin out.
    RunFrames(2);
    EXPECT_EQ(Flying().size(), 3u) << "the last leaves 0.15 s after the first";
    RunFrames(2);
    EXPECT_EQ(Flying(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Children(), objects) << "a burst creates nothing";

    // Together with the ten frames before, this is 80 frames or 1.33 s, more than the 1.15 s the
    // slowest coin can need.
    RunFrames(70);  // 0.15 s of launches, 0.2 s of spring, at most 0.8 s of flight
    EXPECT_TRUE(Flying().empty());
    for (int coin = 0; coin < 4; ++coin) {
        // A landed coin is switched off but keeps its place, so its position can still be read.
        const glm::vec2 landed = UiScreenPoint::PivotOf(*burst->CoinParticles()[static_cast<size_t>(coin)]);
        EXPECT_LT(glm::length(landed - kEnd), 0.5f) << coin;
    }
}

TEST_F(UiParticleSystemTest, ABurstTakesOnlyTheCoinsThatAreFreeWhenItStarts) {
    Make(4);
    burst->StartCoinParticles(kStart, kEnd);
    // 12 frames are 0.2 s, enough for all four launches, which end at 0.15 s, and too short for
    // the first coin to land.
    RunFrames(12);
    burst->StartCoinParticles(kStart, kEnd);
    RunFrames(12);
    EXPECT_EQ(Flying(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "the second burst took the next four";
    burst->StartCoinParticles(kStart, kEnd);
    RunFrames(12);
    ASSERT_EQ(Flying().size(), 12u);
    // Three bursts have used up the pool of 12, so this one finds no free coin and must launch
    // nothing.
    burst->StartCoinParticles(kStart, kEnd);  // every coin is in flight
    RunFrames(1);
    // A coin taken again would be back near the start after a single frame. Even the coin launched
    // last has had time to move further than 1 away.
    for (const Ref<ui::RectTransform>& coin : burst->CoinParticles())
        EXPECT_GT(glm::length(UiScreenPoint::PivotOf(*coin) - kStart), 1.0f) << "no coin was taken back to the start";
}

TEST_F(UiParticleSystemTest, NoCoinsPerBurstMeansAnEmptyPoolAndNothingLaunched) {
    // Three times zero gives a pool of size zero, so starting a burst must not reach for a first
    // coin.
    Make(0);
    EXPECT_TRUE(burst->CoinParticles().empty());
    burst->StartCoinParticles(kStart, kEnd);
    RunFrames(5);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace tank::game

// The self-closing notice: two seconds of game time after every time it is switched on.
#include "game/frontend/no_coin.h"

#include <gtest/gtest.h>

#include "support/scene_fixture.h"

namespace tank::game {
namespace {

class NoCoinTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        notice = &LoadOne(R"({"name": "CoinPanel", "active": false, "components": [{"type": "NoCoin"}]})");
    }
    GameObject* notice = nullptr;
};

TEST_F(NoCoinTest, ItClosesTwoSecondsAfterEachTimeItIsShown) {
    notice->SetActive(true);
    RunFrames(119);
    EXPECT_TRUE(notice->ActiveSelf());
    RunFrames(2);
    EXPECT_FALSE(notice->ActiveSelf());

    notice->SetActive(true);
    RunFrames(60);
    notice->SetActive(false);  // closed early by something else
    notice->SetActive(true);
    RunFrames(90);
    EXPECT_TRUE(notice->ActiveSelf()) << "shown again, it gets its full two seconds";
    RunFrames(31);
    EXPECT_FALSE(notice->ActiveSelf());
}

TEST_F(NoCoinTest, ItStaysWhileGameTimeIsFrozen) {
    engine().GetClock().SetTimeScale(0.0f);
    notice->SetActive(true);
    RunFrames(200);
    EXPECT_TRUE(notice->ActiveSelf());
}

}  // namespace
}  // namespace tank::game

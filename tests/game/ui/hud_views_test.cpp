// The heads-up views of the shipped game scene: the caption and the level's enemy icons, the coin counter, the
// views that come with play, the rounds after a shot, and the touch visual following a drag.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "game/ui/level_info_ui.h"
#include "game/ui/tank_input_ui.h"
#include "game_ui_fixture.h"
#include "platform/core/vector_rules.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/scene/scene_graph.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"

namespace tank::game {
namespace {

// Reads back what the heads-up widgets hold (text, sprite, scale, visibility) by object path while
// level 1 goes from ready to play. The fixture leaves the level ready, and a test that needs play
// calls StartPlay first. Drags are scripted as pointer events on chosen frames, and the frames run
// between checks decide which stage of an animation is seen. One test builds its own level info
// view from JSON, and the arrow's angle is checked as a plain function without a scene.
class HudViewsTest : public testing::GameUiTest {
protected:
    // The path must name an existing object with a Text; neither lookup is checked for null.
    static std::string TextAt(std::string_view path) { return Find(path)->GetComponent<ui::Text>()->GetText(); }
    // Reads x alone, which stands for the whole scale: 0 is fully shrunk and 1 fully grown.
    static float ScaleOf(std::string_view path) { return Find(path)->GetTransform().LocalScale().x; }
};

TEST_F(HudViewsTest, AReadyLevelShowsItsCaptionItsEnemiesIconsInRoomOrderAndTheCoins) {
    EXPECT_TRUE(views->LevelInfoUi()->IsShown());
    EXPECT_TRUE(views->MovementTutorUi()->IsShown());
    EXPECT_EQ(TextAt("Canvas/LevelInfo/Caption"), "关卡1");
    // Level 1: a plain tank in each of its two rooms.
    const std::vector<std::string> icons{"EnemyPlain", "EnemyPlain"};
    // The scene holds eight icon objects whatever the level. With two enemies, Icon1 and Icon2
    // show, while Icon3 to Icon8 must exist but stay hidden.
    for (size_t i = 0; i < 8; ++i) {
        const std::string path = "Canvas/LevelInfo/Icon" + std::to_string(i + 1);
        ASSERT_NE(Find(path), nullptr) << path;
        EXPECT_EQ(Showing(path), i < icons.size()) << path;
        if (i < icons.size()) {
            EXPECT_EQ(Find(path)->GetComponent<ui::Image>()->GetSprite(), ui::SpriteAtlas::Find(icons[i]).value());
        }
    }
    EXPECT_EQ(TextAt("Canvas/Coins/Count"), "0");

    // The index counts from zero, so 2 gives caption 3. Setting it loads nothing, which is why the
    // view is told to update by hand.
    levels->curLevel = 2;
    dynamic_cast<LevelInfoUi&>(*views->LevelInfoUi()).UpdateInfo();
    EXPECT_EQ(TextAt("Canvas/LevelInfo/Caption"), "关卡3");
}

TEST_F(HudViewsTest, WithFewerImagesThanEnemiesOnlyTheFirstIconsShow) {
    Result<LoadedObjects> loaded = SceneLoader::LoadJson(nlohmann::json::parse(R"({"objects": [
        {"name": "Info", "components": [{"type": "RectTransform"},
            {"type": "LevelInfoUi", "fields": {"_tankImages": ["Info/A", "Info/B"]}}],
         "children": [{"name": "A", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                      {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})"),
                                                         "info.json", TemplateLibrary::Current());
    ASSERT_TRUE(loaded) << loaded.Message();
    // Ownership of the loaded root moves into the active scene; the returned reference is what the
    // test uses from here on. The object is attached first and awakened after.
    GameObject& info = SceneGraph::AttachRoot(std::move(loaded->Roots.front()), engine->Scenes().ActiveScene());
    SceneGraph::Awaken(info);
    info.GetComponent<LevelInfoUi>()->UpdateInfo();
    for (const char* image : {"A", "B"}) {
        const GameObject& shown = info.GetTransform().Find(image)->GetGameObject();
        EXPECT_TRUE(shown.ActiveSelf()) << image;
        EXPECT_EQ(shown.GetComponent<ui::Image>()->GetSprite(), ui::SpriteAtlas::Find("EnemyPlain").value());
    }
}

TEST_F(HudViewsTest, TheCoinCounterShowsTheBalanceWhenItOpensAndFollowsEveryChange) {
    // Hidden first, so that the balance changes while the counter is closed and reopening it has
    // to read the store afresh.
    views->CrystalsUi()->HideView(true);
    Preferences::Store().SetInt("Coin", 7);  // unannounced
    views->CrystalsUi()->ShowView(false);
    EXPECT_EQ(TextAt("Canvas/Coins/Count"), "7") << "before any change is announced";
    // No frame runs between this call and the check, so the text must change within the call
    // itself: 7 + 5 = 12.
    PlayerData::Instance().AddCrystals(5);
    EXPECT_EQ(TextAt("Canvas/Coins/Count"), "12");
}

TEST_F(HudViewsTest, PlayBringsTheRoundsTheShootButtonAndTheTouchVisualAndAShotTakesARound) {
    EXPECT_FALSE(views->TankRoundsUi()->IsShown());
    StartPlay();
    EXPECT_FALSE(views->LevelInfoUi()->IsShown());
    EXPECT_FALSE(views->MovementTutorUi()->IsShown());
    for (UIViewWrapper* view : {views->TankRoundsUi(), views->ShootButtonUi(), views->TankInputUi()})
        EXPECT_TRUE(view->IsShown()) << view->GetGameObject().Name();
    RunFrames(20);
    // A full load is three rounds. One shot leaves two, so the second pip stays lit and the third
    // goes out.
    EXPECT_EQ(TextAt("Canvas/Rounds/Count"), "3");
    Click("Canvas/ShootButton");
    EXPECT_EQ(TextAt("Canvas/Rounds/Count"), "2");
    EXPECT_TRUE(Showing("Canvas/Rounds/Pip2"));
    EXPECT_FALSE(Showing("Canvas/Rounds/Pip3"));
}

TEST_F(HudViewsTest, TheTouchVisualGrowsWhereADragBeganPointsAlongItAndShrinksWhenItEnds) {
    StartPlay();
    // StartPlay is itself a tap and brings up the touch visual; these frames let it shrink away
    // before the drag begins.
    RunFrames(30);
    EXPECT_FLOAT_EQ(ScaleOf("Canvas/TouchVisual/StartTouch"), 0.0f) << "gone since the first tap ended";
    const glm::vec2 from{640.0f, 200.0f};  // pointer pixels, top left
    int64_t frame = NextFrame();
    Script.At(frame, testing::VectorEvent(InputEvent::Type::PointerMove, from));
    Script.At(frame, testing::ButtonEvent(PointerButton::Left, true));
    // The pointer moves 100 pixels right two frames after the press. No release is scripted yet,
    // so the drag stays held through the checks below.
    Script.At(frame + 2, testing::VectorEvent(InputEvent::Type::PointerMove, from + glm::vec2(100.0f, 0.0f)));
    // Ten frames catch the growth part way; the twelve that follow bring the total to 22, enough
    // to finish it.
    RunFrames(10);
    const float halfway = ScaleOf("Canvas/TouchVisual/StartTouch");
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    RunFrames(12);
    EXPECT_FLOAT_EQ(ScaleOf("Canvas/TouchVisual/StartTouch"), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf("Canvas/TouchVisual/Vector"), 1.0f);
    // The mark must stay where the press began, at x 640, although the pointer is now at 740.
    const glm::vec2 mark = Find("Canvas/TouchVisual/StartTouch")->GetComponent<ui::RectTransform>()->WorldCenter();
    EXPECT_NEAR(mark.x, from.x, 0.5f);
    // Pointer y counts down from the top of a 720 pixel screen and the widget's centre counts up
    // from the bottom, so 200 becomes 520.
    EXPECT_NEAR(mark.y, 720.0f - from.y, 0.5f);
    const glm::vec3 turn = Vec::ToEuler(Find("Canvas/TouchVisual/Vector")->GetTransform().LocalRotation());
    // The Euler angle read back here is positive, so a turn of -90 degrees appears as 270.
    EXPECT_NEAR(turn.z, 270.0f, 0.01f) << "a drag to the right turns the arrow by -90 degrees";

    frame = NextFrame();
    Script.At(frame, testing::ButtonEvent(PointerButton::Left, false));
    // Shrinking gets the same 22 frames as growing did.
    RunFrames(22);
    EXPECT_FLOAT_EQ(ScaleOf("Canvas/TouchVisual/StartTouch"), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf("Canvas/TouchVisual/Vector"), 0.0f);
}

// Drags here have y pointing up, unlike pointer pixels. Positive degrees turn counterclockwise, so
// up and to the left, (-3, 3), gives +45 and right gives -90. Straight down could be either sign
// and is fixed at +180; a zero drag has no direction and gives 0.
TEST(TankInputUiTest, TheArrowTurnsByTheSignedAngleFromStraightUp) {
    const struct {
        glm::vec2 Drag;
        float Degrees;
    } cases[] = {
        {{0.0f, 0.0f}, 0.0f},  // a touch that ends where it began points up
        {{0.0f, 5.0f}, 0.0f},  // straight up
        {{5.0f, 0.0f}, -90.0f},  // right
        {{-5.0f, 0.0f}, 90.0f},  // left
        {{0.0f, -5.0f}, 180.0f},  // straight down
        {{-3.0f, 3.0f}, 45.0f},  // up and to the left
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TankInputUi::ArrowAngle(c.Drag), c.Degrees, 1e-3f) << c.Drag.x << ", " << c.Drag.y;
}

}  // namespace
}  // namespace tank::game

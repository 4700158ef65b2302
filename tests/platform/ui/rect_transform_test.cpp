// Layout of UI rectangles: anchors, pivots, sizes and positions inside the parent, the Transform's part, corner
// order, hit testing, and the canvas's scale from its reference resolution.
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/vector_rules.h"
#include "ui_fixture.h"

namespace tank::testing {
namespace {

void ExpectPointNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionPlaceTheRectangleInItsParent) {
    struct Row {
        const char* Name;
        glm::vec2 AnchorMin, AnchorMax, Pivot, SizeDelta, Position;
        glm::vec2 Min, Max;
    };
    const Row rows[] = {
        {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {540, 310}, {740, 410}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}, {110, 70}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {1170, 650}, {1270, 700}},
        {"stretched with an inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10}, {1260, 710}},
        {"bar across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, -10}, {0, 630}, {1280, 710}},
        {"pivot at its top left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 100}, {0, 0}, {640, 260}, {740, 360}},
    };
    GameObject& canvas = MakeCanvas();
    for (const Row& row : rows) {
        ui::RectTransform& rect =
            *MakeUi(row.Name, canvas, row.SizeDelta, row.Position).GetComponent<ui::RectTransform>();
        rect.SetAnchors(row.AnchorMin, row.AnchorMax);
        rect.SetPivot(row.Pivot);
        const ui::UiRect world = rect.WorldRect();
        ExpectPointNear(world.Min, row.Min, row.Name);
        ExpectPointNear(world.Max, row.Max, row.Name);
        ExpectPointNear(rect.WorldCenter(), (row.Min + row.Max) * 0.5f, row.Name);
        // The own rectangle is relative to the pivot.
        ExpectPointNear(rect.Rect().Min, -(row.Max - row.Min) * row.Pivot, row.Name);
    }
}

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentAndPassThroughObjectsWithoutARectangle) {
    GameObject& canvas = MakeCanvas();
    GameObject& parent = MakeUi("Parent", canvas, {400, 200}, {100, 100}, {0, 0});
    parent.GetComponent<ui::RectTransform>()->SetPivot({0, 0});
    GameObject& group = GameObject::Create("Group");  // no RectTransform
    group.GetTransform().SetParent(&parent.GetTransform(), false);
    GameObject& child = MakeUi("Child", group, {0, 0}, {0, 0});
    child.GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 0}, {1, 1});
    const ui::UiRect world = child.GetComponent<ui::RectTransform>()->WorldRect();
    ExpectPointNear(world.Min, {300, 100}, "min");
    ExpectPointNear(world.Max, {500, 300}, "max");
}

TEST_F(RectTransformTest, TheTransformMovesScalesAndTurnsAboutThePivotAndCarriesDownToChildren) {
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeUi("Panel", canvas, {200, 100}, {0, 0});
    GameObject& badge = MakeUi("Badge", panel, {10, 10}, {50, 0});
    panel.GetTransform().SetLocalScale({2, 2, 1});
    panel.GetTransform().SetLocalPosition({30, 0, 0});
    ExpectPointNear(panel.GetComponent<ui::RectTransform>()->WorldRect().Min, {470, 260}, "scaled panel");
    ExpectPointNear(badge.GetComponent<ui::RectTransform>()->WorldCenter(), {670 + 100, 360},
                    "badge follows the scale");

    panel.GetTransform().SetLocalScale({1, 1, 1});
    panel.GetTransform().SetLocalPosition({0, 0, 0});
    panel.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    const auto corners = panel.GetComponent<ui::RectTransform>()->WorldCorners();
    // A quarter turn: the old bottom left (-100, -50) from the pivot goes to (50, -100).
    ExpectPointNear(corners[0], {690, 260}, "bottom left");
    ExpectPointNear(corners[1], {590, 260}, "top left");
    ExpectPointNear(corners[2], {590, 460}, "top right");
    ExpectPointNear(corners[3], {690, 460}, "bottom right");
    ui::RectTransform& rect = *panel.GetComponent<ui::RectTransform>();
    EXPECT_TRUE(rect.ContainsScreenPoint({640, 440}));
    EXPECT_FALSE(rect.ContainsScreenPoint({720, 360}));  // inside the unturned rectangle only
}

TEST_F(RectTransformTest, CornersRunBottomLeftTopLeftTopRightBottomRightAndEdgesHit) {
    GameObject& canvas = MakeCanvas();
    ui::RectTransform& rect = *MakeUi("Box", canvas, {100, 50}, {0, 0}, {0, 0}).GetComponent<ui::RectTransform>();
    rect.SetPivot({0, 0});
    const auto corners = rect.WorldCorners();
    ExpectPointNear(corners[0], {0, 0}, "bottom left");
    ExpectPointNear(corners[1], {0, 50}, "top left");
    ExpectPointNear(corners[2], {100, 50}, "top right");
    ExpectPointNear(corners[3], {100, 0}, "bottom right");
    struct Row {
        glm::vec2 Point;
        bool Inside;
    };
    for (const Row& row : {Row{{50, 25}, true}, Row{{0, 0}, true}, Row{{100, 50}, true}, Row{{100.5f, 25}, false},
                           Row{{50, -0.5f}, false}})
        EXPECT_EQ(rect.ContainsScreenPoint(row.Point), row.Inside) << row.Point.x << "," << row.Point.y;
}

TEST(CanvasScaleTest, TheScaleBlendsWidthAndHeightRatiosLogarithmically) {
    struct Row {
        const char* Name;
        glm::vec2 Screen, Reference;
        float Match, Expected;
    };
    // The scale is widthRatio^(1 - match) * heightRatio^match. Halfway in portrait the ratios are
    // 1280 / 1080 = 1.185 and 720 / 1920 = 0.375, whose product is 0.444 and its root 0.667; a
    // plain average would give 0.78. Match is clamped to 0..1, so 3 acts as 1, and a zero
    // reference yields 1 instead of a division by zero.
    const Row rows[] = {
        {"reference size", {1080, 1920}, {1080, 1920}, 0.5f, 1.0f},
        {"twice as large", {2160, 3840}, {1080, 1920}, 0.3f, 2.0f},
        {"landscape two thirds", {1280, 720}, {1920, 1080}, 0.0f, 2.0f / 3.0f},
        {"portrait layout, match width", {1280, 720}, {1080, 1920}, 0.0f, 1280.0f / 1080.0f},
        {"portrait layout, match height", {1280, 720}, {1080, 1920}, 1.0f, 720.0f / 1920.0f},
        {"portrait layout, halfway", {1280, 720}, {1080, 1920}, 0.5f, 0.6666667f},
        {"match clamped", {1280, 720}, {1080, 1920}, 3.0f, 720.0f / 1920.0f},
        {"no reference", {1280, 720}, {0, 0}, 0.5f, 1.0f},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(ui::Canvas::ScaleFor(row.Screen, row.Reference, row.Match), row.Expected, 1e-5f) << row.Name;
}

TEST_F(RectTransformTest, ACanvasMatchingHeightKeepsItsReferenceHeightAndAnchorsReachTheScreenEdges) {
    GameObject& canvasObject = MakeCanvas();
    ui::Canvas& canvas = *canvasObject.GetComponent<ui::Canvas>();
    canvas.SetReferenceResolution({1080, 1920});
    canvas.SetMatchWidthOrHeight(1.0f);
    ExpectPointNear(canvas.Size(), {1280.0f / 0.375f, 1920}, "canvas units");
    ui::RectTransform& corner =
        *MakeUi("Corner", canvasObject, {200, 200}, {0, 0}, {1, 1}).GetComponent<ui::RectTransform>();
    corner.SetPivot({1, 1});
    ExpectPointNear(corner.WorldRect().Min, {1280 - 75, 720 - 75}, "min");
    ExpectPointNear(corner.WorldRect().Max, {1280, 720}, "max");
}

}  // namespace
}  // namespace tank::testing

// What the UI hands the renderer: triangles in hierarchy and canvas order, the geometry of each image kind, and
// opacity multiplied down through canvas groups.
#include <gtest/gtest.h>

#include "platform/render/renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui_fixture.h"

namespace tank::testing {
namespace {

// Tests build a small canvas, collect its triangles into an overlay list and compare counts,
// positions and colours. A plain image is two triangles, so six vertices in a row belong to one
// image and vertex 6 * n is the first of image n. All tests but the last call the UI system
// directly through Build, without a renderer; the last lets the renderer fetch the overlay during
// a frame.
class UiDrawTest : public UiTest {
protected:
    // The same list is cleared and filled again, so a reference from an earlier call shows the
    // newest result.
    const OverlayDrawList& Build() {
        _list.Clear();
        uiSystem().BuildOverlay(Screen::kHeadlessSize, _list);
        return _list;
    }
    ui::Image& MakeImage(const std::string& name, GameObject& parent, glm::vec2 size, Color color) {
        ui::Image& image = MakeUi(name, parent, size, {0, 0}).AddComponent<ui::Image>();
        image.SetColor(color);
        return image;
    }

private:
    OverlayDrawList _list;
};

TEST_F(UiDrawTest, CanvasesDrawBySortOrderAndObjectsInHierarchyOrderLaterSiblingsOnTop) {
    GameObject& top = MakeCanvas("Top", 5);
    GameObject& bottom = MakeCanvas("Bottom", 0);
    MakeImage("Overlay", top, {10, 10}, {0, 0, 1, 1});
    ui::Image& panel = MakeImage("Panel", bottom, {100, 100}, {1, 0, 0, 1});
    MakeImage("Icon", panel.GetGameObject(), {10, 10}, {0, 1, 0, 1});
    MakeImage("Sibling", bottom, {10, 10}, {1, 1, 0, 1});
    MakeImage("Off", bottom, {10, 10}, {1, 1, 1, 1}).SetEnabled(false);
    // Top is created first but has the higher sort order, so its blue image comes last. Within
    // Bottom the panel is followed by its child and then by its sibling, and the disabled image
    // adds nothing: four images, 24 vertices.
    const OverlayDrawList& list = Build();
    ASSERT_EQ(list.Vertices.size(), 4u * 6u);
    const glm::u8vec4 expected[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}, {0, 0, 255, 255}};
    for (size_t quad = 0; quad < 4; ++quad) EXPECT_EQ(list.Vertices[quad * 6].Color, expected[quad]) << quad;
    // All from the sprite atlas: one batch.
    EXPECT_EQ(list.Batches.size(), 1u);
    EXPECT_EQ(list.Size, Screen::kHeadlessSize);
}

TEST_F(UiDrawTest, EachImageKindBuildsItsOwnGeometry) {
    struct Row {
        const char* Name;
        ui::Sprite Sprite;
        bool Sliced;
        ui::Image::FillMethod Fill;
        float Amount;
        size_t Triangles;
    };
    using Fill = ui::Image::FillMethod;
    // Nine pieces of two triangles make 18. A radial fill takes one triangle for each eighth of
    // the turn it enters: 0.125 * 8 = 1, while 0.3 * 8 = 2.4 gives 3. A whole fill falls back to
    // the plain two triangles instead of eight.
    const Row rows[] = {
        {"plain colour", ui::Sprite::None, true, Fill::None, 1, 2},
        {"rounded rectangle in nine pieces", ui::Sprite::RoundedRect, true, Fill::None, 1, 18},
        {"rounded rectangle stretched", ui::Sprite::RoundedRect, false, Fill::None, 1, 2},
        {"a circle has no borders to keep", ui::Sprite::Circle, true, Fill::None, 1, 2},
        {"radial fill of nothing", ui::Sprite::Ring, true, Fill::Radial, 0, 0},
        {"radial fill of an eighth", ui::Sprite::Ring, true, Fill::Radial, 0.125f, 1},
        {"radial fill of 0.3", ui::Sprite::Ring, true, Fill::Radial, 0.3f, 3},
        {"radial fill, whole", ui::Sprite::Ring, true, Fill::Radial, 1, 2},
    };
    for (const Row& row : rows) {
        GameObject& canvas = MakeCanvas();
        ui::Image& image = MakeImage(row.Name, canvas, {300, 200}, {1, 1, 1, 1});
        image.SetSprite(row.Sprite);
        image.SetSliced(row.Sliced);
        image.SetFill(row.Fill);
        image.SetFillAmount(row.Amount);
        EXPECT_EQ(Build().Vertices.size(), row.Triangles * 3) << row.Name;
        // The canvas must be gone before the next row counts its vertices, hence the destruction
        // and a frame after it.
        Destroy(canvas);
        RunFrames(1);
    }
}

TEST_F(UiDrawTest, ARadialFillStartsAtTheTopAndRunsClockwise) {
    GameObject& canvas = MakeCanvas();
    ui::Image& timer = MakeImage("Timer", canvas, {200, 200}, {1, 1, 1, 1});
    timer.SetFill(ui::Image::FillMethod::Radial);
    timer.SetFillAmount(0.25f);
    // Two triangles: centre, top middle, top right corner; centre, top right corner, right middle.
    const OverlayDrawList& list = Build();
    ASSERT_EQ(list.Vertices.size(), 6u);
    // The image reaches 100 each way from the centre (640, 360) and y grows upwards, so the top
    // middle is (640, 460). A quarter turn ends at the right middle, (740, 360).
    const glm::vec2 expected[] = {{640, 360}, {640, 460}, {740, 460}, {640, 360}, {740, 460}, {740, 360}};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(list.Vertices[i].Position, expected[i]) << i;
}

TEST_F(UiDrawTest, OpacityMultipliesDownThroughGroupsAndAnInvisibleSubtreeDrawsNothing) {
    GameObject& canvas = MakeCanvas();
    ui::Image& panel = MakeImage("Panel", canvas, {100, 100}, {1, 1, 1, 1});
    panel.GetGameObject().AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    ui::Image& icon = MakeImage("Icon", panel.GetGameObject(), {10, 10}, {1, 1, 1, 0.8f});
    icon.GetGameObject().AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    const OverlayDrawList& list = Build();
    ASSERT_EQ(list.Vertices.size(), 12u);
    // Half of 255 is 127.5, rounded up to 128.
    EXPECT_EQ(list.Vertices[0].Color.w, 128);
    // Vertex 6 is the icon's first. Its own group, the panel's group and its colour multiply to
    // 0.2, and 0.2 * 255 = 51.
    EXPECT_EQ(list.Vertices[6].Color.w, 51);  // 0.5 × 0.5 × 0.8

    panel.GetGameObject().GetComponent<ui::CanvasGroup>()->SetAlpha(0.0f);
    // The icon's own group is still at 0.5, but the zero above it wins, and no vertices are
    // written at all, not even transparent ones.
    EXPECT_TRUE(Build().Empty());
}

TEST_F(UiDrawTest, TheRendererDrawsTheOverlayOfItsSourceEachFrame) {
    Renderer& renderer = Renderer::Start(engine(), std::make_unique<RecordingBackend>());
    renderer.SetOverlaySource(&uiSystem());
    GameObject& canvas = MakeCanvas();
    MakeImage("Panel", canvas, {100, 100}, {1, 1, 1, 1});
    RunFrames(1);
    EXPECT_EQ(renderer.LastOverlay().Vertices.size(), 6u);
    // The frame points at the renderer's own list, not at a copy; without a source the pointer is
    // null.
    EXPECT_EQ(renderer.LastFrame().Overlay, &renderer.LastOverlay());
    renderer.SetOverlaySource(nullptr);
    RunFrames(1);
    EXPECT_EQ(renderer.LastFrame().Overlay, nullptr);
}

}  // namespace
}  // namespace tank::testing

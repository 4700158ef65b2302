// World canvases: UI laid out in canvas units on a plane placed by the canvas's Transform, projected through the
// main camera into the overlay, drawn under the screen UI, and deaf to pointers.
#include <gtest/gtest.h>

#include <array>

#include "platform/core/vector_rules.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace tank::testing {
namespace {

// A hit-point bar 200 × 40 units over a point in the world, its pivot at the bottom middle, at 100 units a
// metre and turned 20° about y, with its slider a quarter full; seen by a camera looking down at it.
constexpr const char* kHitPointBarScene = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 4, -6], "rotation": [30, 0, 0],
   "components": [{"type": "Camera"}]},
  {"name": "HpBar", "position": [1, 1.5, 2], "rotation": [0, 20, 0], "scale": [0.01, 0.01, 0.01],
   "components": [
     {"type": "Canvas", "fields": {"_renderMode": "World"}},
     {"type": "RectTransform", "fields": {"_sizeDelta": [200, 40], "_pivot": [0.5, 0]}}],
   "children": [
     {"name": "Track", "components": [
        {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]}},
        {"type": "Image", "fields": {"_color": "#333333"}},
        {"type": "Slider", "fields": {"_value": 0.25, "_fillRect": "HpBar/Track/Fill"}}],
      "children": [
        {"name": "Fill", "components": [
           {"type": "RectTransform", "fields": {"_sizeDelta": [0, 0]}},
           {"type": "Image", "fields": {"_color": "#FF0000"}}]}]}]}]})";

class WorldCanvasTest : public UiTest {
protected:
    const OverlayDrawList& Build() {
        _list.Clear();
        uiSystem().BuildOverlay(Screen::kHeadlessSize, _list);
        return _list;
    }
    static Camera& MakeCamera(glm::vec3 position) {
        GameObject& object = GameObject::Create("Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Camera>();
    }
    /// A world canvas at `position`, `size` units large around its centre, at 100 units a metre, facing -z.
    static GameObject& MakeWorldCanvas(const std::string& name, glm::vec3 position, glm::vec2 size, int sortOrder = 0) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(glm::vec3(0.01f));
        ui::Canvas& canvas = object.AddComponent<ui::Canvas>();
        canvas.SetRenderMode(ui::Canvas::RenderMode::World);
        canvas.SetSortOrder(sortOrder);
        object.AddComponent<ui::RectTransform>().SetSizeDelta(size);
        return object;
    }
    static ui::Image& MakeImage(const std::string& name, GameObject& parent, glm::vec2 size, Color color) {
        ui::Image& image = MakeUi(name, parent, size, {0, 0}).AddComponent<ui::Image>();
        image.SetColor(color);
        return image;
    }
    /// Overlay pixels (bottom left) of a point on `canvas`'s plane, as the main camera sees it.
    static glm::vec2 Projected(const GameObject& canvas, glm::vec2 canvasPoint) {
        const glm::vec3 world = canvas.GetTransform().TransformPoint(glm::vec3(canvasPoint, 0.0f));
        return ui::ScreenFromPointer(glm::vec2(Camera::Main()->WorldToScreenPoint(world)), kScreenHeight);
    }

private:
    OverlayDrawList _list;
};

void ExpectPixelNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2f) << what;
}

/// The corners of the quad at `first` (two triangles as UiMesh adds a rectangle): bottom left, top left,
/// top right, bottom right.
std::array<glm::vec2, 4> QuadCorners(const OverlayDrawList& list, size_t first) {
    return {list.Vertices[first].Position, list.Vertices[first + 1].Position, list.Vertices[first + 2].Position,
            list.Vertices[first + 5].Position};
}

TEST_F(WorldCanvasTest, AHitPointBarFromSceneDataLaysOutInCanvasUnitsAndProjectsThroughTheMainCamera) {
    ASSERT_TRUE(Load(kHitPointBarScene));
    GameObject& bar = *ui::UiSystem::FindByPath("HpBar");
    EXPECT_EQ(bar.GetComponent<ui::Canvas>()->GetRenderMode(), ui::Canvas::RenderMode::World);

    const OverlayDrawList& list = Build();
    ASSERT_EQ(list.Vertices.size(), 12u);
    struct Part {
        const char* Name;
        size_t FirstVertex;
        glm::vec2 Min, Max;  // canvas units, the canvas's pivot at the origin
        glm::u8vec4 Color;
    };
    const Part parts[] = {
        {"track fills the canvas", 0, {-100, 0}, {100, 40}, {0x33, 0x33, 0x33, 255}},
        {"fill covers the slider's quarter", 6, {-100, 0}, {-50, 40}, {255, 0, 0, 255}},
    };
    for (const Part& part : parts) {
        const std::array<glm::vec2, 4> corners = QuadCorners(list, part.FirstVertex);
        const glm::vec2 expected[] = {Projected(bar, part.Min), Projected(bar, {part.Min.x, part.Max.y}),
                                      Projected(bar, part.Max), Projected(bar, {part.Max.x, part.Min.y})};
        for (size_t i = 0; i < 4; ++i)
            ExpectPixelNear(corners[i], expected[i], std::string(part.Name) + " corner " + std::to_string(i));
        EXPECT_EQ(list.Vertices[part.FirstVertex].Color, part.Color) << part.Name;
    }
}

TEST_F(WorldCanvasTest, AWorldCanvasWithoutAViewDrawsNothingWhileTheScreenUiStillDoes) {
    struct Row {
        const char* Name;
        glm::vec3 CanvasPosition;
        bool CameraEnabled;
    };
    const Row rows[] = {
        {"behind the camera", {0, 0, -3}, true},
        {"nearer than the near plane", {0, 0, 0.1f}, true},
        {"no main camera", {0, 0, 5}, false},
    };
    Camera& camera = MakeCamera({0, 0, 0});
    MakeImage("Hud", MakeCanvas(), {10, 10}, {0, 0, 1, 1});
    for (const Row& row : rows) {
        camera.SetEnabled(row.CameraEnabled);
        GameObject& canvas = MakeWorldCanvas("Bar", row.CanvasPosition, {100, 20});
        MakeImage("Back", canvas, {100, 20}, {1, 0, 0, 1});
        const OverlayDrawList& list = Build();
        ASSERT_EQ(list.Vertices.size(), 6u) << row.Name;
        EXPECT_EQ(list.Vertices[0].Color, (glm::u8vec4{0, 0, 255, 255})) << row.Name;
        Destroy(canvas);
        RunFrames(1);
    }
}

TEST_F(WorldCanvasTest, WorldCanvasesDrawUnderEveryScreenCanvasInTheirOwnSortOrder) {
    MakeCamera({0, 0, 0});
    MakeImage("Hud", MakeCanvas("Hud", -5), {10, 10}, {0, 0, 1, 1});
    MakeImage("Back", MakeWorldCanvas("Late", {0, 0, 5}, {100, 20}, 10), {100, 20}, {1, 0, 0, 1});
    MakeImage("Back", MakeWorldCanvas("Early", {0, 1, 5}, {100, 20}, 3), {100, 20}, {0, 1, 0, 1});
    const OverlayDrawList& list = Build();
    ASSERT_EQ(list.Vertices.size(), 18u);
    const glm::u8vec4 expected[] = {{0, 255, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}};
    for (size_t quad = 0; quad < 3; ++quad) EXPECT_EQ(list.Vertices[quad * 6].Color, expected[quad]) << quad;
}

TEST_F(WorldCanvasTest, APointerOverAWorldCanvasButtonNeitherClicksItNorLandsOnTheUi) {
    MakeCamera({0, 0, 0});
    // So large that the pointer's pixels fall inside the button on the canvas plane too: a hit test that forgot
    // the projection would still find it.
    const glm::vec2 size{2000, 1400};
    GameObject& canvas = MakeWorldCanvas("Bar", {0, 0, 5}, size);
    GameObject& object = MakeUi("Button", canvas, size, {0, 0});
    object.AddComponent<ui::Image>();
    int clicks = 0;
    object.AddComponent<ui::Button>().AddListener([&clicks] { ++clicks; });
    const glm::vec2 centre = Projected(canvas, {0, 0});
    // It is drawn there, so only the input side leaves it out.
    const OverlayDrawList& list = Build();
    ASSERT_EQ(list.Vertices.size(), 6u);
    const std::array<glm::vec2, 4> corners = QuadCorners(list, 0);
    EXPECT_TRUE((ui::UiRect{corners[0], corners[2]}.Contains(centre)));
    ASSERT_TRUE((ui::UiRect{-size * 0.5f, size * 0.5f}.Contains(centre)));

    Click(NextFrame(), centre);
    RunFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(uiSystem().IsOverUi(Pointer(centre)));
    EXPECT_EQ(uiSystem().Raycast(centre), nullptr);
    EXPECT_FALSE(ui::UiSystem::PointerPositionOf("Bar/Button").has_value());
}

}  // namespace
}  // namespace tank::testing

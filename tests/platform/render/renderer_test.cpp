// What the renderer gathers each frame for a backend that shows frames (the recording one, which draws nothing):
// the view, the light, one item per drawn submesh, the view size; and that headless it gathers nothing.
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <utility>

#include "platform/core/vector_rules.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "render_assets.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace tank::testing {
namespace {

class RendererTest : public EngineTest {
protected:
    void SetUp() override {
        // The base class goes first, since the renderer is started on the engine it sets up.
        EngineTest::SetUp();
        _renderer = &Renderer::Start(engine(), std::make_unique<RecordingBackend>());
    }
    void TearDown() override {
        // Render settings are global, so a render scale set by one test would otherwise size the
        // view in the next.
        RenderSettings::Reset();
        EngineTest::TearDown();
    }
    // Reads the renderer's latest frame, so what it shows changes with each RunFrames.
    const RenderFrame& Frame() { return _renderer->LastFrame(); }
    MeshRenderer& MakeRenderer(const char* name, Primitive mesh) {
        MeshRenderer& renderer = GameObject::Create(name).AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        return renderer;
    }

    // Not owned; set anew for each test in SetUp.
    Renderer* _renderer = nullptr;
};

TEST_F(RendererTest, WithoutACameraTheFrameIsBlackAndEmpty) {
    // Something drawable is present, so the empty item list comes from the missing camera and not
    // from an empty scene.
    MakeRenderer("Box", Primitive::Box);
    RunFrames(1);
    EXPECT_FALSE(Frame().HasCamera);
    EXPECT_TRUE(Frame().Items.empty());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Frame().ClearColor, (Color{0, 0, 0, 1}));
}

TEST_F(RendererTest, EachLiveRendererGivesOneItemPerSubmeshWithItsSlotsColour) {
    GameObject::Create("Cam").AddComponent<Camera>().SetClearColor({0.1f, 0.2f, 0.3f, 1});
    MeshRenderer& box = MakeRenderer("Box", Primitive::Box);
    box.GetTransform().SetPosition({1, 2, 3});
    box.SetColor({1, 0, 0, 1});
    MeshRenderer& oneSlot = MakeRenderer("Drum", Primitive::Cylinder);  // two submeshes, one slot
    oneSlot.SetColor({0, 1, 0, 1});
    MeshRenderer& twoSlots = MakeRenderer("Cone", Primitive::Cone);
    twoSlots.SetColor({0, 0, 1, 1});
    // Filling slot 1 gives the cone's second submesh a colour of its own; the drum is left without
    // one for contrast.
    twoSlots.SetSharedMaterial(1, std::make_shared<Material>(Material{{1, 1, 0, 1}}));
    twoSlots.SetCastShadows(false);
    // Two ways of not being live, a disabled component and an inactive object; neither may give an
    // item.
    MakeRenderer("Off", Primitive::Sphere).SetEnabled(false);
    MakeRenderer("Hidden", Primitive::Sphere).GetGameObject().SetActive(false);
    RunFrames(1);

    ASSERT_TRUE(Frame().HasCamera);
    EXPECT_EQ(Frame().ClearColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    struct Expected {
        Primitive Mesh;
        int Submesh;
        Color BaseColor;
        bool CastShadows;
    };
    // Items follow the order in which the renderers were made, then the submesh order: 1 + 2 + 2 =
    // 5. The drum's second submesh has no slot and takes the colour of its only one, while the
    // cone's shadow setting applies to both of its submeshes.
    const Expected expected[] = {
        {Primitive::Box, 0, {1, 0, 0, 1}, true},      {Primitive::Cylinder, 0, {0, 1, 0, 1}, true},
        {Primitive::Cylinder, 1, {0, 1, 0, 1}, true}, {Primitive::Cone, 0, {0, 0, 1, 1}, false},
        {Primitive::Cone, 1, {1, 1, 0, 1}, false},
    };
    ASSERT_EQ(Frame().Items.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(Frame().Items[i].Mesh, expected[i].Mesh) << i;
        EXPECT_EQ(Frame().Items[i].Submesh, expected[i].Submesh) << i;
        EXPECT_EQ(Frame().Items[i].BaseColor, expected[i].BaseColor) << i;
        EXPECT_EQ(Frame().Items[i].CastShadows, expected[i].CastShadows) << i;
    }
    // The fourth column of the model matrix holds the position.
    EXPECT_EQ(glm::vec3(Frame().Items[0].Model[3]), glm::vec3(1, 2, 3));
}

TEST_F(RendererTest, AModelOfPartsDrawsEveryPieceInItsOwnSlotsColourPlacedInsideTheRenderer) {
    GameObject::Create("Cam").AddComponent<Camera>();
    MeshRenderer& model = MakeRenderer("Model", Primitive::Sphere);  // the parts replace this mesh
    model.GetTransform().SetPosition({10, 0, 0});
    model.GetTransform().SetLocalScale({2, 2, 2});
    model.SetColor({1, 0, 0, 1}, 0);
    model.SetSharedMaterial(1, std::make_shared<Material>(Material{{0, 0, 1, 1}}));
    MeshPart drum;
    drum.Mesh = Primitive::Cylinder;
    drum.Position = {0, 1, 0};
    drum.Rotation = Vec::FromEuler({0, 0, 90});  // lying along x
    drum.Scale = {0.5f, 3, 0.5f};
    drum.Slot = 1;
    MeshPart slab;  // slot 0
    // Mesh and slot keep their defaults, which the expected items show to be a box in slot 0.
    slab.Position = {-1, 0, 0};
    MeshPart stray;  // a slot the renderer lacks draws the default material
    stray.Slot = 7;
    model.SetParts({drum, slab, stray});
    RunFrames(1);

    // The grey is read from a default material, so the test does not depend on its actual value.
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, grey = Material{}.BaseColor;
    // Three parts give four items, because the cylinder has two submeshes and both take the colour
    // of the part's slot.
    const std::pair<Primitive, Color> expected[] = {
        {Primitive::Cylinder, blue}, {Primitive::Cylinder, blue}, {Primitive::Box, red}, {Primitive::Box, grey}};
    ASSERT_EQ(Frame().Items.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(Frame().Items[i].Mesh, expected[i].first) << i;
        EXPECT_EQ(Frame().Items[i].BaseColor, expected[i].second) << i;
    }
    EXPECT_EQ(Frame().Items[1].Submesh, 1);
    // The drum's axis (its local y, 3 long) lies along world x, scaled by the renderer: 6 long, raised 2.
    const glm::mat4& drumModel = Frame().Items[0].Model;
    // The part's offset is scaled by the renderer before it is moved: (10, 0, 0) + 2 * (0, 1, 0) =
    // (10, 2, 0).
    EXPECT_LT(glm::distance(glm::vec3(drumModel[3]), glm::vec3(10, 2, 0)), 1e-5f);
    // A w of 0 leaves out the position, so only scale and rotation act: (0, 1, 0) becomes (0, 3,
    // 0) by the part's scale, (-3, 0, 0) by its quarter turn about z, and (-6, 0, 0) by the
    // renderer's scale of 2.
    EXPECT_LT(glm::distance(glm::vec3(drumModel * glm::vec4(0, 1, 0, 0)), glm::vec3(-6, 0, 0)), 1e-5f);
    // The slab's offset of -1 doubles in the same way: 10 - 2 = 8.
    EXPECT_EQ(glm::vec3(Frame().Items[2].Model[3]), glm::vec3(8, 0, 0));
}

TEST_F(RendererTest, TheFirstLiveLightLightsTheFrameWithItsColourTimesIntensity) {
    GameObject::Create("Cam").AddComponent<Camera>();
    // Made before the sun and then disabled, so choosing simply the first light created would pick
    // the wrong one.
    Light& off = GameObject::Create("Off").AddComponent<Light>();
    off.SetEnabled(false);
    Light& sun = GameObject::Create("Sun").AddComponent<Light>();
    sun.GetTransform().SetRotation(Vec::FromEuler({90, 0, 0}));  // straight down
    sun.SetColor({1.0f, 0.5f, 0.25f, 1});
    sun.SetIntensity(2.0f);
    RunFrames(1);
    ASSERT_TRUE(Frame().HasLight);
    EXPECT_NEAR(Frame().LightDirection.y, -1.0f, 1e-5f);
    // Each channel is doubled by the intensity and may go above 1, so the colour is not clamped.
    // These values are exact in binary, which allows a plain comparison.
    EXPECT_EQ(Frame().LightColor, glm::vec3(2.0f, 1.0f, 0.5f));
    EXPECT_TRUE(Frame().Shadows);

    sun.SetShadows(false);
    RunFrames(1);
    EXPECT_FALSE(Frame().Shadows);
    sun.SetEnabled(false);
    RunFrames(1);
    // Both lights are disabled now, and the frame must not keep the one from the frame before.
    EXPECT_FALSE(Frame().HasLight);
}

TEST_F(RendererTest, ANewRenderScaleSizesTheViewOnTheVeryNextFrame) {
    GameObject::Create("Cam").AddComponent<Camera>();
    RunFrames(1);
    // At the scale in force when the test starts, the view is as large as the headless screen.
    EXPECT_EQ(Frame().ViewSize, Screen::kHeadlessSize);
    RenderSettings::SetRenderScale(0.5f);
    RunFrames(1);
    EXPECT_EQ(Frame().ViewSize, Screen::kHeadlessSize / 2);
    RenderSettings::SetRenderScale(0.25f);
    RunFrames(1);
    // A quarter of the screen and not of the previous view: scales do not build up on one another.
    EXPECT_EQ(Frame().ViewSize, Screen::kHeadlessSize / 4);
}

/// Headless: the null backend shows nothing, so the renderer builds neither the scene's draw list nor the overlay.
class HeadlessRendererTest : public EngineTest {
protected:
    // Counts how often the renderer asks for an overlay, and adds nothing to the list itself.
    struct CountingOverlay : OverlaySource {
        int Built = 0;
        void BuildOverlay(glm::ivec2, OverlayDrawList&) override { ++Built; }
    };
};

TEST_F(HeadlessRendererTest, BuildsNoDrawListAndNoOverlay) {
    Renderer& renderer = Renderer::Start(engine(), std::make_unique<NullBackend>());
    CountingOverlay overlay;
    renderer.SetOverlaySource(&overlay);
    GameObject::Create("Cam").AddComponent<Camera>();
    GameObject::Create("Box").AddComponent<MeshRenderer>().SetMesh(Primitive::Box);
    RunFrames(2);
    // The scene does have a camera, so false here means that the frame was never gathered.
    EXPECT_FALSE(renderer.LastFrame().HasCamera);
    EXPECT_TRUE(renderer.LastFrame().Items.empty());
    EXPECT_EQ(overlay.Built, 0);
    // The overlay is a local that dies before TearDown runs, so the renderer must let go of its
    // pointer first.
    renderer.SetOverlaySource(nullptr);
}

TEST_F(HeadlessRendererTest, HasNothingToCapture) {
    Renderer& renderer = Renderer::Start(engine(), std::make_unique<NullBackend>());
    RunFrames(1);
    TempFolder folder;
    Status saved = renderer.SaveScreenshot(folder.Path() / "shot.png");
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.Message().find("headless"), std::string::npos) << saved.Message();
    // A refused capture must also leave no file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.png"));
}

class RenderDataTest : public RenderAssetsTest {};

TEST_F(RenderDataTest, CamerasAndLightsReadTheirFieldsFromAScene) {
    Assets.Write("scenes/View.json", R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera",
            "fields": {"_fieldOfView": 40, "_near": 0.5, "_far": 90, "_clearColor": [0.1, 0.2, 0.3]}}]},
        {"name": "Sun", "components": [{"type": "Light",
            "fields": {"_color": "#FF8000", "_intensity": 0.5, "_shadows": false}}]}
    ]})");
    Start("\"View\"");
    ASSERT_NE(engine().Scenes().LoadScene("View"), nullptr);
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->FieldOfView(), 40.0f);
    EXPECT_EQ(camera->NearClip(), 0.5f);
    EXPECT_EQ(camera->FarClip(), 90.0f);
    // The scene gives three numbers for the colour, so the alpha has to come out as 1.
    EXPECT_EQ(camera->ClearColor(), (Color{0.1f, 0.2f, 0.3f, 1.0f}));
    const Light* light = Light::Main();
    ASSERT_NE(light, nullptr);
    // Two hex digits make a channel: FF is 255, or 1.0, and 80 is 128, or 128 / 255. With no
    // digits for alpha it is 1 here too.
    EXPECT_EQ(light->GetColor(), (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(light->Intensity(), 0.5f);
    EXPECT_FALSE(light->Shadows());
}

TEST_F(RenderDataTest, AnUnknownMeshNameIsAnErrorNamingTheField) {
    Assets.Write("scenes/Bad.json", R"({"objects": [
        {"name": "Thing", "components": [{"type": "MeshRenderer", "fields": {"_mesh": "Teapot"}}]}]})");
    Start("\"Bad\"");
    // Capturing starts after Start, so only messages from the load itself are counted.
    LogCapture log;
    EXPECT_EQ(engine().Scenes().LoadScene("Bad"), nullptr);
    // Exactly one message, naming the object, the component and the field. The fallback text
    // avoids calling back() on an empty list when nothing was logged.
    EXPECT_EQ(log.Count("Thing: MeshRenderer._mesh"), 1) << (log.Lines().empty() ? "" : log.Lines().back());
}

}  // namespace
}  // namespace tank::testing

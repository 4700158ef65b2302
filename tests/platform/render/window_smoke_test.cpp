// A real window under SDL's offscreen driver: a lit red box on the clear colour, at full and reduced render
// scale, saved as PNG and read back; a model whose pieces show their own slots' colours; rows of instanced meshes
// each in its place and colour; and the window's own events reaching the engine.
#include <SDL2/SDL.h>  // to post window events as the system would
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "platform/core/vector_rules.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_backend.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace tank::testing {
namespace {

constexpr Color kClear{0.2f, 0.3f, 0.5f, 1.0f};

/// What a linear colour channel becomes in the window (sRGB, 0..255).
int Encoded(float linear) {
    const float encoded = linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
    return static_cast<int>(std::lround(encoded * 255.0f));
}

struct Png {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Pixels;
    glm::ivec3 At(int x, int y) const {
        const uint8_t* p = &Pixels[(static_cast<size_t>(y) * Width + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

Png Read(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &png.Width, &png.Height, &channels, 4);
    if (data) png.Pixels.assign(data, data + static_cast<size_t>(png.Width) * png.Height * 4);
    stbi_image_free(data);
    return png;
}

class PauseRecorder : public Component {
public:
    std::vector<bool> Pauses;
    void OnApplicationPause(bool paused) override { Pauses.push_back(paused); }
};

class WindowSmokeTest : public EngineTest {
protected:
    void SetUp() override {
        // Run straight from the binary too, not only under ctest, and never on a real display.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        EngineTest::SetUp();
        Window::Settings settings;
        settings.Size = {160, 120};
        Result<std::unique_ptr<Window>> window = Window::Open(settings);
        ASSERT_TRUE(window) << window.Message();
        _window = std::move(*window);
        Result<std::unique_ptr<GlBackend>> backend = GlBackend::Create(*_window);
        ASSERT_TRUE(backend) << backend.Message();
        _renderer = &Renderer::Start(engine(), std::move(*backend));
        _input = &Input::Start(engine());
        _input->AddSource(*_window);
    }
    void TearDown() override {
        // The engine's renderer draws into the window: it goes first.
        EngineTest::TearDown();
        _window.reset();
        RenderSettings::Reset();
    }

    std::unique_ptr<Window> _window;
    Renderer* _renderer = nullptr;
    Input* _input = nullptr;
};

TEST_F(WindowSmokeTest, ALitBoxShowsInItsColourOnTheClearColourAtFullAndReducedScale) {
    Camera& camera = GameObject::Create("Cam").AddComponent<Camera>();
    camera.SetClearColor(kClear);
    camera.GetTransform().SetPosition({0, 0, -4});
    Light& sun = GameObject::Create("Sun").AddComponent<Light>();
    sun.GetTransform().SetRotation(Vec::FromEuler({30, 20, 0}));  // onto the face the camera sees
    MeshRenderer& box = GameObject::Create("Box").AddComponent<MeshRenderer>();
    box.SetColor({1, 0, 0, 1});
    // Above the centre, so an image upside down would show.
    box.GetTransform().SetPosition({0, 0.6f, 0});

    TempFolder folder;
    for (float scale : {1.0f, 0.25f}) {
        RenderSettings::SetRenderScale(scale);
        RunFrames(2);
        const auto file = folder.Path() / ("box-" + std::to_string(scale) + ".png");
        ASSERT_TRUE(_renderer->SaveScreenshot(file)) << file;
        const Png png = Read(file);
        ASSERT_EQ(png.Width, 160) << scale;
        ASSERT_EQ(png.Height, 120) << scale;

        // The face towards the camera covers rows 27..57 and takes the full light: pure bright red, unshadowed.
        const glm::ivec3 face = png.At(80, 42);
        EXPECT_GT(face.x, 240) << scale;
        EXPECT_LT(face.y, 10) << scale;
        EXPECT_LT(face.z, 10) << scale;
        const glm::ivec3 clear(Encoded(kClear.R), Encoded(kClear.G), Encoded(kClear.B));
        for (glm::ivec2 empty : {glm::ivec2(2, 2), glm::ivec2(157, 2), glm::ivec2(80, 90), glm::ivec2(157, 117)}) {
            const glm::ivec3 pixel = png.At(empty.x, empty.y);
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(pixel[channel], clear[channel], 1) << scale << " at " << empty.x << "," << empty.y;
        }
    }
}

TEST_F(WindowSmokeTest, EachPieceOfAModelShowsInTheColourOfItsOwnMaterialSlot) {
    Camera& camera = GameObject::Create("Cam").AddComponent<Camera>();
    camera.SetClearColor(kClear);
    camera.GetTransform().SetPosition({0, 0, -4});
    GameObject::Create("Sun").AddComponent<Light>().GetTransform().SetRotation(Vec::FromEuler({30, 20, 0}));
    MeshRenderer& model = GameObject::Create("Model").AddComponent<MeshRenderer>();
    model.SetColor({1, 0, 0, 1}, 0);
    model.SetSharedMaterial(1, std::make_shared<Material>(Material{{0, 0, 1, 1}}));
    MeshPart left, right;
    left.Position = {-0.6f, 0, 0};
    right.Position = {0.6f, 0, 0};
    left.Scale = right.Scale = glm::vec3(0.8f);
    right.Slot = 1;
    model.SetParts({left, right});

    RunFrames(2);
    TempFolder folder;
    ASSERT_TRUE(_renderer->SaveScreenshot(folder.Path() / "model.png"));
    const Png png = Read(folder.Path() / "model.png");
    ASSERT_EQ(png.Width, 160);
    // x grows to the right of the view: the slot-0 piece on the left, the slot-1 piece on the right.
    const glm::ivec3 leftFace = png.At(62, 60);
    const glm::ivec3 rightFace = png.At(98, 60);
    EXPECT_GT(leftFace.x, 240);
    EXPECT_LT(leftFace.z, 10);
    EXPECT_GT(rightFace.z, 240);
    EXPECT_LT(rightFace.x, 10);
}

// Meshes are drawn as instances, one draw per mesh in each pass: every instance must still land where its own
// object is, in its own colour.
TEST_F(WindowSmokeTest, ManyMeshesGoInOneDrawPerMeshEachInItsOwnPlaceAndColour) {
    Camera& camera = GameObject::Create("Cam").AddComponent<Camera>();
    camera.SetClearColor(kClear);
    camera.GetTransform().SetPosition({0, 0, -4});
    GameObject::Create("Sun").AddComponent<Light>().GetTransform().SetRotation(Vec::FromEuler({30, 20, 0}));
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    std::vector<MeshRenderer*> boxes;
    std::vector<MeshRenderer*> balls;
    for (int i = 0; i < 6; ++i) {
        MeshRenderer& box = GameObject::Create("Box").AddComponent<MeshRenderer>();
        box.SetColor(colours[i % 3]);
        box.GetTransform().SetPosition({-1.75f + 0.7f * static_cast<float>(i), 0.6f, 0});
        box.GetTransform().SetLocalScale(glm::vec3(0.4f));
        boxes.push_back(&box);
        // A sphere between the boxes, so the two meshes' items come interleaved.
        MeshRenderer& ball = GameObject::Create("Ball").AddComponent<MeshRenderer>();
        ball.SetMesh(Primitive::Sphere);
        ball.SetColor({1, 1, 1, 1});
        ball.GetTransform().SetPosition({-1.75f + 0.7f * static_cast<float>(i), -0.8f, 0});
        ball.GetTransform().SetLocalScale(glm::vec3(0.3f));
        balls.push_back(&ball);
    }
    RunFrames(2);
    // Shadows and the lit view, one draw per mesh each, then the view scaled to the window.
    EXPECT_EQ(_renderer->DrawCalls(), 2 + 2 + 1);

    TempFolder folder;
    ASSERT_TRUE(_renderer->SaveScreenshot(folder.Path() / "rows.png"));
    const Png png = Read(folder.Path() / "rows.png");
    for (size_t i = 0; i < boxes.size(); ++i) {
        const glm::vec3 at = camera.WorldToScreenPoint(boxes[i]->GetTransform().Position() - glm::vec3(0, 0, 0.2f));
        const glm::ivec3 pixel = png.At(static_cast<int>(at.x), static_cast<int>(at.y));
        const float wanted[3] = {colours[i % 3].R, colours[i % 3].G, colours[i % 3].B};
        for (int channel = 0; channel < 3; ++channel) {
            if (wanted[channel] > 0.5f) EXPECT_GT(pixel[channel], 150) << "box " << i << " channel " << channel;
            else EXPECT_LT(pixel[channel], 40) << "box " << i << " channel " << channel;
        }
        const glm::vec3 ballAt = camera.WorldToScreenPoint(balls[i]->GetTransform().Position() - glm::vec3(0, 0, 0.1f));
        const glm::ivec3 ball = png.At(static_cast<int>(ballAt.x), static_cast<int>(ballAt.y));
        EXPECT_GT(std::min({ball.x, ball.y, ball.z}), 150) << "ball " << i << " is white where it stands";
    }
}

TEST_F(WindowSmokeTest, ClosingAsksTheEngineToQuitAndMinimisingPausesTheComponents) {
    PauseRecorder& recorder = GameObject::Create("Recorder").AddComponent<PauseRecorder>();
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&event);
    RunFrames(1);
    EXPECT_TRUE(_window->Minimised());
    event.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&event);
    RunFrames(1);
    EXPECT_EQ(recorder.Pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine().QuitRequested());

    event = {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    RunFrames(1);
    EXPECT_TRUE(engine().QuitRequested());
}

}  // namespace
}  // namespace tank::testing

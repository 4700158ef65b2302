// The UiSandbox scene drawn for real (SDL's offscreen driver, software GL) over its small 3D scene: its widgets'
// colours at known places and the Chinese title's ink.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/gl/gl_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/build_list.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/ui_system.h"

namespace tank::testing {
namespace {

class UiSandboxScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const std::filesystem::path assets = TANK_TEST_ASSETS_DIR;
        _engine = std::make_unique<Engine>(Engine::Settings{assets, 1});
        Result<BuildList> list = BuildList::Load(assets / "build_list.json");
        ASSERT_TRUE(list) << list.Message();
        _engine->Scenes().SetBuildList(*list);
        Result<std::unique_ptr<Window>> window = Window::Open({});
        ASSERT_TRUE(window) << window.Message();
        _window = std::move(*window);
        Result<std::unique_ptr<GlBackend>> backend = GlBackend::Create(*_window);
        ASSERT_TRUE(backend) << backend.Message();
        _input = &Input::Start(*_engine);
        _renderer = &Renderer::Start(*_engine, std::move(*backend));
        _ui = &ui::UiSystem::Start(*_engine, _renderer);
    }
    void TearDown() override {
        // The engine's renderer draws into the window: it goes first.
        _engine.reset();
        _window.reset();
    }

    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Window> _window;
    Input* _input = nullptr;
    Renderer* _renderer = nullptr;
    ui::UiSystem* _ui = nullptr;
};

TEST_F(UiSandboxScreenshotTest, TheWidgetsShowInTheirColoursOverTheSceneAndTheTitleHasInk) {
    ASSERT_NE(_engine->Scenes().LoadScene("UiSandbox"), nullptr);
    for (int frame = 0; frame < 3; ++frame) _engine->RunFrame(1.0f / 60.0f);
    Result<Image> shot = _renderer->Backend().CaptureFrame();
    ASSERT_TRUE(shot) << shot.Message();
    ASSERT_EQ(shot->Width, 1280);
    ASSERT_EQ(shot->Height, 720);

    // The canvas is 1920 × 1080 units on 1280 × 720 pixels: two thirds of a pixel per unit.
    struct Spot {
        const char* What;
        glm::ivec2 At;  // pixels from the top left
        glm::ivec3 Colour;
        int Tolerance;
    };
    const Spot spots[] = {
        {"buy button", {800, 500}, {0x43, 0xA0, 0x47}, 3},
        {"slider fill", {760, 407}, {0xFF, 0x98, 0x00}, 3},
        {"slider track", {1030, 407}, {0x45, 0x5A, 0x64}, 3},
        {"name field", {1050, 307}, {0xF5, 0xF5, 0xF5}, 3},
        {"panel, nine tenths opaque over the scene", {660, 460}, {0x1E, 0x2A, 0x44}, 24},
        {"coin", {61, 60}, {0xF7, 0xC1, 0x38}, 20},
    };
    for (const Spot& spot : spots) {
        const glm::u8vec4 pixel = shot->At(spot.At.x, spot.At.y);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(pixel[channel], spot.Colour[channel], spot.Tolerance) << spot.What << " channel " << channel;
    }
    // Away from the UI the 3D ground shows: green over red and blue.
    const glm::u8vec4 ground = shot->At(400, 650);
    EXPECT_GT(ground.y, ground.x);
    EXPECT_GT(ground.y, ground.z);

    // The title "金币不足!" is yellow ink across the top of the panel.
    int ink = 0;
    for (int y = 125; y < 195; ++y)
        for (int x = 700; x < 1100; ++x) {
            const glm::u8vec4 pixel = shot->At(x, y);
            if (pixel.x > 200 && pixel.y > 160 && pixel.z < 120) ++ink;
        }
    EXPECT_GT(ink, 800);
}

}  // namespace
}  // namespace tank::testing

/*
 * Renders one picture of the player's tank in an offscreen window and saves it as a PNG with
 * rounded, transparent corners. RenderIcon opens the window and the GL backend, hands the backend
 * to a renderer on a temporary engine, builds a small scene of tank parts, camera and light, runs
 * it briefly and captures the frame. A failure at any step returns its error at once, before a
 * file is written.
 */
#include "app/icon_render.h"
#include "app/layer_files.h"

#include <algorithm>
#include <cmath>

#include "platform/core/vector_rules.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_backend.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/game_object.h"

namespace tank::app {
namespace {

// The menus' ground, #263040, as linear RGB.
constexpr Color kGround{0.0194f, 0.0296f, 0.0513f, 1.0f};
// The parts of the tank's template that make its look; the rest (indicator, shield, canvases) is play.
constexpr const char* kLookParts[] = {"Hull", "Turret"};

/// Clears the corners outside a square with rounded corners of `radius` pixels, edges softened over one pixel.
void RoundCorners(Image& image, float radius) {
    // Half the width serves both axes, so the image must be square.
    const float half = static_cast<float>(image.Width) * 0.5f;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            // Distance outside the rounded square, from the pixel's centre.
            const float dx = std::max(std::abs(static_cast<float>(x) + 0.5f - half) - (half - radius), 0.0f);
            const float dy = std::max(std::abs(static_cast<float>(y) + 0.5f - half) - (half - radius), 0.0f);
            // For a side of 100 and a radius of 18, the corner pixel lies 17.5 past the straight
            // part on both axes, 24.7 in all, so it is 6.7 outside and its coverage is 0. The
            // pixel in the middle of the top edge gives -0.5 and keeps full coverage.
            const float outside = std::sqrt(dx * dx + dy * dy) - radius;
            const float coverage = std::clamp(0.5f - outside, 0.0f, 1.0f);
            // Pixels are four bytes each with alpha last. Alpha is scaled rather than replaced,
            // and the colour bytes stay as they are.
            uint8_t& alpha = image.Pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.Width) + x) * 4 + 3];
            alpha = static_cast<uint8_t>(std::lround(static_cast<float>(alpha) * coverage));
        }
    }
}

}  // namespace

Status RenderIcon(const std::filesystem::path& assets, int side, const std::filesystem::path& file) {
    if (Status layers = LoadLayerFiles(assets); !layers) return layers;
    Window::Settings settings;
    settings.Title = "tankgame icon";
    settings.Size = {side, side};
    settings.Offscreen = true;
    Result<std::unique_ptr<Window>> window = Window::Open(settings);
    if (!window) return Error{window.Message()};
    Result<std::unique_ptr<GlBackend>> backend = GlBackend::Create(**window);
    if (!backend) return Error{backend.Message()};
    // Declared outside the block so that the result of saving outlives the engine, which ends with
    // the block while the window is still open.
    Status drawn = Status::Success();
    {
        Engine engine({assets, std::nullopt});
        Renderer& renderer = Renderer::Start(engine, std::move(*backend));
        Result<TemplateRef> tank = TemplateLibrary::Current().Get("PlayerTank");
        if (!tank) return Error{tank.Message()};
        // Turned so that the barrel points down to the right, the way a player reads "a tank aiming".
        Transform& model = GameObject::Create("Tank").GetTransform();
        model.SetRotation(Vec::FromEuler({0.0f, 125.0f, 0.0f}));
        // The parts are copied under one empty object, so its rotation turns them together. The
        // rest of the template is never instantiated.
        for (const char* part : kLookParts) {
            const Transform* original = (*tank)->Prototype().GetTransform().Find(part);
            if (!original)
                return Error{"templates/PlayerTank.json: no " + std::string(part) + " to draw the icon from"};
            Instantiate(original->GetGameObject(), &model);
        }
        Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
        camera.SetClearColor(kGround);
        camera.SetFieldOfView(30.0f);
        const glm::vec3 target{0.12f, 0.38f, -0.15f};
        // The eye sits 5.6 above the target and 3.6 behind it, about 6.7 away and looking down at
        // roughly 57 degrees. Moving the target moves the camera with it and keeps this angle.
        const glm::vec3 eye = target + glm::vec3(0.0f, 5.6f, -3.6f);
        camera.GetTransform().SetPosition(eye);
        camera.GetTransform().SetRotation(Vec::LookRotation(target - eye));
        GameObject::Create("Sun").AddComponent<Light>().GetTransform().SetRotation(
            Vec::FromEuler({55.0f, -30.0f, 0.0f}));
        // The capture below reads what these frames drew, so it has to come after them.
        for (int frame = 0; frame < 2; ++frame) engine.RunFrame(1.0f / 60.0f);
        Result<Image> image = renderer.Backend().CaptureFrame();
        if (!image) return Error{file.string() + ": " + image.Message()};
        // The radius follows the side, so the shape is the same at any size: about 46 pixels for a
        // side of 256, under 3 for a side of 16.
        RoundCorners(*image, static_cast<float>(side) * 0.18f);
        drawn = image->SavePng(file);
    }
    return drawn;
}

}  // namespace tank::app

/*
 * Once per Render phase the engine's hook refills one reused RenderFrame from the live scene,
 * builds the overlay and passes both to the backend. Gather goes in order of need: sizes, camera,
 * the light whose shadow box is fitted to that camera's view, then meshes and effects. Frame and
 * overlay keep their contents until the next pass, so they can be read after drawing.
 */
#include "platform/render/renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/camera_shake.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/shadow_fit.h"
#include "platform/scene/live_list.h"
#include "platform/scene/transform.h"

namespace tank {

Renderer& Renderer::Start(Engine& engine, std::unique_ptr<RenderBackend> backend) {
    return engine.Add(std::unique_ptr<Renderer>(new Renderer(engine, std::move(backend))));
}

Renderer::Renderer(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : _engine(engine), _backend(std::move(backend)) {
    // The hook captures `this`, so the destructor has to remove it or the engine would call into a
    // dead object.
    _hook = _engine.AddPhaseHook(LoopPhase::Render, [this] { RenderNow(); });
}

Renderer::~Renderer() { _engine.RemovePhaseHook(_hook); }

Status Renderer::SaveScreenshot(const std::filesystem::path& file) {
    Result<Image> image = _backend->CaptureFrame();
    if (!image) return Error{file.string() + ": " + image.Message()};
    return image->SavePng(file);
}

void Renderer::RenderNow() {
    // Nobody sees a headless frame; the game reads nothing of it.
    if (!_backend->ShowsFrames()) return;
    const glm::ivec2 output = _backend->OutputSize();
    Gather(output);
    _overlay.Clear();
    if (_overlaySource) _overlaySource->BuildOverlay(output, _overlay);
    // Points at a member, so the backend reads the overlay without a copy.
    _frame.Overlay = _overlay.Empty() ? nullptr : &_overlay;
    _backend->Draw(_frame);
}

void Renderer::Gather(glm::ivec2 outputSize) {
    RenderFrame& frame = _frame;
    frame.ViewSize = RenderSettings::ScaledSize(outputSize, RenderSettings::RenderScale());
    frame.Ambient = RenderSettings::AmbientColor();
    frame.Items.clear();
    frame.LineVertices.clear();
    frame.ParticleVertices.clear();
    // Taken from the window, since the rounding in ViewSize could shift it slightly. A height of 0
    // counts as 1 to avoid dividing by zero.
    const float aspect = static_cast<float>(outputSize.x) / static_cast<float>(std::max(outputSize.y, 1));

    const Camera* camera = Camera::Main();
    frame.HasCamera = camera != nullptr;
    if (!camera) {
        // The frame is reused, so the last camera's colour and light must be reset here.
        frame.ClearColor = {0.0f, 0.0f, 0.0f, 1.0f};
        frame.HasLight = false;
        return;
    }
    frame.View = camera->ViewMatrix();
    const Clock& clock = _engine.GetClock();
    // Moving the world by minus the offset equals moving the camera by plus it: (0.1, 0, 0) shifts
    // everything 0.1 towards -x. The shadow fit below uses this shaken view too.
    if (CameraShake* shake = _engine.Find<CameraShake>())
        frame.View = frame.View * glm::translate(glm::mat4(1.0f), -shake->Offset(clock.UnscaledTime()));
    frame.Projection = camera->ProjectionMatrix(aspect);
    frame.ClearColor = camera->ClearColor();

    const Light* light = Light::Main();
    frame.HasLight = light != nullptr;
    frame.Shadows = light && light->Shadows();
    if (light) {
        const Color color = light->GetColor();
        frame.LightDirection = light->Direction();
        frame.LightColor = glm::vec3(color.R, color.G, color.B) * light->Intensity();
        if (frame.Shadows)
            frame.ShadowViewProjection =
                ShadowFit::ViewProjection(frame.View, camera->FieldOfViewAt(aspect), aspect, camera->NearClip(),
                                          camera->FarClip(), frame.LightDirection);
    }

    for (const MeshRenderer* renderer : LiveList<MeshRenderer>::All())
        if (!renderer->IsDestroying()) GatherMesh(*renderer);
    _effects.Gather(*camera, clock.Time(), frame);
}

void Renderer::GatherMesh(const MeshRenderer& renderer) {
    const glm::mat4 model = renderer.GetTransform().LocalToWorldMatrix();
    const auto submeshCount = [](Primitive mesh) { return static_cast<int>(PrimitiveMesh(mesh).Submeshes.size()); };
    if (renderer.Parts().empty()) {
        for (int submesh = 0; submesh < submeshCount(renderer.Mesh()); ++submesh) {
            // Submeshes past the last material share it: a cylinder with one material draws its
            // caps from slot min(1, 0) = 0. With no materials the slot is also 0, not -1.
            const int slot = std::min(submesh, std::max(renderer.MaterialCount() - 1, 0));
            _frame.Items.push_back(
                {model, renderer.Mesh(), submesh, renderer.DrawnMaterial(slot).BaseColor, renderer.CastShadows()});
        }
        return;
    }
    for (const MeshPart& part : renderer.Parts()) {
        // The part's matrix acts first, placing it within the object. Its one slot colours all its
        // submeshes, so a cylinder part's caps match its sides.
        const glm::mat4 partModel = model * part.Matrix();
        const Color color = renderer.DrawnMaterial(part.Slot).BaseColor;
        for (int submesh = 0; submesh < submeshCount(part.Mesh); ++submesh)
            _frame.Items.push_back({partModel, part.Mesh, submesh, color, renderer.CastShadows()});
    }
}

}  // namespace tank

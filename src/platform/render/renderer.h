#pragma once
// Draws the scene at LoopPhase::Render: gathers the main camera, the first light, every live MeshRenderer,
// LineRenderer and ParticleEffect into a RenderFrame and hands it to the backend. The app creates one next to the
// Engine, with the GL backend when there is a window and the null backend when headless, for which nothing is
// gathered or built at all (the components work the same either way; nothing the game reads comes from here).
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/result.h"
#include "platform/render/effect_batcher.h"
#include "platform/render/overlay.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_frame.h"

namespace tank {

class Engine;
class MeshRenderer;

class Renderer {
public:
    /// Starts rendering through `backend` as a service of `engine`, which owns it from then on.
    static Renderer& Start(Engine& engine, std::unique_ptr<RenderBackend> backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// What the last frame drew (nothing for a backend that shows no frames).
    const RenderFrame& LastFrame() const { return _frame; }
    RenderBackend& Backend() { return *_backend; }
    /// Draw calls the backend made for the last frame.
    int DrawCalls() const { return _backend->DrawCalls(); }
    /// Writes the last frame shown to a PNG file.
    Status SaveScreenshot(const std::filesystem::path& file);
    /// Fills the overlay of every frame from now on (nullptr: none); `source` must outlive this or be unset first.
    void SetOverlaySource(OverlaySource* source) { _overlaySource = source; }
    /// The overlay the last frame drew.
    const OverlayDrawList& LastOverlay() const { return _overlay; }

private:
    Renderer(Engine& engine, std::unique_ptr<RenderBackend> backend);

    void RenderNow();
    /// Fills _frame with what the scene shows now, for an output of `outputSize` pixels.
    void Gather(glm::ivec2 outputSize);
    /// Adds one item per submesh the renderer draws, of its mesh or of each of its parts.
    void GatherMesh(const MeshRenderer& renderer);

    Engine& _engine;
    std::unique_ptr<RenderBackend> _backend;
    int _hook = 0;
    RenderFrame _frame;
    EffectBatcher _effects;  // lines and particles
    OverlaySource* _overlaySource = nullptr;
    OverlayDrawList _overlay;  // reused each frame
};

}  // namespace tank

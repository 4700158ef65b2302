#pragma once
// Draws frames with OpenGL 3.3 into a Window: the sun's shadow map, the 3D view into an offscreen target at the
// render scale, then scaled up into a window-sized image, with the overlay (the UI) blended over it, that is
// shown and kept for screenshots. Meshes go as instances, one draw per mesh and submesh in each pass; DrawCalls
// counts every draw of the last frame.
#include <memory>
#include <vector>

#include "platform/render/gl/gl_effects.h"
#include "platform/render/gl/gl_instances.h"
#include "platform/render/gl/gl_mesh.h"
#include "platform/render/gl/gl_overlay.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_target.h"
#include "platform/render/render_backend.h"

namespace tank {

class Window;

class GlBackend final : public RenderBackend {
public:
    /// Builds the programs and meshes in the window's (current) GL context.
    static Result<std::unique_ptr<GlBackend>> Create(Window& window);
    ~GlBackend() override;

    glm::ivec2 OutputSize() const override;
    void Draw(const RenderFrame& frame) override;
    Result<Image> CaptureFrame() override;
    int DrawCalls() const override { return _drawCalls; }

private:
    struct LitUniforms {
        int ViewProjection, ShadowViewProjection, NormalOffset;
        int Ambient, LightColor, ToLight, Shadows, ShadowMap;
    };
    struct ShadowUniforms {
        int ShadowViewProjection;
    };

    GlBackend(Window& window, GlProgram lit, GlProgram shadow, GlProgram upscale, GlOverlay overlay);
    void DrawShadows(const RenderFrame& frame);
    void DrawScene(const RenderFrame& frame);
    void Upscale();
    /// Logs a failed target once rather than every frame.
    bool Ready(Status status);

    Window& _window;
    GlProgram _lit;
    GlProgram _shadow;
    GlProgram _upscale;
    GlOverlay _overlay;
    std::unique_ptr<GlEffects> _effects;  // lines and particles, after the lit meshes
    std::unique_ptr<GlInstances> _instances;  // the frame's mesh items, one draw per mesh and submesh
    LitUniforms _litUniforms{};
    ShadowUniforms _shadowUniforms{};
    int _upscaleScene = -1;
    std::vector<GlMesh> _meshes;  // by Primitive
    GlTarget _shadowMap{GlTarget::Kind::ShadowDepth};
    GlTarget _scene{GlTarget::Kind::HdrColourAndDepth};
    GlTarget _composed{GlTarget::Kind::Colour};
    unsigned _emptyVertexArray = 0;
    int _drawCalls = 0;
    bool _hasFrame = false;
    bool _reportedFailure = false;
};

}  // namespace tank

/*
 * A frame passes through three targets in order: shadow depth, the scene at its own resolution,
 * and a composed image at window size, which is then copied to the window. Each later pass reads
 * what the one before it wrote, so their order is fixed. The passes share GL's global state, so
 * each sets the depth, culling and texture state it relies on rather than trusting what the last
 * one left. The mesh items are grouped once per frame, and both the shadow and scene passes draw
 * from those groups.
 */
#include "platform/render/gl/gl_backend.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <cstring>

#include "platform/core/log.h"
#include "platform/render/gl/shader_sources.h"
#include "platform/render/render_frame.h"
#include "platform/render/shadow_fit.h"
#include "platform/render/window.h"

namespace tank {
namespace {

// Separate texture units, so binding the scene for upscaling leaves the shadow map's binding
// alone.
constexpr int kShadowUnit = 1;
constexpr int kSceneUnit = 0;
// The shadow is looked up this many shadow-map texels off the surface.
constexpr float kNormalOffsetTexels = 1.5f;

void SetColor(int location, const Color& color) { glUniform3f(location, color.R, color.G, color.B); }

}  // namespace

// Stops at the first step that fails and passes on its message. A backend is returned only once
// its shadow map is sized and _effects is set, so drawing can use both without checking.
Result<std::unique_ptr<GlBackend>> GlBackend::Create(Window& window) {
    Result<GlProgram> lit = GlProgram::Build("lit", shaders::kLitVertex, shaders::kLitFragment);
    if (!lit) return Error{lit.Message()};
    Result<GlProgram> shadow = GlProgram::Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment);
    if (!shadow) return Error{shadow.Message()};
    Result<GlProgram> upscale = GlProgram::Build("upscale", shaders::kUpscaleVertex, shaders::kUpscaleFragment);
    if (!upscale) return Error{upscale.Message()};
    Result<GlOverlay> overlay = GlOverlay::Create();
    if (!overlay) return Error{overlay.Message()};
    std::unique_ptr<GlBackend> backend(
        new GlBackend(window, std::move(*lit), std::move(*shadow), std::move(*upscale), std::move(*overlay)));
    if (Status map = backend->_shadowMap.Resize({ShadowFit::kMapSize, ShadowFit::kMapSize}); !map)
        return Error{"shadow map: " + map.Message()};
    Result<std::unique_ptr<GlEffects>> effects = GlEffects::Create();
    if (!effects) return Error{effects.Message()};
    backend->_effects = std::move(*effects);
    return backend;
}

GlBackend::GlBackend(Window& window, GlProgram lit, GlProgram shadow, GlProgram upscale, GlOverlay overlay)
    : _window(window),
      _lit(std::move(lit)),
      _shadow(std::move(shadow)),
      _upscale(std::move(upscale)),
      _overlay(std::move(overlay)) {
    // Filled by position: the order here must match the order of the fields in LitUniforms, or
    // values would go to the wrong uniforms without any error.
    _litUniforms = {_lit.Uniform("uViewProjection"), _lit.Uniform("uShadowViewProjection"),
                    _lit.Uniform("uNormalOffset"),   _lit.Uniform("uAmbient"),
                    _lit.Uniform("uLightColor"),     _lit.Uniform("uToLight"),
                    _lit.Uniform("uShadows"),        _lit.Uniform("uShadowMap")};
    _shadowUniforms = {_shadow.Uniform("uShadowViewProjection")};
    _instances = std::make_unique<GlInstances>();
    _upscaleScene = _upscale.Uniform("uScene");
    // Built in enum order, because the passes index this list directly by a group's Mesh value.
    _meshes.reserve(static_cast<size_t>(Primitive::Count));
    for (int shape = 0; shape < static_cast<int>(Primitive::Count); ++shape)
        _meshes.emplace_back(PrimitiveMesh(static_cast<Primitive>(shape)));
    // A core context draws nothing without a vertex array, even one with no attributes.
    glGenVertexArrays(1, &_emptyVertexArray);
}

GlBackend::~GlBackend() { glDeleteVertexArrays(1, &_emptyVertexArray); }

glm::ivec2 GlBackend::OutputSize() const { return _window.DrawableSize(); }

// The flag is never reset, so after the first failure later ones are silent, even if they have
// another cause.
bool GlBackend::Ready(Status status) {
    if (status) return true;
    if (!_reportedFailure) Log::Error("Cannot draw: {}", status.Message());
    _reportedFailure = true;
    return false;
}

void GlBackend::Draw(const RenderFrame& frame) {
    _drawCalls = 0;
    const glm::ivec2 output = OutputSize();
    // There is nothing to draw into, but the window is still presented; DrawCalls then reports 0
    // and the composed image keeps the last frame.
    if (_window.Minimised() || output.x <= 0 || output.y <= 0) {
        _window.Present();
        return;
    }
    if (!Ready(_scene.Resize(frame.ViewSize)) || !Ready(_composed.Resize(output))) {
        _window.Present();
        return;
    }
    // Must precede both mesh passes, which read the groups this builds.
    _instances->Fill(frame.Items);
    if (frame.HasLight && frame.Shadows) DrawShadows(frame);
    DrawScene(frame);
    Upscale();
    if (frame.Overlay) _drawCalls += _overlay.Draw(*frame.Overlay);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, _composed.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and destination are the same size, so this is a pixel for pixel copy. The composed
    // image stays intact for CaptureFrame, which could not rely on the window's own buffer after
    // presenting.
    glBlitFramebuffer(0, 0, output.x, output.y, 0, 0, output.x, output.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _hasFrame = true;
    _window.Present();
}

void GlBackend::DrawShadows(const RenderFrame& frame) {
    _shadowMap.BindForDrawing();
    glEnable(GL_DEPTH_TEST);
    // glClear respects the depth mask, so writing has to be on before the clear below or the old
    // depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces cast, so open meshes (the plane) shadow too; the slope bias keeps lit faces clean.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the light by twice the polygon's slope plus four of the
    // smallest depth steps, so a surface does not shadow itself.
    glPolygonOffset(2.0f, 4.0f);
    _shadow.Use();
    glUniformMatrix4fv(_shadowUniforms.ShadowViewProjection, 1, GL_FALSE, glm::value_ptr(frame.ShadowViewProjection));
    for (const GlInstances::Group& group : _instances->Groups()) {
        // Casters counts the items at the front of the group, so drawing that many from First
        // leaves out those that cast no shadow.
        if (group.Casters == 0) continue;
        _instances->Draw(_meshes[static_cast<size_t>(group.Mesh)], group.Submesh, group.First, group.Casters);
        ++_drawCalls;
    }
    // Left on, the offset would also shift the depths of the scene pass.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlBackend::DrawScene(const RenderFrame& frame) {
    _scene.BindForDrawing();
    glClearColor(frame.ClearColor.R, frame.ClearColor.G, frame.ClearColor.B, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the target is still cleared, so the later passes show the plain clear
    // colour.
    if (!frame.HasCamera) return;

    // Meshes wind counter-clockwise in the left-handed world, which is clockwise once on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    _lit.Use();
    const glm::mat4 viewProjection = frame.Projection * frame.View;
    glUniformMatrix4fv(_litUniforms.ViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    SetColor(_litUniforms.Ambient, frame.Ambient);
    const bool lit = frame.HasLight;
    // With no light the colour is black, so whatever direction is sent adds nothing and the
    // ambient colour remains.
    const glm::vec3 lightColor = lit ? frame.LightColor : glm::vec3(0.0f);
    glUniform3fv(_litUniforms.LightColor, 1, glm::value_ptr(lightColor));
    // LightDirection is the way the light travels; the shader is given the way back to it.
    const glm::vec3 toLight = -frame.LightDirection;
    glUniform3fv(_litUniforms.ToLight, 1, glm::value_ptr(toLight));
    const bool shadows = lit && frame.Shadows;
    glUniform1i(_litUniforms.Shadows, shadows ? 1 : 0);
    glUniform1i(_litUniforms.ShadowMap, kShadowUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    // Bound even when shadows are off, so the sampler always has its own depth texture on its
    // unit.
    glBindTexture(GL_TEXTURE_2D, _shadowMap.Texture());
    if (shadows) {
        const glm::mat4& shadow = frame.ShadowViewProjection;
        glUniformMatrix4fv(_litUniforms.ShadowViewProjection, 1, GL_FALSE, glm::value_ptr(shadow));
        // The first row of an orthographic light matrix is 2 / (box width): one texel is box width / map size.
        const float rowLength = glm::length(glm::vec3(shadow[0][0], shadow[1][0], shadow[2][0]));
        // Dividing 2 by the row length gives back the box width. A box 40 metres wide has a row
        // length of 0.05, so the offset is 1.5 * 40 / kMapSize metres.
        glUniform1f(_litUniforms.NormalOffset, kNormalOffsetTexels * 2.0f / (rowLength * ShadowFit::kMapSize));
    }
    for (const GlInstances::Group& group : _instances->Groups()) {
        _instances->Draw(_meshes[static_cast<size_t>(group.Mesh)], group.Submesh, group.First, group.Count);
        ++_drawCalls;
    }
    // Comes after the meshes because the effects blend over their colours and are hidden by their
    // depths.
    _drawCalls += _effects->Draw(frame, viewProjection);
    glActiveTexture(GL_TEXTURE0);
}

// Covers the whole target, so it needs no clear. Depth testing and culling are turned off because
// either could reject the triangle; the mesh passes turn on what they need again.
void GlBackend::Upscale() {
    _composed.BindForDrawing();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    _upscale.Use();
    glUniform1i(_upscaleScene, kSceneUnit);
    glActiveTexture(GL_TEXTURE0 + kSceneUnit);
    glBindTexture(GL_TEXTURE_2D, _scene.Texture());
    glBindVertexArray(_emptyVertexArray);
    // No vertex data is bound, so the shader has to place the three corners from the vertex index
    // alone.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_drawCalls;
}

// Reads the composed image, so the size is that of the last frame drawn, overlay included, even if
// the window has changed since.
Result<Image> GlBackend::CaptureFrame() {
    if (!_hasFrame) return Error{"no frame has been shown yet"};
    Image image;
    image.Width = _composed.Size().x;
    image.Height = _composed.Size().y;
    image.Pixels.resize(static_cast<size_t>(image.Width) * image.Height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _composed.Framebuffer());
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // Rows are packed with no padding, matching the width * 4 stride used to size and flip the
    // image.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows run bottom up; images run top down.
    const size_t row = static_cast<size_t>(image.Width) * 4;
    std::vector<uint8_t> swap(row);
    // Rows are swapped in pairs from the outside in. With a height of 5, rows 0 and 4 swap, then 1
    // and 3, and the middle row stays.
    for (int top = 0, bottom = image.Height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = &image.Pixels[top * row];
        uint8_t* b = &image.Pixels[bottom * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return image;
}

}  // namespace tank

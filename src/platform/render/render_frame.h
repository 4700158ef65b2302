#pragma once
// Everything a backend needs to draw one frame, gathered from the scene by the Renderer.
#include <glm/ext/vector_int2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "platform/core/color.h"
#include "platform/render/effect_vertex.h"
#include "platform/render/primitive_mesh.h"

namespace tank {

struct OverlayDrawList;

struct RenderFrame {
    /// One submesh of one renderer.
    struct Item {
        glm::mat4 Model{1.0f};
        Primitive Mesh = Primitive::Box;
        int Submesh = 0;
        Color BaseColor;
        bool CastShadows = true;
    };

    /// Size of the 3D view in pixels (the window size times the render scale).
    glm::ivec2 ViewSize{1, 1};
    /// False when no camera is live: the frame is cleared to black.
    bool HasCamera = false;
    glm::mat4 View{1.0f};
    glm::mat4 Projection{1.0f};
    Color ClearColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color Ambient;

    bool HasLight = false;
    /// Unit vector the light travels along.
    glm::vec3 LightDirection{0.0f, -1.0f, 0.0f};
    /// Colour times intensity.
    glm::vec3 LightColor{0.0f};
    bool Shadows = false;
    /// World to the shadow map's clip space.
    glm::mat4 ShadowViewProjection{1.0f};

    std::vector<Item> Items;
    /// Unlit, blended triangles drawn after the items, three vertices each: line ribbons, then particle quads
    /// sorted far to near.
    std::vector<EffectVertex> LineVertices;
    std::vector<EffectVertex> ParticleVertices;

    /// Drawn over the 3D view, in window pixels; nullptr when nothing is drawn there.
    const OverlayDrawList* Overlay = nullptr;
};

}  // namespace tank

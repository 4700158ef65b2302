#pragma once
// A corner of the unlit, blended triangles that lines and particle quads are drawn with.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/color.h"

namespace tank {

struct EffectVertex {
    /// World position, metres.
    glm::vec3 Position{0.0f};
    /// Linear RGB already multiplied by the opacity; alpha is the opacity, or 0 to add the colour to what is behind.
    glm::vec4 Color{0.0f};
    /// Where in a particle quad the vertex is, -1..1 from its centre each way: quads draw as soft round spots.
    /// Zero all over a ribbon, which draws solid.
    glm::vec2 Corner{0.0f};

    /// The vertex colour for `color` drawn over what is behind it, or added to it.
    static glm::vec4 Premultiplied(const tank::Color& color, bool additive = false) {
        return {color.R * color.A, color.G * color.A, color.B * color.A, additive ? 0.0f : color.A};
    }
};

}  // namespace tank

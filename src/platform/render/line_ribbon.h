#pragma once
// The triangles of a flat ribbon along a polyline: the shape a LineRenderer draws.
#include <glm/vec3.hpp>

#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/effect_vertex.h"

namespace tank {

struct RibbonStyle {
    /// Full width across the ribbon, metres.
    float Width = 0.1f;
    /// Colours at the first and the last point; points between blend by distance along the line.
    Color StartColor;
    Color EndColor;
    /// True: the ribbon turns about its centre line to face `Eye` at every point. False: it lies flat across `Normal`.
    bool FaceEye = true;
    glm::vec3 Eye{0.0f};
    /// Unit normal of the ribbon's surface when it does not face the eye.
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    /// Added to what is behind it instead of painted over it.
    bool Additive = false;
};

/// Appends two triangles per segment of `points` (world space) to `out`. Corners are mitred so the ribbon keeps
/// its width through a bend; very sharp corners are capped at four times the width. Fewer than two distinct
/// points, or no width, add nothing.
void AppendRibbon(std::span<const glm::vec3> points, const RibbonStyle& style, std::vector<EffectVertex>& out);

}  // namespace tank

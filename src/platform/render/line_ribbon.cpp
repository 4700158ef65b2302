#include "platform/render/line_ribbon.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/vector_rules.h"

namespace tank {
namespace {

// A mitre never widens the ribbon past this multiple of its width (a hairpin would reach out to infinity).
constexpr float kMaxMitre = 4.0f;

Color Blend(const Color& a, const Color& b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

/// Any unit vector at right angles to `v`, for a ribbon seen exactly edge-on.
glm::vec3 AnyPerpendicular(const glm::vec3& v) {
    const glm::vec3 axis = std::abs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(v, axis));
}

}  // namespace

void AppendRibbon(std::span<const glm::vec3> points, const RibbonStyle& style, std::vector<EffectVertex>& out) {
    const size_t count = points.size();
    if (count < 2 || !(style.Width > 0.0f)) return;
    float total = 0.0f;
    for (size_t i = 1; i < count; ++i) total += glm::length(points[i] - points[i - 1]);
    if (total <= 0.0f) return;

    const float halfWidth = style.Width * 0.5f;
    glm::vec3 lastSide{0.0f};
    glm::vec3 lastDirection{0.0f};
    glm::vec3 previousLeft{0.0f}, previousRight{0.0f};
    glm::vec4 previousColor{0.0f};
    float travelled = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const glm::vec3& point = points[i];
        // Directions of the segments either side; a repeated point borrows its neighbour's.
        glm::vec3 in = i > 0 ? Vec::NormalizeOrZero(point - points[i - 1]) : glm::vec3(0.0f);
        glm::vec3 outward = i + 1 < count ? Vec::NormalizeOrZero(points[i + 1] - point) : glm::vec3(0.0f);
        if (Vec::IsZero(in)) in = Vec::IsZero(lastDirection) ? outward : lastDirection;
        if (Vec::IsZero(outward)) outward = in;
        if (!Vec::IsZero(in)) lastDirection = in;
        glm::vec3 tangent = Vec::NormalizeOrZero(in + outward);
        if (Vec::IsZero(tangent)) tangent = outward;  // the line doubles back on itself

        glm::vec3 normal = style.FaceEye ? Vec::NormalizeOrZero(style.Eye - point) : style.Normal;
        if (Vec::IsZero(normal)) normal = glm::vec3(0, 1, 0);
        glm::vec3 side = Vec::NormalizeOrZero(glm::cross(normal, tangent));
        if (Vec::IsZero(side)) side = Vec::IsZero(lastSide) ? AnyPerpendicular(tangent) : lastSide;
        lastSide = side;

        // Offsetting along the corner's bisector by width / cos(half the turn) keeps both edges parallel.
        const glm::vec3 segmentSide = Vec::NormalizeOrZero(glm::cross(normal, outward));
        const float cosine = Vec::IsZero(segmentSide) ? 1.0f : std::abs(glm::dot(side, segmentSide));
        const float half = halfWidth * std::min(1.0f / std::max(cosine, 1e-4f), kMaxMitre);

        if (i > 0) travelled += glm::length(point - points[i - 1]);
        const glm::vec4 color =
            EffectVertex::Premultiplied(Blend(style.StartColor, style.EndColor, travelled / total), style.Additive);
        const glm::vec3 left = point + side * half;
        const glm::vec3 right = point - side * half;
        if (i > 0 && points[i] != points[i - 1]) {
            out.push_back({previousLeft, previousColor});
            out.push_back({previousRight, previousColor});
            out.push_back({left, color});
            out.push_back({previousRight, previousColor});
            out.push_back({right, color});
            out.push_back({left, color});
        }
        previousLeft = left;
        previousRight = right;
        previousColor = color;
    }
}

}  // namespace tank

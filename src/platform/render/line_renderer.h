#pragma once
// Draws a polyline as a flat ribbon of constant width, unlit and blended (alpha fades it): aim lines, trails.
// Points are in world space, or in the object's own space when UseWorldSpace is off, so they move, turn and
// scale with it; the width is in world metres either way.
#include <glm/vec3.hpp>

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace tank {

template <class T>
class TypeBuilder;
template <class E>
struct EnumNames;

class LineRenderer : public Component {
public:
    /// Which way the ribbon's flat side faces.
    enum class Alignment {
        View,  // turns about the line to face the camera: looks the same width from any angle
        Ground,  // lies flat in the world's horizontal plane: reads like a mark painted on the ground
    };

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// Grows (new points at the origin) or shrinks the list of points.
    void SetPositionCount(int count);
    /// Point `index` as stored: world or local space, as UseWorldSpace says.
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, glm::vec3 position);
    /// Replaces every point; the count follows `positions`.
    void SetPositions(std::span<const glm::vec3> positions);
    std::span<const glm::vec3> Positions() const { return _positions; }
    /// Point `index` in world space.
    glm::vec3 WorldPosition(int index) const;

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    /// Full width, metres.
    float Width() const { return _width; }
    void SetWidth(float metres) { _width = metres; }
    /// Colour at the first point; the colour blends towards EndColor along the line (linear RGB, alpha = opacity).
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    /// One colour along the whole line.
    void SetColor(Color color) { _startColor = _endColor = color; }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }

    static void Describe(TypeBuilder<LineRenderer>& type);

protected:
    // Joins and leaves LiveList<LineRenderer>, which the frame reads instead of searching the scenes.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<glm::vec3> _positions;
    bool _useWorldSpace = true;
    float _width = 0.1f;
    Color _startColor;
    Color _endColor;
    Alignment _alignment = Alignment::View;
};

template <>
struct EnumNames<LineRenderer::Alignment> {
    static constexpr std::pair<std::string_view, LineRenderer::Alignment> Values[] = {
        {"View", LineRenderer::Alignment::View}, {"Ground", LineRenderer::Alignment::Ground}};
};

}  // namespace tank

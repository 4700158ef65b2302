/*
 * Stores a line's points and turns them into world positions on request. Enabled renderers are
 * found through their live list, which OnEnable and OnDisable keep up to date.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cassert>

#include "platform/data/component_registration.h"
#include "platform/scene/live_list.h"
#include "platform/scene/transform.h"

namespace tank {

TANK_REGISTER_COMPONENT(LineRenderer);

// A negative count is treated as 0. Points below the new count keep their values and those beyond
// it are dropped.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(count, 0))); }

glm::vec3 LineRenderer::GetPosition(int index) const {
    assert(index >= 0 && index < PositionCount());
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    assert(index >= 0 && index < PositionCount());
    _positions[static_cast<size_t>(index)] = position;
}

// Replaces the count along with the points, so no SetPositionCount call is needed first.
void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    _positions.assign(positions.begin(), positions.end());
}

glm::vec3 LineRenderer::WorldPosition(int index) const {
    const glm::vec3 point = GetPosition(index);
    // Local points go through the object's transform at each call, so the line follows its object;
    // world-space points stay where they were set.
    return _useWorldSpace ? point : GetTransform().TransformPoint(point);
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Field("_positions", &LineRenderer::_positions)
        .Field("_useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("_width", &LineRenderer::_width)
        .Field("_startColor", &LineRenderer::_startColor)
        .Field("_endColor", &LineRenderer::_endColor)
        .Field("_alignment", &LineRenderer::_alignment);
}

void LineRenderer::OnEnable() { LiveList<LineRenderer>::Add(*this); }

void LineRenderer::OnDisable() { LiveList<LineRenderer>::Remove(*this); }

}  // namespace tank

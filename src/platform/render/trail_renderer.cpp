/*
 * Keeps the trail's history in two parallel arrays, oldest first, that share one count. Enabling
 * empties it and joins the live list, disabling leaves that list, and a sample prunes the old end
 * before it appends.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/data/component_registration.h"
#include "platform/scene/live_list.h"
#include "platform/scene/transform.h"

namespace tank {

TANK_REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Field("_time", &TrailRenderer::_time)
        .Field("_width", &TrailRenderer::_width)
        .Field("_color", &TrailRenderer::_color)
        .Field("_tailColor", &TrailRenderer::_tailColor)
        .Field("_additive", &TrailRenderer::_additive)
        .Field("_glowSize", &TrailRenderer::_glowSize)
        .Field("_glowColor", &TrailRenderer::_glowColor)
        .Field("_haloSize", &TrailRenderer::_haloSize)
        .Field("_haloColor", &TrailRenderer::_haloColor);
}

void TrailRenderer::OnEnable() {
    // Points from before a disable would otherwise join up with the new place in one long streak.
    _count = 0;
    LiveList<TrailRenderer>::Add(*this);
}

void TrailRenderer::OnDisable() { LiveList<TrailRenderer>::Remove(*this); }

void TrailRenderer::Sample(double now) {
    const glm::vec3 position = GetTransform().Position();
    // While the clock stands still no slots are used up, and stored times strictly increase.
    if (_count > 0 && _times[_count - 1] >= now) {
        _points[_count - 1] = position;
        return;
    }
    // Keep one point older than the trail's time, so the tail reaches all the way back rather than jumping.
    int drop = 0;
    while (drop + 1 < _count && now - _times[drop + 1] >= _time) ++drop;
    // A full array gives up its oldest point even if that is still within the time, which frees
    // the slot written below.
    if (_count == kMaxPoints) drop = std::max(drop, 1);
    if (drop > 0) {
        std::copy(_points.begin() + drop, _points.begin() + _count, _points.begin());
        std::copy(_times.begin() + drop, _times.begin() + _count, _times.begin());
        _count -= drop;
    }
    _points[_count] = position;
    _times[_count] = now;
    ++_count;
}

}  // namespace tank

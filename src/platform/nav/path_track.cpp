#include "platform/nav/path_track.h"

#include "platform/nav/movement_plane.h"
#include "platform/nav/path.h"

namespace tank {

void PathTrack::Assign(std::span<const glm::vec3> points) {
    // Room for the longest path a search gives, taken once: later paths reuse it.
    if (_points.capacity() < Path::kMaxPoints && points.size() <= Path::kMaxPoints) {
        _points.reserve(Path::kMaxPoints);
        _distances.reserve(Path::kMaxPoints);
    }
    _points.assign(points.begin(), points.end());
    _distances.resize(_points.size());
    float along = 0.0f;
    for (size_t i = 0; i < _points.size(); ++i) {
        if (i > 0) along += MovementPlane::Distance(_points[i - 1], _points[i]);
        _distances[i] = along;
    }
}

}  // namespace tank

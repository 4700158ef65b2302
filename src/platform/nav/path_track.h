#pragma once
// The corner points of a path as a polyline, with the distance along it to each point measured on the
// movement plane. A PathCursor walks it.
#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace tank {

class PathTrack {
public:
    PathTrack() = default;
    explicit PathTrack(std::span<const glm::vec3> points) { Assign(points); }

    /// Replaces the points, reusing the storage.
    void Assign(std::span<const glm::vec3> points);
    size_t PointCount() const { return _points.size(); }
    glm::vec3 Point(size_t index) const { return _points[index]; }
    /// Distance along the track from the first point to point `index`, metres.
    float DistanceTo(size_t index) const { return _distances[index]; }
    /// Length of the whole track, metres.
    float Length() const { return _distances.empty() ? 0.0f : _distances.back(); }

private:
    std::vector<glm::vec3> _points;
    std::vector<float> _distances;
};

}  // namespace tank

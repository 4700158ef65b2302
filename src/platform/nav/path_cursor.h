#pragma once
// A position on a PathTrack: a segment and how far along it. Agents keep one to follow a path: they move
// it to the point of the track nearest to them, then ahead to where the track leaves a circle around them
// and steer towards that point. Distances are measured on the movement plane.
#include <glm/glm.hpp>

#include <cstddef>

#include "platform/nav/path_track.h"

namespace tank {

class PathCursor {
public:
    /// At the start of the track, which must outlive the cursor.
    explicit PathCursor(const PathTrack& track) : _track(&track) {}

    const PathTrack& Track() const { return *_track; }
    /// World position of the cursor (elevation interpolated along the track).
    glm::vec3 Position() const;
    /// The last point of the track.
    glm::vec3 EndPoint() const;
    /// Distance from the cursor to the end along the track, metres.
    float RemainingDistance() const;
    /// Index of the point the cursor's segment starts at.
    size_t Segment() const { return _segment; }
    bool ReachedEnd() const;

    /// Moves to the point of the track nearest to `point`, searching from the cursor's segment forwards and
    /// backwards for as long as the segments keep getting nearer: a local search, so a track that doubles
    /// back never makes the cursor jump across to its other leg.
    void MoveToClosestPoint(glm::vec3 point);
    /// Moves ahead to the first point where the track leaves the circle of `radius` metres around `centre`.
    /// When the cursor is outside the circle it stays and the answer is false; when the rest of the track
    /// stays inside, it moves to the end and the answer is false.
    bool MoveToCircleIntersection(glm::vec3 centre, float radius);

private:
    size_t LastSegment() const { return _track->PointCount() < 2 ? 0 : _track->PointCount() - 2; }
    /// Fraction of segment `segment` nearest to `point` on the plane, and the plane distance to it.
    float ClosestOnSegment(size_t segment, glm::vec2 point, float& distance) const;

    const PathTrack* _track;
    size_t _segment = 0;
    float _fraction = 0.0f;  // along the segment, 0..1
};

}  // namespace tank

/*
 * Moves a point along a polyline, stored as a segment index and a fraction of that segment. A
 * follower first calls MoveToClosestPoint, which may go either way, then MoveToCircleIntersection,
 * which only goes forwards from there. Both compare positions on the movement plane, while
 * Position interpolates the full 3D points. Tracks with fewer than two points have no segment, so
 * each method handles them before touching one.
 */
#include "platform/nav/path_cursor.h"

#include <algorithm>
#include <cmath>

#include "platform/nav/movement_plane.h"

namespace tank {

glm::vec3 PathCursor::Position() const {
    const size_t count = _track->PointCount();
    if (count == 0) return glm::vec3(0.0f);
    if (count == 1) return _track->Point(0);
    return glm::mix(_track->Point(_segment), _track->Point(_segment + 1), _fraction);
}

glm::vec3 PathCursor::EndPoint() const {
    return _track->PointCount() == 0 ? glm::vec3(0.0f) : _track->Point(_track->PointCount() - 1);
}

float PathCursor::RemainingDistance() const {
    if (_track->PointCount() < 2) return 0.0f;
    const float segmentLength = _track->DistanceTo(_segment + 1) - _track->DistanceTo(_segment);
    // The rest of this segment plus everything after it: with points at 0, 4 and 10 metres and the
    // cursor a quarter along the first segment, 3 + 10 - 4 = 9.
    return (1.0f - _fraction) * segmentLength + _track->Length() - _track->DistanceTo(_segment + 1);
}

bool PathCursor::ReachedEnd() const {
    return _track->PointCount() < 2 || (_segment == LastSegment() && _fraction >= 1.0f);
}

float PathCursor::ClosestOnSegment(size_t segment, glm::vec2 point, float& distance) const {
    const glm::vec2 a = MovementPlane::ToPlane(_track->Point(segment));
    const glm::vec2 b = MovementPlane::ToPlane(_track->Point(segment + 1));
    const glm::vec2 along = b - a;
    const float length2 = glm::dot(along, along);
    // Two equal points make a segment of length zero; its start is then the nearest point, and the
    // division is skipped.
    const float fraction = length2 > 0.0f ? std::clamp(glm::dot(point - a, along) / length2, 0.0f, 1.0f) : 0.0f;
    distance = glm::length(a + along * fraction - point);
    return fraction;
}

void PathCursor::MoveToClosestPoint(glm::vec3 point) {
    if (_track->PointCount() < 2) return;
    const glm::vec2 target = MovementPlane::ToPlane(point);
    float best = 0.0f;
    size_t bestSegment = _segment;
    float bestFraction = ClosestOnSegment(_segment, target, best);
    const size_t start = _segment;
    for (size_t s = start + 1; s <= LastSegment(); ++s) {
        float distance = 0.0f;
        const float fraction = ClosestOnSegment(s, target, distance);
        if (distance >= best) break;
        best = distance;
        bestSegment = s;
        bestFraction = fraction;
    }
    // The test comes before the decrement because the index is unsigned: from segment 0 the loop
    // does not run. It has to beat the best distance of the forward search too.
    for (size_t s = start; s-- > 0;) {
        float distance = 0.0f;
        const float fraction = ClosestOnSegment(s, target, distance);
        if (distance >= best) break;
        best = distance;
        bestSegment = s;
        bestFraction = fraction;
    }
    _segment = bestSegment;
    _fraction = bestFraction;
}

bool PathCursor::MoveToCircleIntersection(glm::vec3 centre, float radius) {
    if (_track->PointCount() < 2) return false;
    const glm::vec2 c = MovementPlane::ToPlane(centre);
    glm::vec2 a = MovementPlane::ToPlane(Position());
    if (glm::dot(a - c, a - c) > radius * radius) return false;
    for (size_t s = _segment; s <= LastSegment(); ++s) {
        const float startFraction = s == _segment ? _fraction : 0.0f;
        const glm::vec2 b = MovementPlane::ToPlane(_track->Point(s + 1));
        // The point leaves the circle at the larger root of |a + u (b - a) - c| = radius, a being inside.
        const glm::vec2 d = b - a;
        const float qa = glm::dot(d, d);
        const float qb = 2.0f * glm::dot(d, a - c);
        const float qc = glm::dot(a - c, a - c) - radius * radius;
        // A segment without length on the plane cannot leave the circle, and would divide by zero.
        if (qa > 0.0f) {
            const float u = (-qb + std::sqrt(std::max(qb * qb - 4.0f * qa * qc, 0.0f))) / (2.0f * qa);
            if (u <= 1.0f) {
                _segment = s;
                // On the cursor's own segment u covers only the part ahead of it, so it is scaled
                // back to the whole: fraction 0.5 and u 0.4 give 0.7.
                _fraction = startFraction + std::max(u, 0.0f) * (1.0f - startFraction);
                return true;
            }
        }
        a = b;
    }
    _segment = LastSegment();
    _fraction = 1.0f;
    return false;
}

}  // namespace tank

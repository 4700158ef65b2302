// RicochetBound: tracing single turns of a window in the plane, to rule out those a box surely stops.
#include "game/enemies/ricochet_bound.h"

#include "platform/core/vector_rules.h"

namespace tank::game {
namespace {

using Flat::Point;

constexpr double kTraceRadius = RicochetPattern::kSweepRadius;
constexpr double kRayLength = RicochetPattern::kRayLength;
constexpr double kSweepLength = RicochetPattern::kSweepLength;

}  // namespace

void RicochetBound::Trace(const Window& window) {
    const std::span<const float> turns = RicochetPattern::Degrees();
    int lastOccluder = -1;
    int lastBlocker = -1;
    ForEachTurn(window.Offsets, [&](int index, bool right) {
        if (IsOpen(index, right)) return;
        // The direction exactly as the physics query will take it.
        const glm::vec3 direction =
            Vec::NormalizeOrZero(RicochetPattern::Turn(_base, right ? turns[index] : -turns[index]));
        const double offset = right ? RicochetPattern::Radians()[index] : -RicochetPattern::Radians()[index];
        if (!RulesOut(window, offset, {direction.x, direction.z}, lastOccluder, lastBlocker)) Open(index, right);
    });
}

bool RicochetBound::RulesOut(const Window& window, double offset, Point direction, int& lastOccluder,
                             int& lastBlocker) const {
    const Face& face = _faces[window.FaceIndex];
    const Target& target = _targets[window.TargetIndex];

    // The ray to the face.
    const double approach = glm::dot(direction, face.Normal);
    if (approach > -1e-6) {
        // Nearly parallel to the face: out of reach unless the shooter almost touches its plane.
        return face.Offset > kSlack;
    }
    const double toFace = face.Offset / -approach;
    if (toFace > kRayLength + kSlack) return true;
    const Point bounce = _shooter + direction * toFace;
    if (std::abs(glm::dot(bounce - face.Centre, face.Tangent)) > face.HalfWidth + kSlack) return true;
    const auto hitsFirst = [&](int candidate, double before) {
        const Solid& solid = _solids[_candidates[candidate]];
        // Outside the directions of its corners a ray passes by the box.
        if (std::abs(Flat::Wrap(offset - solid.Middle)) > solid.Half) return false;
        double distance = 0.0;
        return Flat::EnterClearOfCorners(solid.Shape, kSlack, _shooter, direction, distance) &&
               distance < before - kSlack;
    };
    // The occluder that ruled out the turn before usually rules out this one too.
    if (lastOccluder >= 0 && hitsFirst(lastOccluder, toFace)) return true;
    for (int i = window.Occluders; i < window.Blockers; ++i)
        if (i != lastOccluder && hitsFirst(i, toFace)) {
            lastOccluder = i;
            return true;
        }

    // The sweep after the bounce.
    const Point bounced = direction - 2.0 * approach * face.Normal;
    const Point start = bounce + bounced * kTraceRadius;
    double toTarget = 0.0;
    if (target.IsBox) {
        if (target.Shape.Outside(start) <= kSlack) return false;
        Flat::BoxEntry entry;
        if (!Flat::EnterBox(target.Shape, start, bounced, 0.0, 0.0, entry)) return true;
        toTarget = entry.Distance;
    } else {
        if (glm::length(start - target.Centre) <= target.Radius + kSlack) return false;
        if (!Flat::EnterDisc(target.Centre, target.Radius, start, bounced, toTarget)) return true;
    }
    if (toTarget > kSweepLength + kSlack) return true;
    const auto blocks = [&](int candidate) {
        const Flat::Box& box = _solids[_candidates[candidate]].Shape;
        // A line that passes the box's bounding circle by more than the sweep radius misses it.
        const Point toBox = box.Centre - start;
        const double reach = std::sqrt(box.HalfU * box.HalfU + box.HalfV * box.HalfV) + kTraceRadius;
        const double across = toBox.x * bounced.y - toBox.y * bounced.x;
        if (std::abs(across) > reach || glm::dot(toBox, bounced) < -reach) return false;
        // A sweep that starts touching a collider passes through it.
        if (box.Distance(start) <= kTraceRadius + kSlack) return false;
        double distance = 0.0;
        return Flat::EnterRoundedBox(box, kTraceRadius - kSlack, start, bounced, distance) &&
               distance < toTarget - kSlack;
    };
    if (lastBlocker >= 0 && blocks(lastBlocker)) return true;
    for (int i = window.Blockers; i < window.End; ++i)
        if (i != lastBlocker && blocks(i)) {
            lastBlocker = i;
            return true;
        }
    return false;
}

}  // namespace tank::game

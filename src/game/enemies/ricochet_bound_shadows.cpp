// RicochetBound: the shooter's view of the solids: the shadows they cast, and which stand in front of
// which.
#include <algorithm>

#include "game/enemies/ricochet_bound.h"

namespace tank::game {
namespace {

using Flat::Point;

constexpr double kFullTurn = 2.0 * Flat::kPi;

}  // namespace

// Fills in how a solid looks from the shooter on the first call and returns the stored result
// afterwards. _shooter, _baseYaw and the solid's shape must therefore be final before that call.
// Corner angles are wrapped differences from the centre's yaw, so a solid that straddles the ±pi
// seam still gets one unbroken range.
RicochetBound::Solid& RicochetBound::Sight(int index) {
    Solid& solid = _solids[index];
    if (solid.Seen) return solid;
    solid.Seen = true;
    solid.Yaw = Flat::Yaw(solid.Shape.Centre - _shooter);
    for (int i = 0; i < 4; ++i) {
        const Point towards = solid.Shape.Corner(i) - _shooter;
        solid.CornerAngles[i] = Flat::Wrap(Flat::Yaw(towards) - solid.Yaw);
        solid.CornerDistances[i] = glm::length(towards);
    }
    const auto [lo, hi] = std::minmax_element(solid.CornerAngles.begin(), solid.CornerAngles.end());
    // The middle of the corner range need not be the centre's yaw: corners from -0.3 to 0.5 rad
    // put it 0.1 rad past the centre, with a half width of 0.4 plus kAngleSlack. RulesOut skips
    // the solid for turns outside this range.
    solid.Middle = Flat::Wrap(solid.Yaw - _baseYaw + 0.5 * (*lo + *hi));
    solid.Half = 0.5 * (*hi - *lo) + kAngleSlack;
    if (solid.Occludes) CastShadow(solid);
    return solid;
}

// Needs the corner angles and distances that Sight has just stored. Leaving ShadowArcs at 0 is the
// cautious result: the solid then shades nothing and no turn is lost to it.
void RicochetBound::CastShadow(Solid& solid) const {
    // Rays between two corners' directions cross the box; clear of the corners by kSlack they surely hit it.
    struct Corner {
        double Angle;
        double Hole;
    };
    std::array<Corner, 4> corners{};
    solid.ShadowArcs = 0;
    for (int i = 0; i < 4; ++i) {
        // Gives up when a corner is within 0.02 m of the shooter (0.005 / 0.25). A distance of 0
        // divides to infinity and ends here too.
        if (kSlack / solid.CornerDistances[i] >= 0.25) return;
        // Below a ratio of 0.25, twice the ratio exceeds the exact angle asin(kSlack / distance).
        // At 10 m the hole is 0.001 + 0.0001 = 0.0011 rad on either side of the corner.
        corners[i] = {solid.CornerAngles[i], 2.0 * kSlack / solid.CornerDistances[i] + kAngleSlack};
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.Angle < b.Angle; });
    for (int i = 0; i < 3; ++i) {
        // Four sorted corners leave at most three gaps; a gap narrower than its two holes gives no
        // arc.
        const Arc arc{corners[i].Angle + corners[i].Hole, corners[i + 1].Angle - corners[i + 1].Hole};
        if (arc.Lo < arc.Hi) solid.Shadow[solid.ShadowArcs++] = arc;
    }
    if (solid.ShadowArcs > 0) solid.ShadowHull = {solid.Shadow[0].Lo, solid.Shadow[solid.ShadowArcs - 1].Hi};
}

// Tries three kinds of separating line. False means only that none was found, not that the
// occluder lies behind the face.
bool RicochetBound::Precedes(const Solid& occluder, const Face& face) const {
    // Some line with the shooter and the occluder on one side and the face on the other: a ray crosses it
    // once, so it meets the occluder before the face.
    const Flat::Box& box = occluder.Shape;
    bool inFront = true;
    for (int i = 0; i < 4 && inFront; ++i) inFront = glm::dot(box.Corner(i) - face.Centre, face.Normal) > kSlack;
    if (inFront) return true;
    const Point axes[2] = {box.U, box.V};
    const double halves[2] = {box.HalfU, box.HalfV};
    for (int axis = 0; axis < 2; ++axis)
        for (const double sign : {1.0, -1.0}) {
            const Point normal = axes[axis] * sign;
            const double limit = glm::dot(box.Centre, normal) + halves[axis];
            // The line runs along one side of the box, which lies wholly within it. With the side
            // at 5, a shooter at 2 and face ends at 5.1 and 6 pass; an end at 5.003 is inside the
            // slack and fails.
            if (glm::dot(_shooter, normal) < limit - kSlack && glm::dot(face.Ends[0], normal) > limit + kSlack &&
                glm::dot(face.Ends[1], normal) > limit + kSlack)
                return true;
        }
    const Point towards = glm::normalize(face.Centre - _shooter);
    // A slanted face has one end nearer than its centre, so the nearer end sets the limit: with
    // ends at 8 and 10, every box corner must lie below 7.995.
    const double near =
        std::min(glm::dot(face.Ends[0] - _shooter, towards), glm::dot(face.Ends[1] - _shooter, towards));
    for (int i = 0; i < 4; ++i)
        if (glm::dot(box.Corner(i) - _shooter, towards) >= near - kSlack) return false;
    return true;
}

// The same side and distance tests for a disc, whose nearest extent, centre less radius, takes the
// place of the face's ends.
bool RicochetBound::Precedes(const Solid& occluder, Point centre, double radius) const {
    const Flat::Box& box = occluder.Shape;
    const Point axes[2] = {box.U, box.V};
    const double halves[2] = {box.HalfU, box.HalfV};
    for (int axis = 0; axis < 2; ++axis)
        for (const double sign : {1.0, -1.0}) {
            const Point normal = axes[axis] * sign;
            const double limit = glm::dot(box.Centre, normal) + halves[axis];
            if (glm::dot(_shooter, normal) < limit - kSlack && glm::dot(centre, normal) - radius > limit + kSlack)
                return true;
        }
    const double distance = glm::length(centre - _shooter);
    const Point towards = (centre - _shooter) / distance;
    for (int i = 0; i < 4; ++i)
        if (glm::dot(box.Corner(i) - _shooter, towards) >= distance - radius - kSlack) return false;
    return true;
}

// Cutting [3, 5] out of [0, 10] leaves [0, 3] and [5, 10]. Pieces are pushed in order, so sorted
// arcs stay sorted, which the hull tests of the callers rely on. `arcs` must not be _cut itself,
// which is cleared first.
void RicochetBound::Subtract(Arc shadow, std::vector<Arc>& arcs) {
    std::vector<Arc>& kept = _cut;
    kept.clear();
    for (const Arc& arc : arcs) {
        if (shadow.Hi <= arc.Lo || shadow.Lo >= arc.Hi) {
            kept.push_back(arc);
            continue;
        }
        if (arc.Lo < shadow.Lo) kept.push_back({arc.Lo, shadow.Lo});
        if (shadow.Hi < arc.Hi) kept.push_back({shadow.Hi, arc.Hi});
    }
    arcs.swap(kept);
}

void RicochetBound::SubtractShadow(const Solid& occluder, double yaw, std::vector<Arc>& arcs) {
    if (arcs.empty() || occluder.ShadowArcs == 0) return;
    const double offset = Flat::Wrap(occluder.Yaw - yaw);
    // Directions repeat every full turn while the arcs are plain numbers: a shadow at 3.1 rad also
    // covers arcs near -3.18, and only the copy shifted by -2 pi reaches them.
    for (const double turn : {-kFullTurn, 0.0, kFullTurn}) {
        const double shift = offset + turn;
        // The arcs stay sorted: their hull runs from the first to the last.
        if (occluder.ShadowHull.Hi + shift <= arcs.front().Lo || occluder.ShadowHull.Lo + shift >= arcs.back().Hi)
            continue;
        for (int i = 0; i < occluder.ShadowArcs && !arcs.empty(); ++i)
            Subtract({occluder.Shadow[i].Lo + shift, occluder.Shadow[i].Hi + shift}, arcs);
        // The next pass reads front() and back(), which an empty vector does not have.
        if (arcs.empty()) return;
    }
}

/// Whether the occluder's shadow reaches into the arcs, which lie around `yaw`.
bool RicochetBound::Shades(const Solid& occluder, double yaw, const std::vector<Arc>& arcs) const {
    if (arcs.empty() || occluder.ShadowArcs == 0) return false;
    const double offset = Flat::Wrap(occluder.Yaw - yaw);
    for (const double turn : {-kFullTurn, 0.0, kFullTurn}) {
        const double shift = offset + turn;
        // Compares hulls only, so the holes at corners and the gaps between arcs count as shaded.
        // True may thus be returned where SubtractShadow would remove nothing.
        if (occluder.ShadowHull.Hi + shift > arcs.front().Lo && occluder.ShadowHull.Lo + shift < arcs.back().Hi)
            return true;
    }
    return false;
}

}  // namespace tank::game

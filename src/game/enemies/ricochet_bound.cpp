#include "game/enemies/ricochet_bound.h"

#include <algorithm>
#include <cmath>

#include "platform/core/vector_rules.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace tank::game {
namespace {

using Flat::Point;

constexpr double kSlack = RicochetBound::kSlack;
constexpr double kAngleSlack = RicochetBound::kAngleSlack;
constexpr double kRadius = RicochetPattern::kSweepRadius;
constexpr double kTwoPi = 2.0 * Flat::kPi;
// Faces reach this far past their corners, for rays the physics lets in right at a corner.
constexpr double kFaceStretch = 0.5 * kSlack;
// Nothing farther from the shooter can be reached by the ray and the sweep after it.
constexpr float kReach =
    RicochetPattern::kRayLength + RicochetPattern::kSweepLength + 4.0f * RicochetPattern::kSweepRadius + 1.0f;

double BoundingRadius(const ColliderShape& shape) {
    switch (shape.Type) {
        case ColliderShape::Kind::Box: return glm::length(glm::dvec3(shape.HalfExtents));
        case ColliderShape::Kind::Sphere: return shape.Radius;
        case ColliderShape::Kind::Capsule: return static_cast<double>(shape.Radius) + shape.HalfSegment;
    }
    return 0.0;
}

/// Distance from the shape's surface, in shape space; negative inside.
double SignedDistance(const ColliderShape& shape, glm::dvec3 local) {
    switch (shape.Type) {
        case ColliderShape::Kind::Box: {
            const glm::dvec3 q = glm::abs(local) - glm::dvec3(shape.HalfExtents);
            const double outside = glm::length(glm::max(q, glm::dvec3(0.0)));
            return outside > 0.0 ? outside : std::max({q.x, q.y, q.z});
        }
        case ColliderShape::Kind::Sphere: return glm::length(local) - shape.Radius;
        case ColliderShape::Kind::Capsule: {
            glm::dvec3 away = local;
            away[shape.Axis] -= std::clamp(local[shape.Axis], -double(shape.HalfSegment), double(shape.HalfSegment));
            return glm::length(away) - shape.Radius;
        }
    }
    return 0.0;
}

/// The box seen from above; the pose turns it about +y only.
Flat::Box FlatBox(const ColliderShape& shape, const ShapePose& pose) {
    const double w = pose.Rotation.w;
    const double y = pose.Rotation.y;
    const double norm = w * w + y * y;
    const double cosine = (w * w - y * y) / norm;
    const double sine = 2.0 * w * y / norm;
    Flat::Box box;
    box.Centre = {pose.Position.x, pose.Position.z};
    box.U = {cosine, -sine};  // the box's +x turned by the yaw
    box.V = {sine, cosine};  // its +z
    box.HalfU = shape.HalfExtents.x;
    box.HalfV = shape.HalfExtents.z;
    return box;
}

void BoundsOf(const Flat::Box& box, Point& min, Point& max) {
    min = max = box.Corner(0);
    for (int i = 1; i < 4; ++i) {
        min = glm::min(min, box.Corner(i));
        max = glm::max(max, box.Corner(i));
    }
}

bool Overlap(Point minA, Point maxA, Point minB, Point maxB, double grow = 0.0) {
    return minA.x - grow <= maxB.x && minB.x <= maxA.x + grow && minA.y - grow <= maxB.y && minB.y <= maxA.y + grow;
}

/// The rays from a point with yaws between two bounds less than a half turn apart, widened by kAngleSlack.
struct Wedge {
    Point Apex;
    Point Lo;  // a point along each bounding ray
    Point Hi;

    Wedge(Point apex, double lo, double hi)
        : Apex(apex),
          Lo(apex + Point(std::sin(lo - kAngleSlack), std::cos(lo - kAngleSlack))),
          Hi(apex + Point(std::sin(hi + kAngleSlack), std::cos(hi + kAngleSlack))) {}
    /// Whether some ray of the wedge passes within `radius` of `centre`.
    bool Meets(Point centre, double radius) const { return Flat::ConeMeetsDisc(Apex, Lo, Hi, centre, radius); }
};

/// Calls `each` with the parts of [lo, hi] (radians about some direction) brought into (-pi, pi].
template <class Each>
void ForEachWrapped(double lo, double hi, Each&& each) {
    if (hi - lo >= kTwoPi) {
        each(-Flat::kPi, Flat::kPi);
        return;
    }
    const double shift = Flat::Wrap(0.5 * (lo + hi)) - 0.5 * (lo + hi);
    lo += shift;
    hi += shift;
    if (lo < -Flat::kPi) {
        each(lo + kTwoPi, Flat::kPi);
        each(-Flat::kPi, hi);
    } else if (hi > Flat::kPi) {
        each(lo, Flat::kPi);
        each(-Flat::kPi, hi - kTwoPi);
    } else {
        each(lo, hi);
    }
}

}  // namespace

void RicochetBound::Reset(const RicochetQuery& query) {
    _origin = query.Origin;
    _base = query.Base;
    _shooter = {query.Origin.x, query.Origin.z};
    _baseYaw = Flat::Yaw({query.Base.x, query.Base.z});
    _bounded = true;
    _solids.clear();
    _targets.clear();
    _discs.clear();
    _faces.clear();
    _windows.clear();
    _windowCount = 0;
    _candidates.clear();
    for (auto& side : _open) side.fill(0);
}

void RicochetBound::OpenAll() {
    _bounded = false;
    for (auto& side : _open) side.fill(1);
}

void RicochetBound::Build(const RicochetQuery& query) {
    Reset(query);
    // A base too short to have a direction turns into rays without one, which meet nothing.
    if (Vec::IsZero(Vec::NormalizeOrZero(query.Base))) return;
    // Only flat rays stay in one plane.
    if (query.Base.y != 0.0f || !Gather(query)) {
        OpenAll();
        return;
    }
    for (const Disc& disc : _discs) OpenAround(disc);
    for (int face = 0; face < static_cast<int>(_faces.size()); ++face)
        for (int target = 0; target < static_cast<int>(_targets.size()); ++target) AddWindows(face, target);
    for (const Window& window : _windows) Trace(window);
    _windowCount = static_cast<int>(_windows.size());
}

bool RicochetBound::Gather(const RicochetQuery& query) {
    const LayerMask mask{query.ObstacleMask.Value | query.RicochetCheckMask.Value};
    if (_found.empty()) _found.resize(64);
    int count = 0;
    // A full buffer may have left colliders out: grow it until the answer fits.
    while ((count = Physics::OverlapSphere(_origin, kReach, mask, _found)) == static_cast<int>(_found.size()))
        _found.resize(_found.size() * 2);

    const double height = _origin.y;
    for (int i = 0; i < count; ++i) {
        const Collider& collider = *_found[i];
        const int layer = collider.GetGameObject().Layer();
        const bool obstacle = query.ObstacleMask.Contains(layer);
        const bool sweepable = query.RicochetCheckMask.Contains(layer);
        const bool target = sweepable && query.PlayerDetectionMask.Contains(layer);
        const ShapePose pose = collider.WorldPose();
        const ColliderShape shape = collider.Shape();
        const bool flat = shape.Type == ColliderShape::Kind::Box && pose.Rotation.x == 0.0f && pose.Rotation.z == 0.0f;
        const double rise = std::abs(height - double(pose.Position.y));
        const Point centre{pose.Position.x, pose.Position.z};

        if (target) {
            Target found;
            if (flat) {
                found.IsBox = true;
                found.Shape = FlatBox(shape, pose);
                found.Shape.HalfU += kRadius + kSlack;
                found.Shape.HalfV += kRadius + kSlack;
                found.Centre = centre;
                BoundsOf(found.Shape, found.Min, found.Max);
                // A flat sweep passes above or below it.
                if (rise <= shape.HalfExtents.y + kRadius + kSlack) _targets.push_back(found);
            } else {
                const double radius = BoundingRadius(shape);
                found.Centre = centre;
                found.Radius = radius + kRadius + kSlack;
                found.Min = centre - Point(found.Radius);
                found.Max = centre + Point(found.Radius);
                if (rise <= found.Radius) _targets.push_back(found);
            }
        }

        if (!flat) {
            if (!obstacle || rise > BoundingRadius(shape) + kSlack) continue;
            const double surface = SignedDistance(shape, glm::dvec3(pose.ToLocal(_origin)));
            if (std::abs(surface) <= kSlack) return false;
            // A ray starting inside a collider does not hit it.
            if (surface > kSlack) _discs.push_back({centre, BoundingRadius(shape) + kSlack});
            continue;
        }
        Solid solid;
        solid.Shape = FlatBox(shape, pose);
        const double halfHeight = shape.HalfExtents.y;
        if (obstacle && rise <= halfHeight + kSlack) {
            const double outside = solid.Shape.Outside(_shooter);
            if (std::abs(outside) <= kSlack) return false;
            // From inside its footprint the ray starts inside the box or passes over or under it.
            solid.Reflects = outside > kSlack;
            solid.Occludes = solid.Reflects && rise < halfHeight - kSlack;
        }
        solid.Blocks = sweepable && !target && rise < halfHeight - kSlack;
        if (!solid.Reflects && !solid.Blocks) continue;
        BoundsOf(solid.Shape, solid.Min, solid.Max);
        _solids.push_back(solid);
        if (!solid.Reflects) continue;
        const int owner = static_cast<int>(_solids.size()) - 1;
        for (int axis = 0; axis < 2; ++axis) {
            AddFace(owner, axis, 1.0);
            AddFace(owner, axis, -1.0);
        }
    }
    return true;
}

void RicochetBound::AddFace(int owner, int axis, double sign) {
    const Solid& solid = _solids[owner];
    const Flat::Box& box = solid.Shape;
    Face face;
    face.Owner = owner;
    face.Normal = (axis == 0 ? box.U : box.V) * sign;
    face.Tangent = axis == 0 ? box.V : box.U;
    face.HalfWidth = axis == 0 ? box.HalfV : box.HalfU;
    face.Centre = box.Centre + face.Normal * (axis == 0 ? box.HalfU : box.HalfV);
    face.Offset = glm::dot(_shooter - face.Centre, face.Normal);
    // A ray enters a box through a face whose plane has the shooter in front; the shooter lies outside
    // the box by more than kSlack, so a face it is level with loses the entry to another axis.
    if (face.Offset <= 0.0) return;
    face.Ends[0] = face.Centre - face.Tangent * (face.HalfWidth + kFaceStretch);
    face.Ends[1] = face.Centre + face.Tangent * (face.HalfWidth + kFaceStretch);
    face.Min = glm::min(_shooter, glm::min(face.Ends[0], face.Ends[1]));
    face.Max = glm::max(_shooter, glm::max(face.Ends[0], face.Ends[1]));
    face.Axis = axis;
    face.Sign = sign;
    _faces.push_back(face);
}

void RicochetBound::SpanFace(Face& face) {
    if (face.Spanned) return;
    face.Spanned = true;
    const Solid& solid = Sight(face.Owner);
    // The face's corners: on its side of the axis, both ways along the other.
    const int bit = face.Axis == 0 ? 1 : 2;
    const int first = face.Sign > 0.0 ? bit : 0;
    const int second = first | (3 ^ bit);
    face.Yaw = solid.Yaw;
    face.Span = {Flat::kPi, -Flat::kPi};
    for (const int corner : {first, second}) {
        // Stretching the face turns its end by at most this much.
        const double stretch =
            kFaceStretch / std::max(solid.CornerDistances[corner] - kFaceStretch, kSlack) + kAngleSlack;
        face.Span = {std::min(face.Span.Lo, solid.CornerAngles[corner] - stretch),
                     std::max(face.Span.Hi, solid.CornerAngles[corner] + stretch)};
    }
}

void RicochetBound::OpenAround(const Disc& disc) {
    const Point towards = disc.Centre - _shooter;
    const double distance = glm::length(towards);
    if (distance <= disc.Radius) {
        OpenAll();
        return;
    }
    const double yaw = Flat::Yaw(towards);
    const double half = std::asin(disc.Radius / distance) + kAngleSlack;
    _arcs.assign(1, {-half, half});
    const Point min = glm::min(_shooter, disc.Centre - Point(disc.Radius));
    const Point max = glm::max(_shooter, disc.Centre + Point(disc.Radius));
    for (int i = 0; i < static_cast<int>(_solids.size()) && !_arcs.empty(); ++i) {
        if (!_solids[i].Occludes || !Overlap(_solids[i].Min, _solids[i].Max, min, max)) continue;
        const Solid& solid = Sight(i);
        if (Shades(solid, yaw, _arcs) && Precedes(solid, disc.Centre, disc.Radius)) SubtractShadow(solid, yaw, _arcs);
    }
    const double offset = Flat::Wrap(yaw - _baseYaw);
    for (const Arc& arc : _arcs)
        ForEachWrapped(arc.Lo + offset, arc.Hi + offset, [&](double lo, double hi) {
            ForEachTurn({lo, hi}, [&](int index, bool right) { Open(index, right); });
        });
}

void RicochetBound::AddWindows(int faceIndex, int targetIndex) {
    Face& face = _faces[faceIndex];
    const Target& target = _targets[targetIndex];
    const auto side = [&](Point p) { return glm::dot(p - face.Centre, face.Normal); };
    const auto mirror = [&](Point p) { return p - 2.0 * side(p) * face.Normal; };
    const auto mirrorAxis = [&](Point v) { return v - 2.0 * glm::dot(v, face.Normal) * face.Normal; };

    // The bounced sweep moves away from the face's plane: a target wholly behind it is out of reach.
    // Past the plane the sweep continues the ray towards the target's mirror image.
    const double size =
        target.IsBox ? std::sqrt(target.Shape.HalfU * target.Shape.HalfU + target.Shape.HalfV * target.Shape.HalfV)
                     : target.Radius;
    if (side(target.Centre) + size < 0.0) return;
    const Point towards = mirror(target.Centre) - _shooter;
    const double distance = glm::length(towards);
    if (!Flat::ConeMeetsDisc(_shooter, face.Ends[0], face.Ends[1], _shooter + towards,
                             size + kSlack + kAngleSlack * distance))
        return;
    SpanFace(face);
    _arcs.clear();
    if (distance <= size + kSlack) {
        _arcs.push_back(face.Span);
    } else {
        const double imageYaw = Flat::Yaw(towards);
        const double half = std::asin(size / distance) + kAngleSlack;
        Arc image{-half, half};
        const double offset = Flat::Wrap(imageYaw - face.Yaw);
        const auto meets = [&](double turn) {
            return image.Lo + offset + turn < face.Span.Hi && image.Hi + offset + turn > face.Span.Lo;
        };
        if (!meets(-kTwoPi) && !meets(0.0) && !meets(kTwoPi)) return;
        if (target.IsBox) {
            // The box's own corners give a narrower window than the disc around it.
            Flat::Box mirrored = target.Shape;
            mirrored.Centre = mirror(target.Shape.Centre);
            mirrored.U = mirrorAxis(target.Shape.U);
            mirrored.V = mirrorAxis(target.Shape.V);
            if (mirrored.Outside(_shooter) > kSlack) {
                image = {Flat::kPi, -Flat::kPi};
                for (int i = 0; i < 4; ++i) {
                    const double angle = Flat::Wrap(Flat::Yaw(mirrored.Corner(i) - _shooter) - imageYaw);
                    image = {std::min(image.Lo, angle), std::max(image.Hi, angle)};
                }
                image = {image.Lo - kAngleSlack, image.Hi + kAngleSlack};
            }
        }
        for (const double turn : {-kTwoPi, 0.0, kTwoPi}) {
            const Arc both{std::max(face.Span.Lo, image.Lo + offset + turn),
                           std::min(face.Span.Hi, image.Hi + offset + turn)};
            if (both.Lo < both.Hi) _arcs.push_back(both);
        }
    }
    if (_arcs.empty()) return;

    // Turns in the shadow of an occluder the shooter sees in front of the face cannot bounce off it.
    const auto sizeOf = [](const Solid& solid) {
        return std::sqrt(solid.Shape.HalfU * solid.Shape.HalfU + solid.Shape.HalfV * solid.Shape.HalfV);
    };
    const Wedge window(_shooter, face.Yaw + _arcs.front().Lo, face.Yaw + _arcs.back().Hi);
    for (int i = 0; i < static_cast<int>(_solids.size()) && !_arcs.empty(); ++i) {
        const Solid& candidate = _solids[i];
        if (!candidate.Occludes || i == face.Owner || !Overlap(candidate.Min, candidate.Max, face.Min, face.Max) ||
            !window.Meets(candidate.Shape.Centre, sizeOf(candidate)))
            continue;
        const Solid& solid = Sight(i);
        if (Shades(solid, face.Yaw, _arcs) && Precedes(solid, face)) SubtractShadow(solid, face.Yaw, _arcs);
    }
    if (_arcs.empty()) return;
    // Occluders in the directions left may still be met before the face.
    const Wedge left(_shooter, face.Yaw + _arcs.front().Lo, face.Yaw + _arcs.back().Hi);
    const int occluders = static_cast<int>(_candidates.size());
    for (int i = 0; i < static_cast<int>(_solids.size()); ++i) {
        const Solid& candidate = _solids[i];
        if (candidate.Occludes && i != face.Owner && Overlap(candidate.Min, candidate.Max, face.Min, face.Max) &&
            left.Meets(candidate.Shape.Centre, sizeOf(candidate))) {
            Sight(i);
            _candidates.push_back(i);
        }
    }
    // Blockers that may stand between the face and the target (the sweep starts within two radii of the
    // face). Reflected in the face, the sweeps of the turns left are rays from the shooter in the same
    // directions: a blocker whose image they pass by is never met.
    const int blockers = static_cast<int>(_candidates.size());
    const double reach = 2.0 * kRadius + kSlack;
    const Point min = glm::min(glm::min(face.Ends[0], face.Ends[1]) - Point(reach), target.Min);
    const Point max = glm::max(glm::max(face.Ends[0], face.Ends[1]) + Point(reach), target.Max);
    for (int i = 0; i < static_cast<int>(_solids.size()); ++i) {
        const Solid& solid = _solids[i];
        if (!solid.Blocks || i == face.Owner || !Overlap(solid.Min, solid.Max, min, max, kRadius)) continue;
        const double size = sizeOf(solid) + kRadius;
        if (side(solid.Shape.Centre) + size >= 0.0 && left.Meets(mirror(solid.Shape.Centre), size))
            _candidates.push_back(i);
    }
    const double baseOffset = Flat::Wrap(face.Yaw - _baseYaw);
    const int end = static_cast<int>(_candidates.size());
    for (const Arc& arc : _arcs)
        ForEachWrapped(arc.Lo + baseOffset, arc.Hi + baseOffset, [&](double lo, double hi) {
            _windows.push_back({faceIndex, targetIndex, {lo, hi}, occluders, blockers, end});
        });
}

}  // namespace tank::game

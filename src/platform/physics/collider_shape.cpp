/*
 * Does the geometry of boxes, spheres and capsules in shape space, without Bullet: scaling,
 * closest points, ray and sphere sweeps, bounds and wireframes. Cast treats a moving sphere as a
 * ray against the shape grown by the sphere's radius; it rejects overlapping starts through
 * ClosestPoint, then picks one of the ray helpers. Those helpers need a unit direction, since
 * their results are distances along it, and RaySphere and RayCapsule use -1 for a miss.
 */
#include "platform/physics/collider_shape.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tank {
namespace {

constexpr int kCircleSegments = 16;

glm::vec3 AxisVector(int axis) {
    glm::vec3 v(0.0f);
    v[axis] = 1.0f;
    return v;
}

/// A circle of `radius` about `centre` in the plane spanned by axes u and v.
void Circle(glm::vec3 centre, glm::vec3 u, glm::vec3 v, float radius, float fromAngle, float toAngle,
            const std::function<void(glm::vec3, glm::vec3)>& line) {
    glm::vec3 previous = centre + radius * (std::cos(fromAngle) * u + std::sin(fromAngle) * v);
    for (int i = 1; i <= kCircleSegments; ++i) {
        // At i = 16 the angle is toAngle itself, so a full turn closes and a half arc ends on its
        // rim.
        const float angle = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / kCircleSegments;
        const glm::vec3 next = centre + radius * (std::cos(angle) * u + std::sin(angle) * v);
        line(previous, next);
        previous = next;
    }
}

/// Distance along the unit ray to the surface of a sphere, or -1 when it misses (or starts inside).
float RaySphere(glm::vec3 origin, glm::vec3 direction, glm::vec3 centre, float radius) {
    const glm::vec3 offset = origin - centre;
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - radius * radius;
    const float h = b * b - c;
    // With c at or below zero the origin is inside or on the sphere; with h below zero the line
    // passes it by.
    if (c <= 0.0f || h < 0.0f) return -1.0f;
    // The smaller root is the entry. From (-5, 0, 0) along +x at a unit sphere: b = -5, c = 24, h
    // = 1, so t = 5 - 1 = 4.
    const float t = -b - std::sqrt(h);
    return t >= 0.0f ? t : -1.0f;
}

/// Distance along the unit ray to the surface of the capsule around segment a-b, or -1.
float RayCapsule(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b, float radius) {
    const glm::vec3 axis = b - a;
    const glm::vec3 offset = origin - a;
    const float axisLength2 = glm::dot(axis, axis);
    const float along = glm::dot(axis, direction);
    const float start = glm::dot(axis, offset);
    // The quadratic for the endless cylinder around a-b is multiplied through by the squared axis
    // length, which avoids normalizing the axis. A segment of zero length gives qa = 0 and falls
    // through to the cap spheres.
    const float qa = axisLength2 - along * along;
    // Parallel to the segment, the ray can only meet the caps.
    if (qa > 1e-12f * axisLength2) {
        const float qb = axisLength2 * glm::dot(offset, direction) - start * along;
        const float qc = axisLength2 * glm::dot(offset, offset) - start * start - radius * radius * axisLength2;
        const float h = qb * qb - qa * qc;
        // The caps lie within the endless cylinder, so missing it means missing the whole capsule.
        if (h < 0.0f) return -1.0f;
        const float t = (-qb - std::sqrt(h)) / qa;
        const float y = start + t * along;
        // y is the position along the axis times its length, so 0 to axisLength2 spans the
        // straight part. An entry there with negative t lies behind the origin, and a convex shape
        // is not entered a second time.
        if (y > 0.0f && y < axisLength2) return t >= 0.0f ? t : -1.0f;
    }
    const float toA = RaySphere(origin, direction, a, radius);
    const float toB = RaySphere(origin, direction, b, radius);
    if (toA < 0.0f) return toB;
    if (toB < 0.0f) return toA;
    return std::min(toA, toB);
}

/// Slab test against the box of half size `half`: entry distance and the axis entered through, or false.
bool RayBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 half, float& entry, int& axis) {
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    axis = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these planes is either outside them for good or not limited by them;
        // skipping the division also avoids 0 / 0.
        if (direction[i] == 0.0f) {
            if (std::abs(origin[i]) > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - origin[i]) / direction[i];
        float t1 = (half[i] - origin[i]) / direction[i];
        // Travelling in the negative direction meets the positive plane first.
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > near) {
            near = t0;
            axis = i;
        }
        far = std::min(far, t1);
        if (near > far) return false;
    }
    entry = near;
    return far >= 0.0f;
}

}  // namespace

bool ColliderShape::Cast(glm::vec3 origin, glm::vec3 direction, float maxDistance, float inflate, float& distance,
                         glm::vec3& normal) const {
    const glm::vec3 nearest = ClosestPoint(origin);
    // Without inflation this rejects starts inside the shape, where ClosestPoint returns the
    // origin itself and the distance is 0.
    if (glm::dot(origin - nearest, origin - nearest) <= inflate * inflate) return false;
    float t = -1.0f;
    switch (Type) {
        case Kind::Sphere: t = RaySphere(origin, direction, glm::vec3(0.0f), Radius + inflate); break;
        case Kind::Capsule: {
            const glm::vec3 end = AxisVector(Axis) * HalfSegment;
            t = RayCapsule(origin, direction, -end, end, Radius + inflate);
            break;
        }
        case Kind::Box: {
            float entry = 0.0f;
            int axis = 0;
            if (!RayBox(origin, direction, HalfExtents + glm::vec3(inflate), entry, axis)) return false;
            // A negative entry means the start is in a corner of the inflated box but outside its
            // rounding. With half size 1 and inflate 0.5, (1.4, 1.4, 0) is inside 1.5 on each axis
            // yet about 0.57 from the box. From there a rounded part is all the sphere can meet
            // first.
            if (entry >= 0.0f) {
                // Entering through a face within the flat part of the rounded box: an exact face hit.
                const glm::vec3 p = origin + entry * direction;
                int outside = 0;
                for (int i = 0; i < 3; ++i)
                    if (i != axis && std::abs(p[i]) > HalfExtents[i]) ++outside;
                if (outside == 0) {
                    if (entry > maxDistance) return false;
                    distance = entry;
                    normal = glm::vec3(0.0f);
                    normal[axis] = p[axis] > 0.0f ? 1.0f : -1.0f;
                    return true;
                }
            }
            // A plain ray has no rounded parts to meet.
            if (inflate <= 0.0f) return false;
            // Near an edge or corner the inflated box is round: the capsules around its twelve edges.
            const glm::vec3 h = HalfExtents;
            for (int along = 0; along < 3; ++along) {
                const int u = (along + 1) % 3;
                const int v = (along + 2) % 3;
                for (int corner = 0; corner < 4; ++corner) {
                    // The two bits of corner pick the signs on the cross axes: along = 0, corner =
                    // 3 gives the edge at +y, +z running from -x to +x. The capsules' caps also
                    // cover the box's corners.
                    glm::vec3 a(0.0f);
                    a[u] = corner & 1 ? h[u] : -h[u];
                    a[v] = corner & 2 ? h[v] : -h[v];
                    glm::vec3 b = a;
                    a[along] = -h[along];
                    b[along] = h[along];
                    const float edge = RayCapsule(origin, direction, a, b, inflate);
                    if (edge >= 0.0f && (t < 0.0f || edge < t)) t = edge;
                }
            }
            break;
        }
    }
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    // The normal points away from the shape's core: its centre, its segment, or (for the rounded parts of
    // an inflated box) the box itself.
    const glm::vec3 p = origin + t * direction;
    glm::vec3 core(0.0f);
    if (Type == Kind::Capsule) core[Axis] = std::clamp(p[Axis], -HalfSegment, HalfSegment);
    else if (Type == Kind::Box) core = glm::clamp(p, -HalfExtents, HalfExtents);
    // The difference has length Radius + inflate, or inflate alone for a box, which is above zero
    // by this point.
    normal = glm::normalize(p - core);
    return true;
}

ColliderShape ColliderShape::Scaled(glm::vec3 scale) const {
    const glm::vec3 magnitude = glm::abs(scale);
    ColliderShape scaled = *this;
    // The centre takes the signed scale, so a mirrored object mirrors its offset, while sizes use
    // the magnitude and stay positive.
    scaled.Centre = Centre * scale;
    switch (Type) {
        case Kind::Box: scaled.HalfExtents = HalfExtents * magnitude; break;
        case Kind::Sphere: scaled.Radius = Radius * std::max({magnitude.x, magnitude.y, magnitude.z}); break;
        case Kind::Capsule: {
            // Radius 0.5 and half segment 0.5 along y, scaled by (2, 3, 1): across is 2, the
            // radius becomes 1, the half length 1 * 3 = 3 and the half segment 2. The max below
            // stops a flattened capsule at a sphere.
            const float across = std::max(magnitude[(Axis + 1) % 3], magnitude[(Axis + 2) % 3]);
            scaled.Radius = Radius * across;
            // The caps keep their round shape: only the straight part stretches along the axis.
            const float halfLength = std::max((HalfSegment + Radius) * magnitude[Axis], scaled.Radius);
            scaled.HalfSegment = halfLength - scaled.Radius;
            break;
        }
    }
    return scaled;
}

glm::vec3 ColliderShape::ClosestPoint(glm::vec3 point) const {
    switch (Type) {
        case Kind::Box: return glm::clamp(point, -HalfExtents, HalfExtents);
        case Kind::Sphere: {
            const float distance = glm::length(point);
            // The comparison also keeps a point at the centre, with distance 0, away from the
            // division.
            return distance <= Radius ? point : point * (Radius / distance);
        }
        case Kind::Capsule: {
            glm::vec3 onSegment(0.0f);
            onSegment[Axis] = std::clamp(point[Axis], -HalfSegment, HalfSegment);
            const glm::vec3 away = point - onSegment;
            const float distance = glm::length(away);
            return distance <= Radius ? point : onSegment + away * (Radius / distance);
        }
    }
    return point;
}

glm::vec3 ColliderShape::BoundsHalfSize() const {
    switch (Type) {
        case Kind::Box: return HalfExtents;
        case Kind::Sphere: return glm::vec3(Radius);
        // Radius 0.5 and half segment 0.5 along y give (0.5, 1, 0.5).
        case Kind::Capsule: return glm::vec3(Radius) + HalfSegment * AxisVector(Axis);
    }
    return glm::vec3(0.0f);
}

void ColliderShape::Outline(const std::function<void(glm::vec3, glm::vec3)>& line) const {
    const float pi = glm::pi<float>();
    switch (Type) {
        case Kind::Box: {
            const glm::vec3 h = HalfExtents;
            // Bits 0, 1 and 2 of i choose the sign on x, y and z: corner 5 is (+x, -y, +z).
            // Drawing just from the corner whose bit is clear emits each of the twelve edges once.
            auto corner = [h](int i) { return glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z); };
            // Each edge joins two corners that differ in one bit.
            for (int i = 0; i < 8; ++i)
                for (int bit = 1; bit < 8; bit <<= 1)
                    if (!(i & bit)) line(corner(i), corner(i | bit));
            break;
        }
        case Kind::Sphere:
            Circle({}, {1, 0, 0}, {0, 1, 0}, Radius, 0.0f, 2.0f * pi, line);
            Circle({}, {0, 1, 0}, {0, 0, 1}, Radius, 0.0f, 2.0f * pi, line);
            Circle({}, {0, 0, 1}, {1, 0, 0}, Radius, 0.0f, 2.0f * pi, line);
            break;
        case Kind::Capsule: {
            const glm::vec3 along = AxisVector(Axis);
            const glm::vec3 u = AxisVector((Axis + 1) % 3);
            const glm::vec3 v = AxisVector((Axis + 2) % 3);
            const glm::vec3 top = along * HalfSegment;
            Circle(top, u, v, Radius, 0.0f, 2.0f * pi, line);
            Circle(-top, u, v, Radius, 0.0f, 2.0f * pi, line);
            for (const glm::vec3 side : {u, v}) {
                line(top + side * Radius, -top + side * Radius);
                line(top - side * Radius, -top - side * Radius);
                // Angles 0 to pi have a positive sine and bulge along the axis, closing the top;
                // pi to 2 pi bulge the other way for the bottom.
                Circle(top, side, along, Radius, 0.0f, pi, line);
                Circle(-top, side, along, Radius, pi, 2.0f * pi, line);
            }
            break;
        }
    }
}

}  // namespace tank

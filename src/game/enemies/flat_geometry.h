#pragma once
// Ground-plane geometry in double precision, as the ricochet bound sees a level from above: points are
// (x, z), yaw angles are radians from +z towards +x, boxes are turned about +y only.
#include <glm/ext/vector_double2.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tank::game::Flat {

/// A point or direction in the ground plane: (world x, world z).
using Point = glm::dvec2;

inline constexpr double kPi = 3.14159265358979323846;

/// Yaw of a ground direction, radians: 0 along +z, positive towards +x.
inline double Yaw(Point v) { return std::atan2(v.x, v.y); }

/// `angle` wrapped into (-pi, pi], radians.
inline double Wrap(double angle) {
    // Most callers wrap sums and differences of wrapped angles: one turn either way mends those.
    if (angle > kPi) angle -= 2.0 * kPi;
    if (angle <= -kPi) angle += 2.0 * kPi;
    if (angle > kPi || angle <= -kPi) {
        angle = std::remainder(angle, 2.0 * kPi);
        if (angle <= -kPi) angle += 2.0 * kPi;
    }
    return angle;
}

/// A box turned about +y seen from above: its centre, unit axes (its local x and z) and half sizes.
struct Box {
    Point Centre{0.0};
    Point U{1.0, 0.0};
    Point V{0.0, 1.0};
    double HalfU = 0.0;
    double HalfV = 0.0;

    Point ToLocal(Point p) const {
        const Point offset = p - Centre;
        return {glm::dot(offset, U), glm::dot(offset, V)};
    }
    /// Corner i of the box grown by `grow` on both axes: bit 0 picks +U, bit 1 picks +V.
    Point Corner(int i, double grow = 0.0) const {
        return Centre + U * ((i & 1 ? 1.0 : -1.0) * (HalfU + grow)) + V * ((i & 2 ? 1.0 : -1.0) * (HalfV + grow));
    }
    /// How far p lies outside the box along its worse axis; negative inside (the depth of the shallower axis).
    double Outside(Point p) const {
        const Point local = ToLocal(p);
        return std::max(std::abs(local.x) - HalfU, std::abs(local.y) - HalfV);
    }
    /// Euclidean distance from p to the box; 0 inside.
    double Distance(Point p) const {
        const Point local = ToLocal(p);
        return glm::length(glm::max(glm::abs(local) - Point(HalfU, HalfV), Point(0.0)));
    }
};

/// Where a ray enters a box: distance along the unit direction, the local axis it crosses (0 for U, 1 for V)
/// and the entry point in the box's local coordinates.
struct BoxEntry {
    double Distance = 0.0;
    int Axis = 0;
    Point Local{0.0};
};

/// Cross product of two ground vectors; its sign tells on which side of a the vector b lies.
inline double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

/// Whether some ray from `apex` through the segment a-b passes within `radius` of `centre`.
bool ConeMeetsDisc(Point apex, Point a, Point b, Point centre, double radius);
/// Entry of the ray into the box grown by (growU, growV); false when it misses or starts inside.
bool EnterBox(const Box& box, Point origin, Point direction, double growU, double growV, BoxEntry& entry);
/// Entry of the ray into the disc; false when it misses or starts inside.
bool EnterDisc(Point centre, double radius, Point origin, Point direction, double& distance);
/// Entry of the ray into the points within `radius` of the box; false when it misses or starts inside.
bool EnterRoundedBox(const Box& box, double radius, Point origin, Point direction, double& distance);
/// Entry of the ray through a face of the box at least `clearance` from its corners; false otherwise.
bool EnterClearOfCorners(const Box& box, double clearance, Point origin, Point direction, double& distance);

}  // namespace tank::game::Flat

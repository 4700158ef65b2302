/*
 * Answers where a ray first enters a box, a disc or a box with rounded corners, and whether a cone
 * of rays can touch a disc. The box and disc tests are the building blocks of the rounded and
 * corner-avoiding ones. Distances are true lengths only for unit directions, which the disc test
 * also relies on, and outputs are meaningful only when the result is true.
 */
#include "game/enemies/flat_geometry.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tank::game::Flat {

bool EnterBox(const Box& box, Point origin, Point direction, double growU, double growV, BoxEntry& entry) {
    const Point local = box.ToLocal(origin);
    const Point along{glm::dot(direction, box.U), glm::dot(direction, box.V)};
    const double half[2] = {box.HalfU + growU, box.HalfV + growV};
    double near = -std::numeric_limits<double>::infinity();
    double far = std::numeric_limits<double>::infinity();
    int axis = 0;
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to this pair of faces never crosses them: it either runs between them or
        // misses the box. Handling it here also avoids dividing by zero.
        if (along[i] == 0.0) {
            if (std::abs(local[i]) > half[i]) return false;
            continue;
        }
        double t0 = (-half[i] - local[i]) / along[i];
        double t1 = (half[i] - local[i]) / along[i];
        if (t0 > t1) std::swap(t0, t1);
        // The ray is inside once it has passed the later of the two near faces. From local (-5, 0)
        // along +U into half sizes 2 and 1, near is 3 and far is 7. On an exact corner hit the tie
        // stays with U.
        if (t0 > near) {
            near = t0;
            axis = i;
        }
        far = std::min(far, t1);
    }
    if (near > far || near < 0.0) return false;
    entry.Distance = near;
    entry.Axis = axis;
    entry.Local = local + along * near;
    return true;
}

bool ConeMeetsDisc(Point apex, Point a, Point b, Point centre, double radius) {
    const Point c = centre - apex;
    if (glm::dot(c, c) <= radius * radius) return true;
    const Point u = a - apex;
    const Point v = b - apex;
    // Only products with this sign are compared below, so a and b may come in either order.
    const double turn = Cross(u, v);
    // The apex in line with the segment: a cone without width, counted as meeting anything.
    if (turn == 0.0) return true;
    // Within both edges of a wedge narrower than a half turn.
    if (turn * Cross(u, c) >= 0.0 && turn * Cross(c, v) >= 0.0) return true;
    // Otherwise the disc must reach over one of the cone's two edges.
    const auto nearEdge = [&](Point edge) {
        // Compares the distance to the edge's line with the radius without dividing: edge (0, 2),
        // c (1, 5) and radius 1 give 2 <= 2, a touch. The dot product rules out discs behind the
        // apex.
        return glm::dot(c, edge) > 0.0 && std::abs(Cross(edge, c)) <= radius * glm::length(edge);
    };
    return nearEdge(u) || nearEdge(v);
}

bool EnterDisc(Point centre, double radius, Point origin, Point direction, double& distance) {
    const Point offset = origin - centre;
    const double b = glm::dot(offset, direction);
    const double c = glm::dot(offset, offset) - radius * radius;
    if (c <= 0.0) return false;
    // Solves t * t + 2bt + c = 0 and takes the smaller root. From (0, -5) along (0, 1) to a unit
    // disc at the origin, b is -5, c is 24 and h is 1, so the distance is 4.
    const double h = b * b - c;
    if (h < 0.0 || b >= 0.0) return false;
    distance = -b - std::sqrt(h);
    return true;
}

bool EnterRoundedBox(const Box& box, double radius, Point origin, Point direction, double& distance) {
    // Has to come first: an origin inside one part of the union would fail that part's test, yet
    // could still report an entry into another.
    if (box.Distance(origin) <= radius) return false;
    // The rounded box is the union of the box stretched along each axis and discs at its corners.
    double best = std::numeric_limits<double>::infinity();
    BoxEntry entry;
    if (EnterBox(box, origin, direction, radius, 0.0, entry)) best = entry.Distance;
    if (EnterBox(box, origin, direction, 0.0, radius, entry)) best = std::min(best, entry.Distance);
    for (int i = 0; i < 4; ++i) {
        double t = 0.0;
        if (EnterDisc(box.Corner(i), radius, origin, direction, t)) best = std::min(best, t);
    }
    if (best == std::numeric_limits<double>::infinity()) return false;
    distance = best;
    return true;
}

bool EnterClearOfCorners(const Box& box, double clearance, Point origin, Point direction, double& distance) {
    BoxEntry entry;
    if (!EnterBox(box, origin, direction, 0.0, 0.0, entry)) return false;
    // The crossed axis is fixed at the face, so the other coordinate tells how far along it the
    // ray lands. With a half size of 1 and a clearance of 0.2, up to 0.8 from the middle passes.
    const int other = 1 - entry.Axis;
    const double half = other == 0 ? box.HalfU : box.HalfV;
    if (std::abs(entry.Local[other]) > half - clearance) return false;
    distance = entry.Distance;
    return true;
}

}  // namespace tank::game::Flat

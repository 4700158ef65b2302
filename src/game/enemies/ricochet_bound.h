#pragma once
// Which turns of a one-bounce shot search can possibly succeed, worked out from the level seen from above.
//
// A turn's ray is flat, so it bounces off the side of a box turned about +y with a flat normal and its sweep
// stays at the ray's height. Reflected in the face it bounces off, the sweep continues the ray in a straight
// line: it can only meet a target if the ray points at the target's mirror image. So the turns that can
// succeed lie in windows, one per (face, target) pair: the face's angular span from the shooter cut down to
// the directions of the target's mirror image, less the shadows of boxes that stand in front of the face.
// Inside a window each turn is then traced in the plane (ray to the face, bounce, sweep to the target) and
// is ruled out when a box is surely met first. Anything the plane cannot vouch for stays open: colliders that
// are not boxes turned about +y, and a shooter touching an obstacle (then every turn stays open).
//
// Every test errs towards open, with margins (kSlack, kAngleSlack) far above the rounding of the physics
// queries, so a turn that is ruled out would have failed its physics queries too.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/enemies/flat_geometry.h"
#include "game/enemies/ricochet_query.h"

namespace tank::game {

class RicochetBound {
public:
    /// Margin on lengths, metres: shapes grow or shrink by it, distances must differ by it.
    static constexpr double kSlack = 5e-3;
    /// Margin on angles, radians.
    static constexpr double kAngleSlack = 1e-4;

    /// Bounds the turns of `query` against the colliders the physics world holds now.
    void Build(const RicochetQuery& query);
    /// Whether turn `index` (into RicochetPattern's turns) to the right (`right`) or left may succeed.
    bool IsOpen(int index, bool right) const { return _open[right ? 0 : 1][index] != 0; }
    /// False when the level could not be bounded and every turn is open.
    bool Bounded() const { return _bounded; }
    /// Windows the last Build traced turn by turn.
    int Windows() const { return _windowCount; }

private:
    /// An angular range, radians, relative to some direction.
    struct Arc {
        double Lo = 0.0;
        double Hi = 0.0;
    };
    /// A box turned about +y that the shot's plane cuts.
    struct Solid {
        Flat::Box Shape;
        Flat::Point Min{0.0};  // bounds, for quick rejection
        Flat::Point Max{0.0};
        bool Reflects = false;  // an obstacle the first ray can bounce on
        bool Occludes = false;  // ... and one the first ray surely hits wherever it passes through
        bool Blocks = false;  // a non-target the sweep surely hits wherever it passes through
        // Seen from the shooter (worked out for reflecting solids when first needed): the yaw of the
        // centre, and of the corners around it.
        bool Seen = false;
        double Yaw = 0.0;
        std::array<double, 4> CornerAngles{};
        std::array<double, 4> CornerDistances{};
        // Where its corners lie as turn offsets (relative to the base direction): around Middle by Half.
        double Middle = 0.0;
        double Half = 0.0;
        // The shadow it casts (occluders), as arcs around Yaw, and their hull.
        int ShadowArcs = 0;
        std::array<Arc, 3> Shadow{};
        Arc ShadowHull;
    };
    /// Where a sweep succeeds: a box grown by the sweep radius, or a disc around a bounding sphere.
    struct Target {
        bool IsBox = false;
        Flat::Box Shape;  // grown by the sweep radius and kSlack
        Flat::Point Centre{0.0};
        double Radius = 0.0;
        Flat::Point Min{0.0};
        Flat::Point Max{0.0};
    };
    /// A side face of a reflecting solid that faces the shooter.
    struct Face {
        int Owner = 0;
        int Axis = 0;  // of its solid: 0 for U, 1 for V
        double Sign = 1.0;
        Flat::Point Normal{0.0};  // outwards
        Flat::Point Tangent{0.0};
        Flat::Point Centre{0.0};
        double HalfWidth = 0.0;
        double Offset = 0.0;  // the shooter's distance in front of the face's plane
        Flat::Point Ends[2];  // the face's ends, a little beyond the corners
        bool Spanned = false;  // Yaw and Span worked out
        double Yaw = 0.0;  // of its solid's centre from the shooter; its span is Span around it
        Arc Span;
        Flat::Point Min{0.0};  // bounds of the shooter and the face
        Flat::Point Max{0.0};
    };
    /// Turns that may succeed by bouncing off one face onto one target, with what may block them.
    struct Window {
        int FaceIndex = 0;
        int TargetIndex = 0;
        Arc Offsets;  // relative to the base direction
        int Occluders = 0;  // [Occluders, Blockers) and [Blockers, End) index into _candidates
        int Blockers = 0;
        int End = 0;
    };

    /// An obstacle of another shape: the turns that may hit it first stay open.
    struct Disc {
        Flat::Point Centre{0.0};
        double Radius = 0.0;
    };

    void Reset(const RicochetQuery& query);
    bool Gather(const RicochetQuery& query);
    void OpenAround(const Disc& disc);
    Solid& Sight(int index);
    void CastShadow(Solid& solid) const;
    void AddFace(int owner, int axis, double sign);
    void SpanFace(Face& face);
    void AddWindows(int faceIndex, int targetIndex);
    bool Precedes(const Solid& occluder, const Face& face) const;
    bool Precedes(const Solid& occluder, Flat::Point centre, double radius) const;
    void Subtract(Arc shadow, std::vector<Arc>& arcs);
    void SubtractShadow(const Solid& occluder, double yaw, std::vector<Arc>& arcs);
    bool Shades(const Solid& occluder, double yaw, const std::vector<Arc>& arcs) const;
    void Trace(const Window& window);
    bool RulesOut(const Window& window, double offset, Flat::Point direction, int& lastOccluder,
                  int& lastBlocker) const;
    void OpenAll();
    void Open(int index, bool right) { _open[right ? 0 : 1][index] = 1; }
    template <class Visit>
    void ForEachTurn(Arc offsets, Visit&& visit) const;

    glm::vec3 _origin{0.0f};
    glm::vec3 _base{0.0f};
    Flat::Point _shooter{0.0};
    double _baseYaw = 0.0;
    bool _bounded = true;
    int _windowCount = 0;

    // Scratch reused from one Build to the next by every bound (one Build runs at a time and nothing reads it
    // afterwards), so that warm searches allocate nothing, however many enemies search.
    static inline std::vector<Collider*> _found;
    static inline std::vector<Solid> _solids;
    static inline std::vector<Target> _targets;
    static inline std::vector<Disc> _discs;
    static inline std::vector<Face> _faces;
    static inline std::vector<Window> _windows;
    static inline std::vector<int> _candidates;
    static inline std::vector<Arc> _arcs;
    static inline std::vector<Arc> _cut;
    std::array<std::array<uint8_t, RicochetPattern::kCount>, 2> _open{};
};

template <class Visit>
void RicochetBound::ForEachTurn(Arc offsets, Visit&& visit) const {
    const std::span<const double> radians = RicochetPattern::Radians();
    const auto from = [&](double value) {
        return static_cast<int>(std::lower_bound(radians.begin(), radians.end(), value) - radians.begin());
    };
    const auto to = [&](double value) {
        return static_cast<int>(std::upper_bound(radians.begin(), radians.end(), value) - radians.begin());
    };
    if (offsets.Hi >= 0.0)
        for (int i = from(std::max(offsets.Lo, 0.0)), end = to(offsets.Hi); i < end; ++i) visit(i, true);
    // Turn 0 is the same direction both ways; it is kept as the right turn.
    if (offsets.Lo <= 0.0)
        for (int i = from(std::max(-offsets.Hi, 0.0)), end = to(-offsets.Lo); i < end; ++i) visit(i, i == 0);
}

}  // namespace tank::game

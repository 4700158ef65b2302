#include "game/content/tank_icons.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

namespace tank::game {
namespace {

// Parts are signed distances (pixels, negative inside) so that each can be ringed by a clear gap; 4 pixels of the
// 128-pixel cell stay about a pixel and a half wide at 48 pixels.
constexpr float kGap = 4.0f;
constexpr float kMiddle = kTankIconCell * 0.5f;

// The shapes work on plain floats: glm's operators cost a call each in debug builds, and the atlas is drawn at
// start-up in those too.
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return Length(p.x - centre.x, p.y - centre.y) - radius; }

/// A box centred on (x, y) from the centre's view, of the given half sizes, corners rounded by radius.
float CentredBox(float x, float y, float halfWidth, float halfHeight, float radius) {
    const float qx = std::abs(x) - halfWidth + radius, qy = std::abs(y) - halfHeight + radius;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Box(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius = 0.0f) {
    return CentredBox(p.x - (min.x + max.x) * 0.5f, p.y - (min.y + max.y) * 0.5f, (max.x - min.x) * 0.5f,
                      (max.y - min.y) * 0.5f, radius);
}

/// A straight bar of halfWidth either side of the line from a to b, square at both ends.
float Bar(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const float length = Length(b.x - a.x, b.y - a.y);
    const float alongX = (b.x - a.x) / length, alongY = (b.y - a.y) / length;
    const float x = p.x - (a.x + b.x) * 0.5f, y = p.y - (a.y + b.y) * 0.5f;
    return CentredBox(x * alongX + y * alongY, y * alongX - x * alongY, length * 0.5f, halfWidth, 0.0f);
}

/// Any simple polygon: distance to the nearest edge, negative when an even-odd crossing count says inside.
float Polygon(glm::vec2 p, std::span<const glm::vec2> corners) {
    float nearest = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const float ax = corners[j].x, ay = corners[j].y, edgeX = corners[i].x - ax, edgeY = corners[i].y - ay;
        const float t =
            std::clamp(((p.x - ax) * edgeX + (p.y - ay) * edgeY) / (edgeX * edgeX + edgeY * edgeY), 0.0f, 1.0f);
        nearest = std::min(nearest, Length(p.x - ax - edgeX * t, p.y - ay - edgeY * t));
        if ((ay > p.y) != (corners[i].y > p.y) && p.x < ax + (p.y - ay) / edgeY * edgeX) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

glm::vec2 OnCircle(glm::vec2 centre, float radius, float degrees) {
    const float radians = glm::radians(degrees);
    return centre + radius * glm::vec2(std::cos(radians), std::sin(radians));
}

/// A band of halfWidth around the circle of the given radius, from angle `from` to `to` (degrees, clockwise
/// on screen from the right), with round ends.
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth, float from, float to) {
    const float x = p.x - centre.x, y = p.y - centre.y;
    float angle = glm::degrees(std::atan2(y, x));
    while (angle < from) angle += 360.0f;
    if (angle <= to) return std::abs(Length(x, y) - radius) - halfWidth;
    return std::min(Circle(p, OnCircle(centre, radius, from), halfWidth),
                    Circle(p, OnCircle(centre, radius, to), halfWidth));
}

struct Layer {
    float Distance;
    /// Clear layers punch marks through everything beneath them, with no gap.
    bool Fill = true;
};

/// Whether a point is covered, and how far it may move with the answer staying the same.
struct Sample {
    bool Inside = false;
    float Margin = 0.0f;
};

/// Resolves the layers from the top down: inside one is its paint, within kGap outside a filled one is cut clear
/// so that it stands apart from what lies beneath, anything further falls through.
Sample Stack(std::initializer_list<Layer> topFirst) {
    float margin = 1e9f;
    for (const Layer& layer : topFirst) {
        margin = std::min(margin, std::abs(layer.Distance));
        if (layer.Distance <= 0.0f) return {layer.Fill, margin};
        if (layer.Fill) {
            margin = std::min(margin, std::abs(layer.Distance - kGap));
            if (layer.Distance < kGap) return {false, margin};
        }
    }
    return {false, margin};
}

struct Body {
    /// Half the width over both tracks, and each track's width, pixels.
    float HalfWidth = 42.0f;
    float TrackWidth = 18.0f;
    float Top = 30.0f;
    float Bottom = 116.0f;
};

float Tracks(glm::vec2 p, const Body& body) {
    const float fromMiddle = std::abs(p.x - kMiddle);
    const float track = Box(glm::vec2(fromMiddle, p.y), {body.HalfWidth - body.TrackWidth, body.Top},
                            {body.HalfWidth, body.Bottom}, 5.0f);
    // Treads: notches across the outer part of each track.
    const float period = 14.0f;
    const float phase = std::abs(std::fmod(p.y - body.Top, period) - period * 0.5f) - 1.75f;
    const float notch = std::max(phase, body.HalfWidth - body.TrackWidth * 0.4f - fromMiddle);
    return std::max(track, -notch);
}

float Hull(glm::vec2 p, const Body& body) {
    // Two pixels clear of the tracks, so its gap trims only their inner edges.
    const float halfWidth = body.HalfWidth - body.TrackWidth - 2.0f;
    return Box(p, {kMiddle - halfWidth, body.Top + 6.0f}, {kMiddle + halfWidth, body.Bottom - 4.0f}, 6.0f);
}

/// A barrel from the turret's centre to tip, with a wider muzzle brake at the tip.
float Barrel(glm::vec2 p, glm::vec2 from, glm::vec2 tip, float halfWidth) {
    const float length = glm::distance(from, tip);
    return std::min(Bar(p, from, tip, halfWidth), Bar(p, glm::mix(tip, from, 12.0f / length), tip, halfWidth + 2.5f));
}

Sample PlainTank(glm::vec2 p) {
    const Body body;
    const glm::vec2 turret(kMiddle, 76.0f);
    return Stack(
        {{Barrel(p, turret, {kMiddle, 8.0f}, 5.0f)}, {Circle(p, turret, 20.0f)}, {Hull(p, body)}, {Tracks(p, body)}});
}

Sample AggressiveTank(glm::vec2 p) {
    const Body body{.Top = 40.0f, .Bottom = 120.0f};
    const glm::vec2 turret(kMiddle, 82.0f);
    // A toothed ram blade across the whole front, the barrel lying in the middle notch.
    static constexpr glm::vec2 blade[] = {{20, 38}, {20, 26}, {31, 8}, {42, 26},  {53, 8},  {64, 26},
                                          {75, 8},  {86, 26}, {97, 8}, {108, 26}, {108, 38}};
    return Stack({{Barrel(p, turret, {kMiddle, 14.0f}, 5.0f)},
                  {Circle(p, turret, 20.0f)},
                  {Polygon(p, blade)},
                  {Hull(p, body)},
                  {Tracks(p, body)}});
}

Sample BallisticTank(glm::vec2 p) {
    const Body body{.Top = 34.0f};
    const glm::vec2 turret(kMiddle, 80.0f);
    // A target mark: ring and bull's eye cut into a broad turret; the stubby mortar stands in front of it.
    const float target = std::abs(Circle(p, turret, 10.5f)) - 2.5f;
    const float mortar = std::min(Box(p, {kMiddle - 13.0f, 22.0f}, {kMiddle + 13.0f, 52.0f}, 3.0f),
                                  Box(p, {kMiddle - 17.0f, 14.0f}, {kMiddle + 17.0f, 26.0f}, 3.0f));
    return Stack({{target, false}, {mortar}, {Circle(p, turret, 26.0f)}, {Hull(p, body)}, {Tracks(p, body)}});
}

Sample BossTank(glm::vec2 p) {
    const Body body{.HalfWidth = 54.0f, .TrackWidth = 22.0f, .Top = 24.0f, .Bottom = 124.0f};
    const glm::vec2 turret(kMiddle, 84.0f);
    static const auto star = [turret] {
        std::array<glm::vec2, 10> corners;
        for (int corner = 0; corner < 10; ++corner)
            corners[corner] = OnCircle(turret, corner % 2 ? 7.0f : 16.0f, -90.0f + 36.0f * corner);
        return corners;
    }();
    const float barrels = std::min(Barrel(p, turret - glm::vec2(8, 0), {kMiddle - 8.0f, 6.0f}, 4.5f),
                                   Barrel(p, turret + glm::vec2(8, 0), {kMiddle + 8.0f, 6.0f}, 4.5f));
    // A star cut into a big square turret.
    return Stack({{Polygon(p, star), false},
                  {Box(p, {kMiddle - 26, 60}, {kMiddle + 26, 108}, 10.0f)},
                  {barrels},
                  {Hull(p, body)},
                  {Tracks(p, body)}});
}

Sample ThreeBulletsTank(glm::vec2 p) {
    const Body body{.Top = 36.0f};
    const glm::vec2 turret(kMiddle, 80.0f);
    static const glm::vec2 tips[] = {OnCircle(turret, 66.0f, -120.0f), OnCircle(turret, 66.0f, -90.0f),
                                     OnCircle(turret, 66.0f, -60.0f)};
    float barrels = 1e9f;
    for (const glm::vec2 tip : tips) barrels = std::min(barrels, Barrel(p, turret, tip, 4.5f));
    return Stack({{Circle(p, turret, 20.0f)}, {barrels}, {Hull(p, body)}, {Tracks(p, body)}});
}

Sample RandomTank(glm::vec2 p) {
    const Body body;
    const glm::vec2 turret(kMiddle, 82.0f);
    // A question mark cut into a broad turret, which lies over the barrel's root to keep the mark whole.
    const glm::vec2 curl(kMiddle, 73.0f);
    const float mark = std::min({Arc(p, curl, 10.0f, 3.5f, 160.0f, 450.0f),
                                 Bar(p, {kMiddle, 82.0f}, {kMiddle, 91.0f}, 3.5f), Circle(p, {kMiddle, 100.0f}, 4.0f)});
    return Stack({{mark, false},
                  {Circle(p, turret, 28.0f)},
                  {Barrel(p, turret, {kMiddle, 8.0f}, 5.0f)},
                  {Hull(p, body)},
                  {Tracks(p, body)}});
}

Sample SampleIcon(TankIcon icon, glm::vec2 p) {
    switch (icon) {
        case TankIcon::Plain: return PlainTank(p);
        case TankIcon::Aggressive: return AggressiveTank(p);
        case TankIcon::Ballistic: return BallisticTank(p);
        case TankIcon::Boss: return BossTank(p);
        case TankIcon::ThreeBullets: return ThreeBulletsTank(p);
        case TankIcon::Random: return RandomTank(p);
    }
    return {};
}

}  // namespace

void DrawTankIcon(TankIcon icon, int samples, std::span<float> coverage) {
    // Blocks whose centre lies far from every edge are filled in one go; only the pixels along edges are
    // sampled samples² times, which keeps the atlas quick to draw even in debug builds.
    constexpr int kBlock = 8;
    const float blockReach = kBlock * 0.7072f, pixelReach = 0.7072f;
    for (int blockY = 0; blockY < kTankIconCell; blockY += kBlock)
        for (int blockX = 0; blockX < kTankIconCell; blockX += kBlock) {
            const Sample block = SampleIcon(icon, glm::vec2(blockX, blockY) + kBlock * 0.5f);
            for (int y = blockY; y < blockY + kBlock; ++y)
                for (int x = blockX; x < blockX + kBlock; ++x) {
                    float& pixel = coverage[static_cast<size_t>(y) * kTankIconCell + x];
                    if (block.Margin > blockReach) {
                        pixel = block.Inside ? 1.0f : 0.0f;
                        continue;
                    }
                    const Sample centre = SampleIcon(icon, glm::vec2(x, y) + 0.5f);
                    if (centre.Margin > pixelReach) {
                        pixel = centre.Inside ? 1.0f : 0.0f;
                        continue;
                    }
                    int covered = 0;
                    for (int sy = 0; sy < samples; ++sy)
                        for (int sx = 0; sx < samples; ++sx)
                            covered += SampleIcon(icon, glm::vec2(x + (sx + 0.5f) / samples, y + (sy + 0.5f) / samples))
                                           .Inside;
                    pixel = static_cast<float>(covered) / (samples * samples);
                }
        }
}

}  // namespace tank::game

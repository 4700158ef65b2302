#include "platform/render/primitive_mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <cassert>
#include <cmath>

namespace tank {
namespace {

constexpr int kSegments = 32;  // around the y axis
constexpr int kArcRings = 8;  // per quarter circle of a sphere or capsule end

/// A point of a profile turned about the y axis: distance from the axis, height, and the outward normal
/// in the (radial, y) plane.
struct ProfilePoint {
    float Radius;
    float Y;
    float NormalRadial;
    float NormalY;
};

class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& mesh) : _mesh(mesh) {}

    void BeginSubmesh() { _mesh.Submeshes.push_back({static_cast<uint32_t>(_mesh.Indices.size()), 0}); }
    void EndSubmesh() {
        _mesh.Submeshes.back().IndexCount =
            static_cast<uint32_t>(_mesh.Indices.size()) - _mesh.Submeshes.back().FirstIndex;
    }

    uint32_t Vertex(glm::vec3 position, glm::vec3 normal) {
        _mesh.Vertices.push_back({position, glm::normalize(normal)});
        return static_cast<uint32_t>(_mesh.Vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { _mesh.Indices.insert(_mesh.Indices.end(), {a, b, c}); }
    /// Corners in counter-clockwise order seen from outside.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// Turns a profile (top to bottom) about the y axis. Consecutive points at the same place with different
    /// normals make a hard edge.
    template <size_t N>
    void Lathe(const std::array<ProfilePoint, N>& profile) {
        Lathe(profile.data(), profile.size());
    }
    void Lathe(const ProfilePoint* profile, size_t count) {
        const uint32_t first = static_cast<uint32_t>(_mesh.Vertices.size());
        for (size_t row = 0; row < count; ++row)
            for (int segment = 0; segment <= kSegments; ++segment) {
                const float angle = glm::two_pi<float>() * static_cast<float>(segment) / kSegments;
                const glm::vec3 around(std::sin(angle), 0.0f, std::cos(angle));
                const ProfilePoint& point = profile[row];
                Vertex(around * point.Radius + glm::vec3(0.0f, point.Y, 0.0f),
                       around * point.NormalRadial + glm::vec3(0.0f, point.NormalY, 0.0f));
            }
        constexpr uint32_t kRow = kSegments + 1;
        for (uint32_t row = 0; row + 1 < count; ++row)
            for (uint32_t segment = 0; segment < kSegments; ++segment) {
                const uint32_t top = first + row * kRow + segment;
                const uint32_t bottom = top + kRow;
                // Skip rows of zero width (a pole, the tip of a cone) that would make empty triangles.
                if (profile[row].Radius == 0.0f) Triangle(top, bottom, bottom + 1);
                else if (profile[row + 1].Radius == 0.0f) Triangle(top, bottom, top + 1);
                else Quad(top, bottom, bottom + 1, top + 1);
            }
    }

    /// A flat disc at height `y` facing up (+1) or down (-1).
    void Disc(float y, float radius, float facing) {
        const glm::vec3 normal(0.0f, facing, 0.0f);
        const uint32_t centre = Vertex({0.0f, y, 0.0f}, normal);
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float angle = glm::two_pi<float>() * static_cast<float>(segment) / kSegments;
            Vertex({std::sin(angle) * radius, y, std::cos(angle) * radius}, normal);
        }
        for (uint32_t segment = 0; segment < kSegments; ++segment) {
            const uint32_t a = centre + 1 + segment;
            if (facing > 0.0f) Triangle(centre, a, a + 1);
            else Triangle(centre, a + 1, a);
        }
    }

private:
    MeshData& _mesh;
};

/// Rounded profile: a quarter circle of `radius` down to the equator at `topY`, a straight side down to
/// `bottomY`, and a quarter circle below it (a sphere when both are 0).
std::vector<ProfilePoint> RoundedProfile(float radius, float topY, float bottomY) {
    std::vector<ProfilePoint> profile;
    const auto arc = [&](float centreY, int from, int to) {
        for (int ring = from; ring <= to; ++ring) {
            const float polar = glm::half_pi<float>() * static_cast<float>(ring) / kArcRings;  // 0 at the top
            const float radial = std::sin(polar);
            const float up = std::cos(polar);
            profile.push_back({radial * radius, centreY + up * radius, radial, up});
        }
    };
    arc(topY, 0, kArcRings);
    arc(bottomY, topY == bottomY ? kArcRings + 1 : kArcRings, 2 * kArcRings);
    profile.front().Radius = 0.0f;
    profile.back().Radius = 0.0f;
    return profile;
}

MeshData MakeBox() {
    MeshData mesh;
    MeshBuilder build(mesh);
    build.BeginSubmesh();
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {1.0f, -1.0f}) {
            glm::vec3 normal(0.0f), u(0.0f), v(0.0f);
            normal[axis] = side;
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f * side;  // flips with the side so both faces wind outward
            const glm::vec3 centre = normal * 0.5f;
            const uint32_t a = build.Vertex(centre - u - v, normal);
            const uint32_t b = build.Vertex(centre + u - v, normal);
            const uint32_t c = build.Vertex(centre + u + v, normal);
            const uint32_t d = build.Vertex(centre - u + v, normal);
            build.Quad(a, b, c, d);
        }
    build.EndSubmesh();
    return mesh;
}

MeshData MakeRounded(float halfStraight) {
    MeshData mesh;
    MeshBuilder build(mesh);
    build.BeginSubmesh();
    const std::vector<ProfilePoint> profile = RoundedProfile(0.5f, halfStraight, -halfStraight);
    build.Lathe(profile.data(), profile.size());
    build.EndSubmesh();
    return mesh;
}

MeshData MakeCylinder() {
    MeshData mesh;
    MeshBuilder build(mesh);
    build.BeginSubmesh();
    build.Lathe(std::array<ProfilePoint, 2>{{{0.5f, 1.0f, 1.0f, 0.0f}, {0.5f, -1.0f, 1.0f, 0.0f}}});
    build.EndSubmesh();
    build.BeginSubmesh();
    build.Disc(1.0f, 0.5f, 1.0f);
    build.Disc(-1.0f, 0.5f, -1.0f);
    build.EndSubmesh();
    return mesh;
}

MeshData MakeCone() {
    MeshData mesh;
    MeshBuilder build(mesh);
    // The side slopes 0.5 in, 1 up: its normal leans up by the same ratio.
    const glm::vec2 normal = glm::normalize(glm::vec2(1.0f, 0.5f));
    build.BeginSubmesh();
    build.Lathe(std::array<ProfilePoint, 2>{{{0.0f, 0.5f, normal.x, normal.y}, {0.5f, -0.5f, normal.x, normal.y}}});
    build.EndSubmesh();
    build.BeginSubmesh();
    build.Disc(-0.5f, 0.5f, -1.0f);
    build.EndSubmesh();
    return mesh;
}

MeshData MakePlane() {
    MeshData mesh;
    MeshBuilder build(mesh);
    build.BeginSubmesh();
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const uint32_t a = build.Vertex({-5.0f, 0.0f, -5.0f}, up);
    const uint32_t b = build.Vertex({-5.0f, 0.0f, 5.0f}, up);
    const uint32_t c = build.Vertex({5.0f, 0.0f, 5.0f}, up);
    const uint32_t d = build.Vertex({5.0f, 0.0f, -5.0f}, up);
    build.Quad(a, b, c, d);
    build.EndSubmesh();
    return mesh;
}

MeshData Make(Primitive shape) {
    switch (shape) {
        case Primitive::Box: return MakeBox();
        case Primitive::Cylinder: return MakeCylinder();
        case Primitive::Sphere: return MakeRounded(0.0f);
        case Primitive::Capsule: return MakeRounded(0.5f);
        case Primitive::Plane: return MakePlane();
        case Primitive::Cone: return MakeCone();
        case Primitive::Count: break;
    }
    assert(false && "not a primitive");
    return {};
}

}  // namespace

const MeshData& PrimitiveMesh(Primitive shape) {
    static const std::array<MeshData, static_cast<size_t>(Primitive::Count)> meshes = [] {
        std::array<MeshData, static_cast<size_t>(Primitive::Count)> made;
        for (size_t i = 0; i < made.size(); ++i) made[i] = Make(static_cast<Primitive>(i));
        return made;
    }();
    assert(shape < Primitive::Count);
    return meshes[static_cast<size_t>(shape)];
}

}  // namespace tank

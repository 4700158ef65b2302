#pragma once
// The built-in meshes, made once on the CPU. Sizes in metres, centred on the origin, y up:
// Box 1 × 1 × 1; Sphere 1 across; Cylinder and Capsule 1 across and 2 tall; Cone 1 across its base and 1 tall
// (tip up); Plane 10 × 10 at y = 0 facing up. Triangles wind counter-clockwise seen from outside
// (cross(b - a, c - a) points out of the surface).
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tank {

template <class E>
struct EnumNames;

enum class Primitive : uint8_t { Box, Cylinder, Sphere, Capsule, Plane, Cone, Count };

template <>
struct EnumNames<Primitive> {
    static constexpr std::pair<std::string_view, Primitive> Values[] = {
        {"Box", Primitive::Box},         {"Cylinder", Primitive::Cylinder}, {"Sphere", Primitive::Sphere},
        {"Capsule", Primitive::Capsule}, {"Plane", Primitive::Plane},       {"Cone", Primitive::Cone}};
};

struct MeshData {
    struct Vertex {
        glm::vec3 Position;
        glm::vec3 Normal;
    };
    /// A run of indices drawn with one material slot.
    struct Submesh {
        uint32_t FirstIndex = 0;
        uint32_t IndexCount = 0;
    };

    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;
    /// Cylinder: sides, then both caps. Cone: sides, then the base. The others: one.
    std::vector<Submesh> Submeshes;
};

/// The shared mesh of a primitive, made on first use.
const MeshData& PrimitiveMesh(Primitive shape);

}  // namespace tank

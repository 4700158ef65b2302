// The built-in meshes: well formed, wound outward, with unit normals and their documented sizes.
#include "platform/render/primitive_mesh.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace tank {
namespace {

// One row of expectations: the mesh to build, the corners of its bounding box in its own space,
// and how many submeshes it has.
struct Shape {
    const char* Name;
    Primitive Mesh;
    glm::vec3 Min;
    glm::vec3 Max;
    size_t Submeshes;
};

// The tests loop over this table, so a new shape is covered only once it has a row here. Cylinder
// and capsule are 2 high and 1 wide, and the plane has no height at all.
const Shape kShapes[] = {
    {"box", Primitive::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1},
    {"cylinder", Primitive::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, 2},
    {"sphere", Primitive::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1},
    {"capsule", Primitive::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, 1},
    {"plane", Primitive::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, 1},
    {"cone", Primitive::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 2},
};

TEST(PrimitiveMeshTest, EveryShapeHasItsSizeAndSubmeshesCoveringAllIndices) {
    for (const Shape& shape : kShapes) {
        const MeshData& mesh = PrimitiveMesh(shape.Mesh);
        ASSERT_FALSE(mesh.Vertices.empty()) << shape.Name;
        // Starts inside out, so the first vertex sets both corners.
        glm::vec3 low(1e9f), high(-1e9f);
        for (const MeshData::Vertex& vertex : mesh.Vertices) {
            low = glm::min(low, vertex.Position);
            high = glm::max(high, vertex.Position);
            EXPECT_NEAR(glm::length(vertex.Normal), 1.0f, 1e-4f) << shape.Name;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(low[axis], shape.Min[axis], 1e-4f) << shape.Name << " axis " << axis;
            EXPECT_NEAR(high[axis], shape.Max[axis], 1e-4f) << shape.Name << " axis " << axis;
        }
        ASSERT_EQ(mesh.Submeshes.size(), shape.Submeshes) << shape.Name;
        // Where the next submesh must begin. The first starts at 0 and each one after it where the
        // last ended, so a gap or an overlap shows up as a mismatch.
        uint32_t next = 0;
        for (const MeshData::Submesh& part : mesh.Submeshes) {
            EXPECT_EQ(part.FirstIndex, next) << shape.Name;
            EXPECT_GT(part.IndexCount, 0u) << shape.Name;
            // Three indices make a triangle, so a submesh may not end partway through one.
            EXPECT_EQ(part.IndexCount % 3, 0u) << shape.Name;
            next += part.IndexCount;
        }
        // The ranges together reach exactly the end of the index list, leaving no triangle
        // undrawn.
        EXPECT_EQ(next, mesh.Indices.size()) << shape.Name;
        // The largest index has to name an existing vertex; checking it covers all the smaller
        // ones.
        EXPECT_LT(*std::max_element(mesh.Indices.begin(), mesh.Indices.end()), mesh.Vertices.size()) << shape.Name;
    }
}

TEST(PrimitiveMeshTest, TrianglesAreNotDegenerateAndFaceTheWayTheirNormalsPoint) {
    for (const Shape& shape : kShapes) {
        const MeshData& mesh = PrimitiveMesh(shape.Mesh);
        int wrong = 0, degenerate = 0;
        for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const MeshData::Vertex& a = mesh.Vertices[mesh.Indices[i]];
            const MeshData::Vertex& b = mesh.Vertices[mesh.Indices[i + 1]];
            const MeshData::Vertex& c = mesh.Vertices[mesh.Indices[i + 2]];
            // The cross product points to the side from which a, b, c run counter-clockwise, and
            // its length is twice the triangle's area.
            const glm::vec3 face = glm::cross(b.Position - a.Position, c.Position - a.Position);
            // Tested first, because a triangle without area has no direction and would otherwise
            // be counted as wrongly wound.
            if (glm::length(face) < 1e-7f) ++degenerate;
            else if (glm::dot(face, a.Normal + b.Normal + c.Normal) <= 0.0f) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << shape.Name;
        EXPECT_EQ(degenerate, 0) << shape.Name;
    }
}

TEST(PrimitiveMeshTest, ClosedShapesHaveNormalsPointingAwayFromTheirCentre) {
    for (const Shape& shape : kShapes) {
        // The plane is flat and open, with no inside for a normal to point away from.
        if (shape.Mesh == Primitive::Plane) continue;
        // The shapes are centred on the origin, so a vertex's position is also its direction from
        // the centre. A box corner at (0.5, 0.5, 0.5) with normal (0, 1, 0) gives 0.5, which is
        // outward; a negative product is inward.
        int inward = 0;
        for (const MeshData::Vertex& vertex : PrimitiveMesh(shape.Mesh).Vertices)
            if (glm::dot(vertex.Position, vertex.Normal) < 0.0f) ++inward;
        EXPECT_EQ(inward, 0) << shape.Name;
    }
}

}  // namespace
}  // namespace tank

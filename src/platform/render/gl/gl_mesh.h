#pragma once
// A mesh uploaded to the GPU: one vertex array with positions (location 0) and normals (location 1), drawn as
// instances (GlInstances sets the per-instance attributes).
#include <vector>

#include "platform/render/primitive_mesh.h"

namespace tank {

class GlMesh {
public:
    explicit GlMesh(const MeshData& mesh);
    GlMesh(GlMesh&& other) noexcept;
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    GlMesh& operator=(GlMesh&&) = delete;
    ~GlMesh();

    /// Binds its vertex array (instance attributes are set on it by GlInstances).
    void Bind() const;
    /// Draws `count` instances of one submesh from the bound vertex array.
    void DrawInstances(int submesh, int count) const;

private:
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::vector<MeshData::Submesh> _submeshes;
};

}  // namespace tank

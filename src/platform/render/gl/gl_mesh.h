#pragma once
// A mesh uploaded to the GPU: one vertex array with positions (location 0) and normals (location 1).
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

    /// Draws one submesh; its vertex array stays bound.
    void Draw(int submesh) const;

private:
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::vector<MeshData::Submesh> _submeshes;
};

}  // namespace tank

/*
 * Uploads a mesh's vertices and indices once and records their layout in a vertex array, so that
 * drawing only needs Bind followed by DrawInstances. Submesh ranges stay on the CPU and select
 * which part of the shared index buffer is drawn.
 */
#include "platform/render/gl/gl_mesh.h"

#include <epoxy/gl.h>

#include <cassert>
#include <cstdint>
#include <utility>

namespace tank {

GlMesh::GlMesh(const MeshData& mesh) : _submeshes(mesh.Submeshes) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices.size() * sizeof(MeshData::Vertex)),
                 mesh.Vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it has to be made while that array is bound;
    // DrawInstances relies on it for its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(uint32_t)),
                 mesh.Indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei kStride = sizeof(MeshData::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(MeshData::Vertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(MeshData::Vertex, Normal)));
    // Unbound so that a later index buffer binding elsewhere cannot replace the one recorded here.
    glBindVertexArray(0);
}

// Zeroing the source's names leaves the GL objects with one owner; the destructor takes a zero
// vertex array as nothing to delete.
GlMesh::GlMesh(GlMesh&& other) noexcept
    : _vertexArray(std::exchange(other._vertexArray, 0)),
      _vertexBuffer(std::exchange(other._vertexBuffer, 0)),
      _indexBuffer(std::exchange(other._indexBuffer, 0)),
      _submeshes(std::move(other._submeshes)) {}

GlMesh::~GlMesh() {
    if (!_vertexArray) return;
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void GlMesh::Bind() const { glBindVertexArray(_vertexArray); }

void GlMesh::DrawInstances(int submesh, int count) const {
    assert(submesh >= 0 && static_cast<size_t>(submesh) < _submeshes.size());
    const MeshData::Submesh& part = _submeshes[submesh];
    // With an index buffer bound, the pointer argument is a byte offset: a FirstIndex of 36
    // becomes 36 * 4 = 144.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.IndexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<uintptr_t>(part.FirstIndex) * sizeof(uint32_t)),
                            count);
}

}  // namespace tank

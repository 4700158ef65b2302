#pragma once
// The result of a path search: the mesh polygons it crosses and the corner points to walk through.
// Paths are pooled and reference counted: whoever keeps one past the completion callback Claims it
// and Releases it when done; the last Release puts it back in the pool, so the object must not be used
// after that.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace tank {

class Path {
public:
    /// The most polygons and corners a search gives (longer ways end short of the goal).
    static constexpr size_t kMaxNodes = 1024;
    static constexpr size_t kMaxPoints = 256;

    /// A cleared path from the pool, with no claims. Every path holds room for the longest search, so filling
    /// one never allocates.
    static Path& Acquire();
    /// Makes the pool hold at least `count` paths, so that as many in use at once take nothing from the heap.
    static void Reserve(size_t count);

    /// True when no path was found: no mesh, start or end off the mesh, or the end unreachable.
    bool Error = false;
    /// Polygons of the mesh the path crosses, start to end.
    std::vector<uint32_t> Nodes;
    /// Corners from the start point to the end point, world space, metres.
    std::vector<glm::vec3> Points;
    /// The requested start moved onto the mesh.
    glm::vec3 StartPoint{0.0f};
    /// The requested end moved onto the mesh.
    glm::vec3 EndPoint{0.0f};

    void Claim() { ++_claims; }
    /// Drops one claim; the last one returns the path to the pool.
    void Release();
    int Claims() const { return _claims; }

private:
    Path() = default;
    /// A new path owned by the pool, with room for the longest search.
    static Path& Made();
    void Clear();

    int _claims = 0;
};

}  // namespace tank

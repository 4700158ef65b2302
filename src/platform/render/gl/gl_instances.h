#pragma once
// A frame's mesh items as instances: grouped by mesh and submesh (the order within a group kept, shadow casters
// first), with each item's model matrix, normal matrix and colour in one buffer streamed once a frame, so that
// each group is one instanced draw in the shadow pass and one in the lit pass, however many walls, bullets or
// pieces of debris it holds.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/primitive_mesh.h"
#include "platform/render/render_frame.h"

namespace tank {

class GlMesh;

class GlInstances {
public:
    /// What the vertex shaders read per instance: attribute locations kFirstLocation onwards.
    struct Instance {
        glm::mat4 Model{1.0f};  // locations 2-5
        glm::vec3 Normal[3];  // the normal matrix's columns, locations 6-8
        glm::vec3 Color{1.0f};  // location 9
    };
    static constexpr unsigned kFirstLocation = 2;

    /// Items of one mesh and submesh, one run of the buffer: the casters, then the rest.
    struct Group {
        Primitive Mesh = Primitive::Box;
        int Submesh = 0;
        uint32_t First = 0;
        uint32_t Casters = 0;
        uint32_t Count = 0;
    };

    GlInstances();
    ~GlInstances();
    GlInstances(const GlInstances&) = delete;
    GlInstances& operator=(const GlInstances&) = delete;

    /// Groups the items and streams them to the buffer.
    void Fill(const std::vector<RenderFrame::Item>& items);
    const std::vector<Group>& Groups() const { return _groups; }
    /// Binds `mesh` with its instances starting at `first`, and draws `count` of them.
    void Draw(const GlMesh& mesh, int submesh, uint32_t first, uint32_t count) const;

private:
    unsigned _buffer = 0;
    size_t _bufferBytes = 0;
    std::vector<Instance> _instances;
    std::vector<Group> _groups;
    std::vector<uint32_t> _slots;  // per mesh and submesh: its group, or none
    std::vector<uint32_t> _filled;  // per group: casters placed, rest placed
};

}  // namespace tank

/*
 * Sorts a frame's items into one run per mesh and submesh with a counting sort, then draws
 * stretches of those runs. Fill goes over the items twice, first to count and then to place, and
 * streams the result into the buffer. Draw points the attributes of a mesh's vertex array at part
 * of that buffer, so Fill has to come first: a group's First and Count only fit the buffer as last
 * filled.
 */
#include "platform/render/gl/gl_instances.h"

#include <epoxy/gl.h>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "platform/render/gl/gl_mesh.h"

namespace tank {
namespace {

constexpr uint32_t kNoGroup = ~0u;
// More than any primitive has (a cylinder or cone: side and caps).
constexpr int kMaxSubmeshes = 8;

// Each mesh owns a row of 8 slots: mesh value 2 with submesh 1 gives 2 * 8 + 1 = 17. A submesh of
// 8 would fall into the next mesh's row, hence the assert.
size_t SlotOf(Primitive mesh, int submesh) {
    assert(submesh >= 0 && submesh < kMaxSubmeshes);
    return static_cast<size_t>(mesh) * kMaxSubmeshes + static_cast<size_t>(submesh);
}

}  // namespace

GlInstances::GlInstances() { glGenBuffers(1, &_buffer); }

GlInstances::~GlInstances() { glDeleteBuffers(1, &_buffer); }

void GlInstances::Fill(const std::vector<RenderFrame::Item>& items) {
    _groups.clear();
    // Every slot is reset, as an index left from the last call would point into the group list
    // just cleared.
    _slots.assign(static_cast<size_t>(Primitive::Count) * kMaxSubmeshes, kNoGroup);
    // First the groups and their sizes, in the order their meshes first appear.
    for (const RenderFrame::Item& item : items) {
        uint32_t& slot = _slots[SlotOf(item.Mesh, item.Submesh)];
        if (slot == kNoGroup) {
            slot = static_cast<uint32_t>(_groups.size());
            _groups.push_back({item.Mesh, item.Submesh, 0, 0, 0});
        }
        Group& group = _groups[slot];
        ++group.Count;
        group.Casters += item.CastShadows ? 1 : 0;
    }
    uint32_t first = 0;
    for (Group& group : _groups) {
        // A running sum: groups of 3, 2 and 4 items start at 0, 3 and 5.
        group.First = first;
        first += group.Count;
    }
    // Then every item in its place: casters at the front of the group's run, the rest after them.
    _instances.resize(items.size());
    // Two counters per group: the even one counts casters placed, the odd one the rest.
    _filled.assign(_groups.size() * 2, 0);
    for (const RenderFrame::Item& item : items) {
        const uint32_t index = _slots[SlotOf(item.Mesh, item.Submesh)];
        const Group& group = _groups[index];
        // With First 3 and Casters 2, casters go to 3 and 4 and the others from 5 on. Both kinds
        // keep the order of the items.
        const uint32_t at = item.CastShadows ? group.First + _filled[2 * index]++
                                             : group.First + group.Casters + _filled[2 * index + 1]++;
        Instance& instance = _instances[at];
        instance.Model = item.Model;
        // The inverse transpose keeps normals perpendicular to surfaces under uneven scale. It
        // does not keep their length, so the lit shaders normalize afterwards.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.Model)));
        for (int column = 0; column < 3; ++column) instance.Normal[column] = normal[column];
        instance.Color = {item.BaseColor.R, item.BaseColor.G, item.BaseColor.B};
    }

    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const size_t bytes = _instances.size() * sizeof(Instance);
    // Grown, never shrunk: after the first frames the buffer is only refilled.
    if (bytes > _bufferBytes) {
        // At least doubling makes reallocation rare: growing from 1000 bytes to fit 1100 allocates
        // 2000.
        _bufferBytes = std::max(bytes, _bufferBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_bufferBytes), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instances.data());
}

void GlInstances::Draw(const GlMesh& mesh, int submesh, uint32_t first, uint32_t count) const {
    if (count == 0) return;
    mesh.Bind();
    // The mesh's vertex array is bound first because it records the attribute setup below. Each
    // pointer call also captures the array buffer bound at that moment, so this one must be bound
    // before them.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    constexpr GLsizei kStride = sizeof(Instance);
    // The draw call takes no first instance, so the start is built into the attribute offsets,
    // which therefore have to be set again for each draw.
    const size_t base = static_cast<size_t>(first) * sizeof(Instance);
    const auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    // A mat4 attribute takes four locations in a row, one per column.
    for (unsigned column = 0; column < 4; ++column) {
        const unsigned location = kFirstLocation + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, kStride,
                              at(offsetof(Instance, Model) + column * sizeof(glm::vec4)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    for (unsigned column = 0; column < 3; ++column) {
        const unsigned location = kFirstLocation + 4 + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, kStride,
                              at(offsetof(Instance, Normal) + column * sizeof(glm::vec3)));
        glVertexAttribDivisor(location, 1);
    }
    const unsigned colorLocation = kFirstLocation + 7;
    glEnableVertexAttribArray(colorLocation);
    glVertexAttribPointer(colorLocation, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Instance, Color)));
    glVertexAttribDivisor(colorLocation, 1);
    mesh.DrawInstances(submesh, static_cast<int>(count));
}

}  // namespace tank

/*
 * Keeps two parallel lists of material slots, the shared ones as assigned and this renderer's own
 * copies, and draws a slot with its own copy when there is one. GetMaterial makes that copy on
 * first use, SetSharedMaterial drops it, and DrawnMaterial only looks. The own list may be shorter
 * than the shared one, so its size is checked before it is indexed.
 */
#include "platform/render/mesh_renderer.h"

#include <cassert>

#include "platform/data/component_registration.h"
#include "platform/render/material_codec.h"
#include "platform/scene/live_list.h"

namespace tank {

TANK_REGISTER_COMPONENT(MeshRenderer);

MeshRenderer::MeshRenderer() : _materials{std::make_shared<Material>()} {}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), _mesh(other._mesh), _parts(other._parts), _castShadows(other._castShadows) {
    // Flattens both lists into one: each slot takes what the original draws with, and `_own`
    // starts empty.
    _materials.reserve(other._materials.size());
    for (int slot = 0; slot < other.MaterialCount(); ++slot) _materials.push_back(other.Drawn(slot));
}

const MaterialRef& MeshRenderer::Drawn(int slot) const {
    return static_cast<size_t>(slot) < _own.size() && _own[slot] ? _own[slot] : _materials[slot];
}

const MaterialRef& MeshRenderer::SharedMaterial(int slot) const {
    assert(slot >= 0 && slot < MaterialCount());
    return _materials[slot];
}

void MeshRenderer::SetSharedMaterial(int slot, MaterialRef material) {
    assert(slot >= 0 && slot <= MaterialCount());
    if (slot == MaterialCount()) _materials.push_back(std::move(material));
    else _materials[slot] = std::move(material);
    // Otherwise the old own copy would go on hiding the material just assigned.
    if (static_cast<size_t>(slot) < _own.size()) _own[slot].reset();
}

Material& MeshRenderer::GetMaterial(int slot) {
    assert(slot >= 0 && slot < MaterialCount());
    // Growing moves the pointers, not the materials, so references handed out earlier for other
    // slots stay valid.
    if (_own.size() < _materials.size()) _own.resize(_materials.size());
    MaterialRef& own = _own[slot];
    if (!own) own = _materials[slot] ? std::make_shared<Material>(*_materials[slot]) : std::make_shared<Material>();
    return *own;
}

const Material& MeshRenderer::DrawnMaterial(int slot) const {
    static const Material kFallback{};
    if (slot < 0 || slot >= MaterialCount()) return kFallback;
    const MaterialRef& drawn = Drawn(slot);
    return drawn ? *drawn : kFallback;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("_mesh", &MeshRenderer::_mesh)
        .Field("_parts", &MeshRenderer::_parts)
        .Field("_materials", &MeshRenderer::_materials)
        .Field("_castShadows", &MeshRenderer::_castShadows);
}

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::Add(*this); }

void MeshRenderer::OnDisable() { LiveList<MeshRenderer>::Remove(*this); }

}  // namespace tank

#pragma once
// Draws a built-in primitive mesh with an ordered list of material slots, one per submesh
// (a mesh with more submeshes than slots draws the rest with the last slot); or, when it has parts, a model
// of several primitive pieces, each drawn with the slot it names.
#include <utility>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh_part.h"
#include "platform/render/primitive_mesh.h"
#include "platform/scene/component.h"

namespace tank {

template <class T>
class TypeBuilder;

class MeshRenderer : public Component {
public:
    MeshRenderer();
    /// A copy draws as the original does now; its own copies of materials start shared with the original.
    MeshRenderer(const MeshRenderer& other);

    Primitive Mesh() const { return _mesh; }
    void SetMesh(Primitive mesh) { _mesh = mesh; }
    /// The pieces drawn instead of Mesh(); none: Mesh() is drawn.
    const std::vector<MeshPart>& Parts() const { return _parts; }
    void SetParts(std::vector<MeshPart> parts) { _parts = std::move(parts); }
    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

    int MaterialCount() const { return static_cast<int>(_materials.size()); }
    /// The material as assigned, possibly shared with other renderers; changing it changes all of them.
    const MaterialRef& SharedMaterial(int slot) const;
    /// Assigns a (possibly shared) material to `slot`, dropping this renderer's own copy of that slot;
    /// `slot` may be MaterialCount() to add a slot.
    void SetSharedMaterial(int slot, MaterialRef material);
    /// This renderer's own copy of the material in `slot`, made from the shared one on first use.
    Material& GetMaterial(int slot = 0);
    /// Shorthand for GetMaterial(slot).BaseColor = color.
    void SetColor(Color color, int slot = 0) { GetMaterial(slot).BaseColor = color; }
    /// What `slot` draws with: the own copy when there is one, else the shared material (a default grey
    /// for an empty slot or one past the end).
    const Material& DrawnMaterial(int slot) const;

    static void Describe(TypeBuilder<MeshRenderer>& type);

protected:
    // Joins and leaves LiveList<MeshRenderer>, which the frame reads instead of searching the scenes.
    void OnEnable() override;
    void OnDisable() override;

private:
    const MaterialRef& Drawn(int slot) const;

    Primitive _mesh = Primitive::Box;
    std::vector<MeshPart> _parts;
    std::vector<MaterialRef> _materials;  // as assigned, shared
    std::vector<MaterialRef> _own;  // per slot, empty until the slot is changed through GetMaterial
    bool _castShadows = true;
};

}  // namespace tank

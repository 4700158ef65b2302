/*
 * Finds component types by name or C++ type, and their fields and methods by name. TypeRegistry
 * owns the types through its name map, while its type map holds plain pointers to the same
 * objects. A lookup that finds nothing gives nullptr.
 */
#include "platform/scene/component_type.h"

#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace tank {

const FieldInfo* RecordType::FindField(std::string_view name) const {
    for (const FieldInfo& field : _fields)
        if (field.Name == name) return &field;
    return nullptr;
}

bool RecordType::HasReferences() const {
    for (const FieldInfo& field : _fields)
        if (field.Remap) return true;
    return false;
}

void RecordType::RemapReferences(void* owner, const RefRemap& remap) const {
    // Calling an empty std::function throws, so fields without a Remap are skipped.
    for (const FieldInfo& field : _fields)
        if (field.Remap) field.Remap(owner, remap);
}

std::unique_ptr<Component> ComponentType::Create() const { return _create(); }

const MethodInfo* ComponentType::FindMethod(std::string_view name) const {
    auto found = _methods.find(name);
    return found == _methods.end() ? nullptr : &found->second;
}

void ComponentType::AddMethod(std::string name, MethodInfo method) {
    // Registering a name again replaces the whole MethodInfo, its Name included, so Name is set
    // after this in either case.
    auto [at, added] = _methods.insert_or_assign(std::move(name), std::move(method));
    // The map's own key: it stays where it is for as long as the entry does.
    at->second.Name = at->first;
}

void ComponentType::RemapReferences(Component& component, const RefRemap& remap) const {
    // The void* carries a Component address, so a field function must cast it back to Component*
    // before going on to the derived type.
    _record.RemapReferences(static_cast<Component*>(&component), remap);
}

TypeRegistry& TypeRegistry::Shared() {
    static TypeRegistry registry;
    return registry;
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
    // This map has no transparent hash, so unlike FindMethod the lookup builds a string.
    auto found = _byName.find(std::string(name));
    return found == _byName.end() ? nullptr : found->second.get();
}

const ComponentType* TypeRegistry::Find(std::type_index type) const {
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

ComponentType& TypeRegistry::Add(std::unique_ptr<ComponentType> type) {
    // Taken before the move below; only the unique_ptr moves, so the reference still names the
    // same object.
    ComponentType& added = *type;
    if (_byName.count(added.Name())) Log::Error("Component type '{}' is registered twice", added.Name());
    _byType[added.CppType()] = &added;
    _byName[added.Name()] = std::move(type);
    return added;
}

}  // namespace tank

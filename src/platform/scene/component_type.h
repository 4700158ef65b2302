#pragma once
// Registry of component and record types: how each is made, its fields by name (for the data loader),
// and its methods callable by name (delayed calls, messages, button bindings).
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/result.h"

namespace tank {

class Component;
class LoadContext;
class RefRemap;

/// One named field of a component or record type.
struct FieldInfo {
    std::string Name;
    std::function<Status(const nlohmann::json& value, void* owner, LoadContext& context)> Read;
    /// Points references into a cloned hierarchy at the clones; empty for fields without references.
    std::function<void(void* owner, const RefRemap& remap)> Remap;
};

/// A method callable by name, without argument or with one string.
struct MethodInfo {
    std::function<void(Component&)> Call;
    std::function<void(Component&, const std::string&)> CallWithString;
    /// The name it is registered under, kept by its type for the life of the process.
    std::string_view Name;
};

/// The fields of a plain record type (nested in components or loaded as a data asset).
class RecordType {
public:
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;
    void AddField(FieldInfo field) { _fields.push_back(std::move(field)); }
    bool HasReferences() const;
    void RemapReferences(void* owner, const RefRemap& remap) const;

private:
    std::vector<FieldInfo> _fields;
};

class ComponentType {
public:
    ComponentType(std::string name, std::type_index cppType, std::function<std::unique_ptr<Component>()> create)
        : _name(std::move(name)), _cppType(cppType), _create(std::move(create)) {}

    const std::string& Name() const { return _name; }
    std::type_index CppType() const { return _cppType; }
    std::unique_ptr<Component> Create() const;
    const RecordType& Record() const { return _record; }
    RecordType& Record() { return _record; }
    const MethodInfo* FindMethod(std::string_view name) const;
    void AddMethod(std::string name, MethodInfo method);
    void RemapReferences(Component& component, const RefRemap& remap) const;

private:
    std::string _name;
    std::type_index _cppType;
    std::function<std::unique_ptr<Component>()> _create;
    RecordType _record;
    /// Looked up by a view of the name: a call by name in the frame makes no string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, MethodInfo, NameHash, std::equal_to<>> _methods;
};

class TypeRegistry {
public:
    static TypeRegistry& Shared();

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    ComponentType& Add(std::unique_ptr<ComponentType> type);

private:
    std::unordered_map<std::string, std::unique_ptr<ComponentType>> _byName;
    std::unordered_map<std::type_index, ComponentType*> _byType;
};

}  // namespace tank

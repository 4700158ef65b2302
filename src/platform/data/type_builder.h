#pragma once
// Describing a type's fields and by-name methods once, in its static Describe(TypeBuilder<T>&), and the nested
// records read through those descriptions.
#include <string>
#include <type_traits>

#include "platform/data/field_codec.h"

namespace tank {

template <class T>
class TypeBuilder;

/// The record description of T, built once from T::Describe.
template <class T>
const RecordType& RecordTypeOf() {
    static const RecordType type = [] {
        RecordType record;
        TypeBuilder<T> builder(record);
        T::Describe(builder);
        return record;
    }();
    return type;
}

template <DescribedRecord T>
requires(!std::is_base_of_v<Component, T>) struct FieldCodec<T> {
    static Status Read(const nlohmann::json& json, T& out, LoadContext& context) {
        return codec::ReadRecord(json, &out, RecordTypeOf<T>(), context);
    }
    static void Remap(T& value, const RefRemap& remap) { RecordTypeOf<T>().RemapReferences(&value, remap); }
};

/// Declares the fields and by-name methods of T inside T::Describe. `Owner` is the registered type
/// (a derived type describes its base's fields through Inherit).
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(RecordType& record, ComponentType* component = nullptr)
        : _record(record), _component(component) {}

    template <class V, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, V C::*member) {
        FieldInfo info;
        info.Name = std::move(name);
        info.Read = [member](const nlohmann::json& json, void* owner, LoadContext& context) {
            return FieldCodec<V>::Read(json, Cast(owner)->*member, context);
        };
        if constexpr (HasRemap<V>) {
            info.Remap = [member](void* owner, const RefRemap& remap) {
                FieldCodec<V>::Remap(Cast(owner)->*member, remap);
            };
        }
        _record.AddField(std::move(info));
        return *this;
    }

    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Method(std::string name, void (C::*method)()) {
        RequireComponent();
        MethodInfo info;
        info.Call = [method](Component& target) { (static_cast<T&>(target).*method)(); };
        _component->AddMethod(std::move(name), std::move(info));
        return *this;
    }

    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Method(std::string name, void (C::*method)(const std::string&)) {
        RequireComponent();
        MethodInfo info;
        info.CallWithString = [method](Component& target, const std::string& argument) {
            (static_cast<T&>(target).*method)(argument);
        };
        _component->AddMethod(std::move(name), std::move(info));
        return *this;
    }

    /// Adds the fields and methods a base class declares in its own Describe.
    template <class Base>
    requires std::is_base_of_v<Base, T> TypeBuilder& Inherit() {
        TypeBuilder<Base> base(_record, _component);
        Base::Describe(base);
        return *this;
    }

    /// Owners are passed as void*: a Component* for components (so bases cast correctly), else a T*.
    static T* Cast(void* owner) {
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(static_cast<Component*>(owner));
        else return static_cast<T*>(owner);
    }

private:
    void RequireComponent() const;

    RecordType& _record;
    ComponentType* _component;
};

template <class T>
void TypeBuilder<T>::RequireComponent() const {
    static_assert(std::is_base_of_v<Component, T>, "only components have methods callable by name");
}

}  // namespace tank

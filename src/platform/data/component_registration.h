#pragma once
// TANK_REGISTER_COMPONENT(Type) in a component's .cpp (inside its namespace) makes the type known to the
// data loader by name, with the fields and by-name methods its static Describe(TypeBuilder<Type>&) declares.
#include <memory>
#include <typeindex>

#include "platform/data/type_builder.h"
#include "platform/scene/component_factory.h"

namespace tank {

template <class T>
bool RegisterComponentType(const char* name) {
    auto type = std::make_unique<ComponentType>(name, std::type_index(typeid(T)), [] {
        auto component = std::make_unique<T>();
        ComponentFactory::Prepare<T>(*component);
        return std::unique_ptr<Component>(std::move(component));
    });
    ComponentType& added = TypeRegistry::Shared().Add(std::move(type));
    if constexpr (requires { &T::Describe; }) {
        TypeBuilder<T> builder(added.Record(), &added);
        T::Describe(builder);
    }
    return true;
}

}  // namespace tank

#define TANK_REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool tankRegistered##Type = ::tank::RegisterComponentType<Type>(#Type)

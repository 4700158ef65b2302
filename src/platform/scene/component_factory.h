#pragma once
// Gives a new component what the engine needs to copy it and to find its registered type.
#include <memory>
#include <type_traits>
#include <typeindex>

#include "platform/scene/component.h"
#include "platform/scene/component_type.h"

namespace tank {

class ComponentFactory {
public:
    template <class T>
    static void Prepare(T& component) {
        component._clone = &CloneAs<T>;
        component._type = TypeRegistry::Shared().Find(std::type_index(typeid(T)));
    }

    /// A copy with the same field values and a new identity, not attached to any object;
    /// nullptr for a type that cannot be copied.
    static std::unique_ptr<Component> Clone(const Component& original) {
        return original._clone ? original._clone(original) : nullptr;
    }

private:
    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>) {
            auto copy = std::make_unique<T>(static_cast<const T&>(original));
            Prepare<T>(*copy);
            return copy;
        } else {
            return nullptr;
        }
    }
};

}  // namespace tank

#pragma once
// Gives a new component what the engine needs to copy it and to find its registered type.
#include <memory>
#include <type_traits>
#include <typeindex>

#include "platform/engine/component_loop.h"
#include "platform/scene/component.h"
#include "platform/scene/component_cast.h"
#include "platform/scene/component_type.h"

namespace tank {

class ComponentFactory {
public:
    template <class T>
    static void Prepare(T& component) {
        component._clone = &CloneAs<T>;
        component._type = RegisteredType<T>();
        component._loopHooks = LoopHooksOf<T>();
        component._kind = ComponentCasts::KindOf<T>();
    }

    /// A copy with the same field values and a new identity, not attached to any object;
    /// nullptr for a type that cannot be copied.
    static std::unique_ptr<Component> Clone(const Component& original) {
        return original._clone ? original._clone(original) : nullptr;
    }

private:
    /// Looked up once per type (bullets are copied many times a second); an unregistered type is asked again.
    template <class T>
    static const ComponentType* RegisteredType() {
        static const ComponentType* found = nullptr;
        if (!found) found = TypeRegistry::Shared().Find(std::type_index(typeid(T)));
        return found;
    }

    // A hook the type leaves alone is Component's own, public member; an override is the type's (and may be
    // protected or private, which the checks below cannot reach either).
    template <class T>
    static constexpr bool OverridesFixedUpdate() {
        return !requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };
    }
    template <class T>
    static constexpr bool OverridesUpdate() {
        return !requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
    }
    template <class T>
    static constexpr bool OverridesLateUpdate() {
        return !requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
    }
    /// The ComponentLoop lists a T belongs in: all components, and each hook it overrides.
    template <class T>
    static constexpr uint8_t LoopHooksOf() {
        using L = ComponentLoop;
        return static_cast<uint8_t>((1u << L::kAll) | (OverridesFixedUpdate<T>() ? 1u << L::kFixedUpdate : 0u) |
                                    (OverridesUpdate<T>() ? 1u << L::kUpdate : 0u) |
                                    (OverridesLateUpdate<T>() ? 1u << L::kLateUpdate : 0u));
    }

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

#pragma once
// A dynamic_cast between component types that asks the language once per pair of types. Every component the
// factory prepared carries a number for its type; where a cast from that type to T lands (or that it fails) is the
// same for every object of the type, so it is kept per T and used from then on. Lookups by type (GetComponent,
// FindObjectsOfType) go through here, so the frame makes no dynamic_cast and no type-name comparison.
#include <climits>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"

namespace tank {

class ComponentCasts {
public:
    /// `component` as a T, or nullptr when it is not one (or is nullptr), exactly as dynamic_cast answers.
    template <class T>
    static T* To(Component* component) {
        static_assert(std::is_polymorphic_v<T>);
        if constexpr (std::is_same_v<T, Component>) {
            return component;
        } else {
            if (!component) return nullptr;
            const uint32_t kind = component->_kind;
            if (kind == 0) return dynamic_cast<T*>(component);
            std::vector<int32_t>& shifts = Shifts<T>();
            if (kind >= shifts.size()) shifts.resize(kind + 1, kUnknown);
            int32_t& shift = shifts[kind];
            if (shift == kUnknown) {
                T* cast = dynamic_cast<T*>(component);
                shift = cast ? static_cast<int32_t>(reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component))
                             : kNotOne;
                return cast;
            }
            return shift == kNotOne ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + shift);
        }
    }
    template <class T>
    static const T* To(const Component* component) {
        return To<T>(const_cast<Component*>(component));
    }

    /// A number of its own for each component type the factory prepares; 0 is "not known".
    template <class T>
    static uint32_t KindOf() {
        static const uint32_t kind = NextKind();
        return kind;
    }

private:
    static constexpr int32_t kUnknown = INT32_MIN;
    static constexpr int32_t kNotOne = INT32_MAX;

    template <class T>
    static std::vector<int32_t>& Shifts() {
        static std::vector<int32_t> shifts;  // by kind: where a T starts within it, or why not
        return shifts;
    }
    static uint32_t NextKind();
};

}  // namespace tank

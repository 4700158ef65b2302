#pragma once
// How field values are read from JSON, one FieldCodec<T> per value type:
// numbers, bools, strings, vectors, colours, layer masks, enums by name, references by path,
// lists of these; nested records (any type with a static Describe(TypeBuilder<T>&)) are read by
// platform/data/type_builder.h.
// Codecs report problems relative to the field ("[2]._reward: expected an integer, got \"x\"");
// the loader adds the file, object path and field name in front.
#include <nlohmann/json_fwd.hpp>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/result.h"
#include "platform/core/type_name.h"
#include "platform/data/enum_names.h"
#include "platform/data/load_context.h"
#include "platform/scene/component_type.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"

namespace tank {

/// A JSON number as a whole number `out` can hold (3.0 counts as 3, 1e300 and 2.5 do not); the error says what was
/// expected and what came. For outside data read without a field record.
Status ReadJsonInteger(const nlohmann::json& value, int& out);
Status ReadJsonInteger(const nlohmann::json& value, int64_t& out);

class Template;
using TemplateRef = std::shared_ptr<const Template>;

/// Old object → its clone, for pointing references of a cloned hierarchy inside the clone.
class RefRemap {
public:
    void Add(const Object& original, Object& clone) { _map[Key(original.Id())] = &clone; }
    /// The clone of `id`'s object, or nullptr when it was not part of the cloned hierarchy.
    Object* Find(ObjectId id) const {
        auto found = _map.find(Key(id));
        return found == _map.end() ? nullptr : found->second;
    }

private:
    static uint64_t Key(ObjectId id) { return (uint64_t{id.Slot} << 32) | id.Generation; }
    std::unordered_map<uint64_t, Object*> _map;
};

template <class T>
class TypeBuilder;

template <class T, class Enable = void>
struct FieldCodec;

template <class T>
concept DescribedRecord = requires {
    &T::Describe;
};
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumNames<T>::Values;
};

template <class T>
concept HasRemap = requires(T& value, const RefRemap& remap) {
    FieldCodec<T>::Remap(value, remap);
};

// The argument is a type, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TANK_DECLARE_CODEC(Type)                                                         \
    template <>                                                                          \
    struct FieldCodec<Type> {                                                            \
        static Status Read(const nlohmann::json& json, Type& out, LoadContext& context); \
    }
// NOLINTEND(bugprone-macro-parentheses)
TANK_DECLARE_CODEC(bool);
TANK_DECLARE_CODEC(int);
TANK_DECLARE_CODEC(int64_t);
TANK_DECLARE_CODEC(float);
TANK_DECLARE_CODEC(double);
TANK_DECLARE_CODEC(std::string);
TANK_DECLARE_CODEC(glm::vec2);
TANK_DECLARE_CODEC(glm::vec3);
TANK_DECLARE_CODEC(glm::vec4);
TANK_DECLARE_CODEC(glm::quat);
TANK_DECLARE_CODEC(Color);
TANK_DECLARE_CODEC(LayerMask);
TANK_DECLARE_CODEC(TemplateRef);
#undef TANK_DECLARE_CODEC

namespace codec {
/// Calls `element` for each entry of a JSON array after telling `resize` how many there are.
Status ReadArray(const nlohmann::json& json, const std::function<void(size_t)>& resize,
                 const std::function<Status(const nlohmann::json&, size_t)>& element);
/// Reads a JSON object into a record's fields; an unknown key is an error, a missing one keeps its default.
Status ReadRecord(const nlohmann::json& json, void* owner, const RecordType& type, LoadContext& context);
struct EnumValue {
    std::string_view Name;
    int Value;
};
/// Reads an enum value by one of its names.
Status ReadEnum(const nlohmann::json& json, std::span<const EnumValue> values, int& out);
/// Prefixes a nested problem: "[3]" + ": bad" → "[3]: bad", "._x" + "[1]: bad" → "._x[1]: bad".
Error Nest(const std::string& where, const Status& inner);
}  // namespace codec

template <NamedEnum E>
struct FieldCodec<E> {
    static Status Read(const nlohmann::json& json, E& out, LoadContext&) {
        static const std::vector<codec::EnumValue> values = [] {
            std::vector<codec::EnumValue> list;
            for (const auto& [name, value] : EnumNames<E>::Values) list.push_back({name, static_cast<int>(value)});
            return list;
        }();
        int value = 0;
        Status status = codec::ReadEnum(json, values, value);
        if (status) out = static_cast<E>(value);
        return status;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static Status Read(const nlohmann::json& json, std::vector<T>& out, LoadContext& context) {
        return codec::ReadArray(
            json, [&out](size_t count) { out.assign(count, T{}); },
            [&out, &context](const nlohmann::json& element, size_t index) {
                return FieldCodec<T>::Read(element, out[index], context);
            });
    }
    static void Remap(std::vector<T>& values, const RefRemap& remap) requires HasRemap<T> {
        for (T& value : values) FieldCodec<T>::Remap(value, remap);
    }
};

/// A reference by path: to an object, its transform, or its first component of type T.
template <class T>
struct FieldCodec<Ref<T>> {
    static Status Read(const nlohmann::json& json, Ref<T>& out, LoadContext& context) {
        // References are assigned after every object exists; the list owning `out` is sized by then.
        return context.DeferReference(json, [&out](GameObject* target) -> Status {
            if constexpr (std::is_same_v<T, GameObject>) {
                out = Ref<T>(target);
            } else {
                T* component = target->GetComponent<T>();
                if (!component) return Error{"the object has no " + std::string(TypeName<T>())};
                out = Ref<T>(component);
            }
            return Status::Success();
        });
    }
    static void Remap(Ref<T>& value, const RefRemap& remap) {
        if (Object* clone = remap.Find(value.Id())) value = Ref<T>(static_cast<T*>(clone));
    }
};

}  // namespace tank

/*
 * Turns JSON values into typed field values, with one reader per type on top of shared helpers for
 * whole numbers, single floats and float tuples. The codec functions walk lists and records and
 * hand each entry to the reader of its own type. A value of the wrong kind comes back as an error
 * Status whose text begins with the place inside the value, and each enclosing level puts its own
 * place in front through Nest. Nothing is kept between calls.
 */
#include "platform/data/field_codec.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "platform/core/data_limits.h"
#include "platform/core/vector_rules.h"

namespace tank {

using nlohmann::json;

namespace {

Error Expected(const char* what, const json& value) {
    return Error{std::string("expected ") + what + ", got " + DescribeJson(value)};
}

template <class Int>
Error OutOfRange(const json& value) {
    return Error{"expected an integer from " + std::to_string(std::numeric_limits<Int>::min()) + " to " +
                 std::to_string(std::numeric_limits<Int>::max()) + ", got " + DescribeJson(value)};
}

// Handles the three forms in which the parser stores a number and writes `out` only after the
// range check, so a failed read leaves the old value. Text, booleans and null fall through to the
// last return.
template <class Int>
Status ReadInteger(const json& value, Int& out) {
    // Unsigned first: read as signed, 18446744073709551615 would wrap to -1.
    if (value.is_number_unsigned()) {
        const auto wide = value.get<uint64_t>();
        // The limit is widened to uint64_t so that both sides compare as unsigned: for int,
        // 2147483647 passes and 2147483648 is refused.
        if (wide > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return OutOfRange<Int>(value);
        out = static_cast<Int>(wide);
        return Status::Success();
    }
    if (value.is_number_integer()) {
        const auto wide = value.get<int64_t>();
        if (wide < std::numeric_limits<Int>::min() || wide > std::numeric_limits<Int>::max())
            return OutOfRange<Int>(value);
        out = static_cast<Int>(wide);
        return Status::Success();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Both bounds are powers of two, exact as doubles: the upper one itself is already too big.
        const double bound = std::ldexp(1.0, std::numeric_limits<Int>::digits);
        // NaN differs from itself and fails here; infinity equals its own floor and is caught by
        // the range check below.
        if (std::floor(number) != number) return Expected("an integer", value);
        // Must come before the cast, since converting a double outside Int's range is undefined.
        // For int the bound is 2^31, so -2147483648.0 is accepted and 2147483648.0 is not.
        if (number < -bound || number >= bound) return OutOfRange<Int>(value);
        out = static_cast<Int>(number);
        return Status::Success();
    }
    return Expected("an integer", value);
}

/// Reads a number that is finite and of a size the game can use.
Status ReadNumber(const json& value, double& out) {
    if (!value.is_number()) return Expected("a number", value);
    const double number = value.get<double>();
    if (!DataLimits::IsUsableNumber(number)) return Expected("a number between -1e6 and 1e6", value);
    out = number;
    return Status::Success();
}

Status ReadFloat(const json& value, float& out) {
    double number = 0.0;
    if (Status read = ReadNumber(value, number); !read) return read;
    out = static_cast<float>(number);
    return Status::Success();
}

/// Reads [x, y, ...] or {"x": .., "y": ..} into `count` floats.
Status ReadFloats(const json& value, float* out, int count, const char* what) {
    static constexpr const char* kKeys[] = {"x", "y", "z", "w"};
    static constexpr const char* kIndices[] = {"[0]", "[1]", "[2]", "[3]"};
    if (value.is_array()) {
        if (static_cast<int>(value.size()) != count) return Expected(what, value);
        for (int i = 0; i < count; ++i) {
            // An entry of the wrong kind is reported against the whole vector, a number outside
            // the limits against its own index. Entries before the failing one are already in
            // `out`.
            if (!value[i].is_number()) return Expected(what, value);
            if (Status read = ReadFloat(value[i], out[i]); !read) return codec::Nest(kIndices[i], read);
        }
        return Status::Success();
    }
    if (value.is_object()) {
        for (int i = 0; i < count; ++i) {
            // Only the first `count` keys are looked up, and each of them must be present.
            const auto found = value.find(kKeys[i]);
            if (found == value.end() || !found->is_number()) return Expected(what, value);
            if (Status read = ReadFloat(*found, out[i]); !read) return codec::Nest(std::string(".") + kKeys[i], read);
        }
        return Status::Success();
    }
    return Expected(what, value);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Status FieldCodec<bool>::Read(const json& value, bool& out, LoadContext&) {
    if (!value.is_boolean()) return Expected("true or false", value);
    out = value.get<bool>();
    return Status::Success();
}

Status ReadJsonInteger(const json& value, int& out) { return ReadInteger(value, out); }

Status ReadJsonInteger(const json& value, int64_t& out) { return ReadInteger(value, out); }

Status FieldCodec<int>::Read(const json& value, int& out, LoadContext&) { return ReadInteger(value, out); }

Status FieldCodec<int64_t>::Read(const json& value, int64_t& out, LoadContext&) { return ReadInteger(value, out); }

Status FieldCodec<float>::Read(const json& value, float& out, LoadContext&) { return ReadFloat(value, out); }

Status FieldCodec<double>::Read(const json& value, double& out, LoadContext&) { return ReadNumber(value, out); }

Status FieldCodec<std::string>::Read(const json& value, std::string& out, LoadContext&) {
    if (!value.is_string()) return Expected("text", value);
    out = value.get<std::string>();
    return Status::Success();
}

// ReadFloats writes through the address of x, relying on glm to keep the components next to each
// other in memory.
Status FieldCodec<glm::vec2>::Read(const json& value, glm::vec2& out, LoadContext&) {
    return ReadFloats(value, &out.x, 2, "a 2D vector [x, y]");
}

Status FieldCodec<glm::vec3>::Read(const json& value, glm::vec3& out, LoadContext&) {
    return ReadFloats(value, &out.x, 3, "a 3D vector [x, y, z]");
}

Status FieldCodec<glm::vec4>::Read(const json& value, glm::vec4& out, LoadContext&) {
    return ReadFloats(value, &out.x, 4, "a 4D vector [x, y, z, w]");
}

// The angles go into a temporary first, so `out` changes only when all three are valid. Four
// quaternion components are refused, as the list must have three entries.
Status FieldCodec<glm::quat>::Read(const json& value, glm::quat& out, LoadContext&) {
    glm::vec3 degrees{0.0f};
    Status read = ReadFloats(value, &degrees.x, 3, "Euler angles [x, y, z] in degrees");
    if (read) out = Vec::FromEuler(degrees);
    return read;
}

Status FieldCodec<Color>::Read(const json& value, Color& out, LoadContext&) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // Sizes 7 and 9 are '#' plus three or four digit pairs, which keeps text[i + 1] inside the
        // string. Other text falls through to the final error.
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            // Alpha stays at 1 when only three pairs are given: "#FF8000" becomes (1, 128/255, 0,
            // 1).
            float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
                const int high = HexDigit(text[i]);
                const int low = HexDigit(text[i + 1]);
                if (high < 0 || low < 0) return Expected("a colour \"#RRGGBB\" or [r, g, b, a]", value);
                channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
            }
            out = {channels[0], channels[1], channels[2], channels[3]};
            return Status::Success();
        }
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        Status read = ReadFloats(value, channels, static_cast<int>(value.size()), "a colour [r, g, b, a]");
        if (!read) return read;
        out = {channels[0], channels[1], channels[2], channels[3]};
        return Status::Success();
    }
    return Expected("a colour \"#RRGGBB\" or [r, g, b, a]", value);
}

Status FieldCodec<LayerMask>::Read(const json& value, LayerMask& out, LoadContext&) {
    // A plain number is taken as the bits themselves: 5 selects layers 0 and 2.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > std::numeric_limits<uint32_t>::max())
            return Expected("a list of layer names or a 32-bit mask", value);
        out.Value = value.get<uint32_t>();
        return Status::Success();
    }
    if (!value.is_array()) return Expected("a list of layer names", value);
    LayerMask mask;
    for (const json& name : value) {
        // An entry that is not text becomes -1 and so shares the check for an unknown name. Bits
        // are joined with OR, so a repeated name changes nothing.
        const int layer = name.is_string() ? Layers::NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0) return Expected("a layer name", name);
        mask.Value |= 1u << layer;
    }
    out = mask;
    return Status::Success();
}

namespace codec {

// `resize` runs once, before any element is read: readers write into the slots of the sized list,
// and deferred references keep the address of their slot, so the list must not be resized again
// until they are resolved.
Status ReadArray(const json& value, const std::function<void(size_t)>& resize,
                 const std::function<Status(const json&, size_t)>& element) {
    if (!value.is_array()) return Expected("a list", value);
    resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        Status read = element(value[i], i);
        if (!read) return Nest("[" + std::to_string(i) + "]", read);
    }
    return Status::Success();
}

// `type` must describe what `owner` points at, since the pointer itself carries no type. The JSON
// library keeps object keys sorted, so fields are read by name order, not file order, and the
// first bad one in that order is reported.
Status ReadRecord(const json& value, void* owner, const RecordType& type, LoadContext& context) {
    if (!value.is_object()) return Expected("an object of fields", value);
    for (const auto& [name, fieldValue] : value.items()) {
        const FieldInfo* field = type.FindField(name);
        if (!field) return Error{"." + name + ": unknown field"};
        Status read = field->Read(fieldValue, owner, context);
        if (!read) return Nest("." + name, read);
    }
    return Status::Success();
}

Status ReadEnum(const json& value, std::span<const EnumValue> values, int& out) {
    // Names only: a number could name no value at all (200, -1, the count of values) and reach a renderer's table.
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        for (const EnumValue& each : values)
            if (each.Name == name) {
                out = each.Value;
                return Status::Success();
            }
    }
    return Expected("one of the enumeration's names", value);
}

// Called from the innermost level outwards: "expected text" becomes "[2]: expected text", then
// "._names[2]: expected text".
Error Nest(const std::string& where, const Status& inner) {
    const std::string& message = inner.Message();
    // Nested locations join directly ("[1]._reward"); a plain problem follows after ": ".
    const bool nested = !message.empty() && (message[0] == '[' || message[0] == '.');
    return Error{where + (nested ? "" : ": ") + message};
}

}  // namespace codec

}  // namespace tank

/*
 * Keeps one process-wide table of layer names and translates between names, indices and bit masks.
 * Lookups, SetName, Load and Reset all go through Names(), so a change made by one is seen by the
 * next lookup.
 */
#include "platform/scene/layers.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_file.h"

namespace tank {

namespace {
std::array<std::string, Layers::kCount> BuiltInNames() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}
}  // namespace

std::array<std::string, Layers::kCount>& Layers::Names() {
    // Built on first use and handed out by mutable reference, which is how SetName and Reset
    // change it in place.
    static std::array<std::string, kCount> names = BuiltInNames();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match slot 3,
    // the first gap in the built-in names.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // The function returns a reference, so the out-of-range case needs a string that outlives the
    // call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // With the built-in names, "Water" and "UI" give 1 << 4 | 1 << 5 = 48. The unsigned 1u
        // keeps the shift for layer 31 well defined.
        if (layer >= 0) mask.Value |= 1u << layer;
    }
    return mask;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

void Layers::Reset() { Names() = BuiltInNames(); }

Status Layers::Load(const std::filesystem::path& file) {
    Result<nlohmann::json> read = ReadJsonFile(file);
    if (!read) return Error{read.Message()};
    const nlohmann::json& data = *read;
    if (!data.is_object() || !data.contains("layers") || !data["layers"].is_object())
        return Error{file.string() + ": expected an object with a \"layers\" object"};
    for (const auto& [key, value] : data["layers"].items()) {
        int layer = -1;
        try {
            // std::stoi throws on a key that isn't a number or overflows an int; layer then stays
            // -1 and the range check below reports it.
            layer = std::stoi(key);
        } catch (...) {}
        if (layer < 0 || layer >= kCount || !value.is_string())
            return Error{file.string() + ": layers." + key + ": expected a layer index 0..31 naming a string"};
        SetName(layer, value.get<std::string>());
    }
    return Status::Success();
}

}  // namespace tank

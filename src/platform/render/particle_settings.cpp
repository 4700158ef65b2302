/*
 * Turns JSON into particle settings. A bare string is looked up among the registered presets and
 * copied whole. An object starts from the plain defaults, takes on its preset if it names one,
 * then has its own fields read over that, using the table of keys built in Describe. Presets must
 * therefore be registered before data that names them is read.
 */
#include "platform/render/particle_settings.h"

#include <nlohmann/json.hpp>

#include "platform/data/type_builder.h"
#include "platform/render/particle_presets.h"
#include "platform/render/particle_settings_codec.h"

namespace tank {
namespace {

// Overwrites all of `out` with the preset, so it has to run before any single field is set. On an
// error `out` stays as it was.
Status ApplyPreset(const nlohmann::json& name, ParticleSettings& out) {
    if (!name.is_string()) return Error{"expected the name of a particle preset, got " + name.dump()};
    const ParticleSettings* preset = ParticlePresets::Find(name.get<std::string>());
    if (!preset) {
        std::string known;
        for (const std::string& each : ParticlePresets::Names()) known += (known.empty() ? "" : ", ") + each;
        return Error{"no particle preset \"" + name.get<std::string>() + "\" (there are " + known + ")"};
    }
    out = *preset;
    return Status::Success();
}

}  // namespace

// The keys are what data files write and need not match the member: "color" fills StartColor and
// "shape" fills Form.
void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& type) {
    type.Field("preset", &ParticleSettings::Preset)
        .Field("duration", &ParticleSettings::Duration)
        .Field("looping", &ParticleSettings::Looping)
        .Field("burst", &ParticleSettings::Burst)
        .Field("rate", &ParticleSettings::Rate)
        .Field("lifetime", &ParticleSettings::Lifetime)
        .Field("speed", &ParticleSettings::Speed)
        .Field("size", &ParticleSettings::Size)
        .Field("endSize", &ParticleSettings::EndSize)
        .Field("color", &ParticleSettings::StartColor)
        .Field("endColor", &ParticleSettings::EndColor)
        .Field("fadeOut", &ParticleSettings::FadeOut)
        .Field("gravity", &ParticleSettings::Gravity)
        .Field("drag", &ParticleSettings::Drag)
        .Field("spread", &ParticleSettings::Spread)
        .Field("radius", &ParticleSettings::Radius)
        .Field("spin", &ParticleSettings::Spin)
        .Field("useFloor", &ParticleSettings::UseFloor)
        .Field("floorHeight", &ParticleSettings::FloorHeight)
        .Field("bounce", &ParticleSettings::Bounce)
        .Field("shape", &ParticleSettings::Form)
        .Field("blend", &ParticleSettings::Blend)
        .Field("capacity", &ParticleSettings::Capacity)
        .Field("instances", &ParticleSettings::Instances);
}

Status FieldCodec<ParticleSettings>::Read(const nlohmann::json& json, ParticleSettings& out, LoadContext& context) {
    if (json.is_string()) return ApplyPreset(json, out);
    if (!json.is_object()) return Error{"expected a particle preset's name or an object of fields, got " + json.dump()};
    // The preset goes first whatever the key order, so the other fields override it.
    ParticleSettings read;
    if (auto preset = json.find("preset"); preset != json.end())
        if (Status applied = ApplyPreset(*preset, read); !applied) return codec::Nest(".preset", applied);
    // With {"preset": "Smoke", "rate": 12}, `read` already holds Smoke's values here and only its
    // Rate becomes 12.
    if (Status fields = codec::ReadRecord(json, &read, RecordTypeOf<ParticleSettings>(), context); !fields)
        return fields;
    // Assigned last, so a bad field leaves `out` untouched. On success nothing `out` held before
    // survives, even for keys the object omits.
    out = std::move(read);
    return Status::Success();
}

}  // namespace tank

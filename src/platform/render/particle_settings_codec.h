#pragma once
// Particle settings in data are a preset's name ("Sparks"), or an object of fields that may name a preset to
// start from and override some of it: {"preset": "Smoke", "looping": true, "rate": 12}. The preset is applied
// first whatever the order of the keys.
#include "platform/data/field_codec.h"
#include "platform/render/particle_settings.h"

namespace tank {

template <>
struct FieldCodec<ParticleSettings> {
    static Status Read(const nlohmann::json& json, ParticleSettings& out, LoadContext& context);
};

}  // namespace tank

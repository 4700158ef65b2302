#pragma once
// Particle settings by name, for scenes and game code: the game's stock effects ("Sparks" for hits,
// "Smoke" and "Debris" for destruction, "Pickup" for collected drops) are there from the start.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/particle_settings.h"

namespace tank {

class ParticlePresets {
public:
    /// The settings registered under `name`, or nullptr.
    static const ParticleSettings* Find(std::string_view name);
    /// Adds a preset, or replaces the one of that name. Its Preset field is set to `name`.
    static void Register(const std::string& name, ParticleSettings settings);
    /// Every registered name, sorted.
    static std::vector<std::string> Names();
};

}  // namespace tank

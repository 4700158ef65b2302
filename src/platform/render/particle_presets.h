#pragma once
// Particle settings by name, for scenes and game code. Content registers its stock effects at start-up.
#include <string>
#include <string_view>
#include <utility>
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

    /// Registers presets as it is constructed, for content defined at namespace scope.
    struct Registration {
        explicit Registration(std::vector<std::pair<std::string, ParticleSettings>> presets) {
            for (auto& [name, settings] : presets) Register(name, std::move(settings));
        }
    };
};

}  // namespace tank

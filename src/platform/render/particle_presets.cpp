/*
 * Keeps one table of particle settings by name for the whole process, filled by Register and
 * searched by Find.
 */
#include "platform/render/particle_presets.h"

#include <functional>
#include <map>

namespace tank {
namespace {

std::map<std::string, ParticleSettings, std::less<>>& Registry() {
    // Made on first use, so it is ready even for calls during static initialisation.
    static std::map<std::string, ParticleSettings, std::less<>> presets;
    return presets;
}

}  // namespace

const ParticleSettings* ParticlePresets::Find(std::string_view name) {
    const auto& presets = Registry();
    auto found = presets.find(name);
    // Map entries stay put, so the pointer survives later registrations; registering the same name
    // again overwrites the settings it points to.
    return found == presets.end() ? nullptr : &found->second;
}

void ParticlePresets::Register(const std::string& name, ParticleSettings settings) {
    settings.Preset = name;
    Registry().insert_or_assign(name, std::move(settings));
}

std::vector<std::string> ParticlePresets::Names() {
    std::vector<std::string> names;
    for (const auto& [name, settings] : Registry()) names.push_back(name);
    return names;
}

}  // namespace tank

#pragma once
// The engine the loader targets read into: the game's own assets, layer names and every registered component type.
#include "platform/engine/engine.h"
#include "platform/scene/layers.h"

namespace tank::fuzz {

/// Made once and never destroyed: the object table it uses may be gone by the time statics are torn down at exit.
inline Engine& SharedEngine() {
    static Engine* engine = [] {
        const std::filesystem::path assets = TANK_FUZZ_ASSETS_DIR;
        if (!Layers::Load(assets / "layers.json")) __builtin_trap();
        return new Engine(Engine::Settings{assets, 1});
    }();
    return *engine;
}

}  // namespace tank::fuzz

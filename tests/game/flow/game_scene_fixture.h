#pragma once
// The shipped game: an engine over the real assets and build list, a fresh data folder, and Input fed by a
// script with the UI system dispatching it, as the executable sets them up headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/singleton.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/input/scripted_source.h"
#include "platform/physics/collision_matrix.h"
#include "platform/render/screen.h"
#include "platform/scene/build_list.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/ui_system.h"
#include "support/game_storage.h"

namespace tank::testing {

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path assets = TANK_TEST_ASSETS_DIR;
        Layers::Reset();
        CollisionMatrix::Reset();
        Screen::Reset();
        engine = std::make_unique<Engine>(Engine::Settings{assets, 5});
        ASSERT_TRUE(Layers::Load(assets / "layers.json"));
        ASSERT_TRUE(CollisionMatrix::Load(assets / "layers.json"));
        Result<BuildList> buildList = BuildList::Load(assets / "build_list.json");
        ASSERT_TRUE(buildList) << buildList.Message();
        engine->Scenes().SetBuildList(*buildList);
        input = &Input::Start(*engine);
        input->AddSource(Script);
        ui = &ui::UiSystem::Start(*engine);
    }
    void TearDown() override { engine.reset(); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    /// Opens level select, starts the first level as a tap on it would and lets the level come in.
    void StartFirstLevel() {
        ASSERT_NE(engine->Scenes().LoadScene("SampleScene"), nullptr);
        RunFrames(2);
        game::GameManager::Instance()->LoadLevel(0);
        RunFrames(45);
    }
    /// The frame the engine runs next.
    int64_t NextFrame() const { return engine->GetClock().FrameCount() + 1; }
    std::vector<std::string> OpenScenes() const {
        std::vector<std::string> names;
        for (const auto& scene : engine->Scenes().OpenScenes()) names.push_back(scene->Name());
        return names;
    }

    testing::GameStorage storage;
    std::unique_ptr<Engine> engine;
    ScriptedSource Script;
    Input* input = nullptr;
    ui::UiSystem* ui = nullptr;
};

}  // namespace tank::testing

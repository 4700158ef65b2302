#pragma once
// A fresh engine plus scene objects written as JSON, with templates written to a temporary folder, and the
// layers named as the game ships them.
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "game/flow/singleton.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_graph.h"
#include "support/engine_fixture.h"
#include "support/shipped_layers.h"
#include "support/temp_folder.h"

namespace tank::testing {

class SceneFixture : public EngineTest {
protected:
    static constexpr int kPlayerLayer = ShippedLayers::kPlayer;
    static constexpr int kEnemyLayer = ShippedLayers::kEnemy;
    static constexpr int kObstacleLayer = ShippedLayers::kObstacle;

    void SetUp() override {
        EngineTest::SetUp();
        ShippedLayers::Load();
    }

    /// Writes assets-style template NAME.json ({"object": ...}) for Load to find.
    void AddTemplate(const std::string& name, const std::string& objectJson) {
        _templateFolder.Write(name + ".json", R"({"object": )" + objectJson + "}");
    }

    /// The "object" of the game's own assets/templates/NAME.json, for AddTemplate.
    static std::string AssetTemplate(const std::string& name) {
        std::ifstream file(FixturesDir() / "../../assets/templates" / (name + ".json"));
        return nlohmann::json::parse(file).at("object").dump();
    }

    /// Loads scene objects ({"objects": [...]}) into the active scene and wakes them; returns the roots.
    std::vector<GameObject*> Load(const std::string& sceneJson) {
        Result<LoadedObjects> loaded = SceneLoader::LoadJson(nlohmann::json::parse(sceneJson), "test.json", _templates);
        EXPECT_TRUE(loaded) << loaded.Message();
        std::vector<GameObject*> roots;
        if (!loaded) return roots;
        for (auto& root : loaded->Roots)
            roots.push_back(&SceneGraph::AttachRoot(std::move(root), engine().Scenes().ActiveScene()));
        for (GameObject* root : roots) SceneGraph::Awaken(*root);
        return roots;
    }
    /// Loads one object ({...}) and returns it.
    GameObject& LoadOne(const std::string& objectJson) { return *Load(R"({"objects": [)" + objectJson + "]}").at(0); }

    /// Runs `count` physics steps, one per frame.
    void RunSteps(int count) { RunFrames(count, Clock::kFixedStepSeconds); }

private:
    TempFolder _templateFolder;
    TemplateLibrary _templates{_templateFolder.Path(), FixturesDir() / "data"};
};

}  // namespace tank::testing

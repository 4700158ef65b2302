// The shipped templates against the game scene's debris manager: everything that asks for debris at its death
// names a kind the manager has a pool of, and throws all of its pieces.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/combat/destroy_particle.h"
#include "game/combat/health.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

namespace tank::game {
namespace {

// Plays the shipped templates against the debris settings of the shipped scene, so a kind or piece
// count that disagrees between the two sets of JSON fails here. The helpers read the files raw to
// learn what each template asks for, while the template library and scene loader build the real
// objects from the same folder. The test then kills one instance of each asker and compares the
// number of DestroyParticle components found before and after.
const std::filesystem::path kShippedAssets = TANK_TEST_ASSETS_DIR;

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

/// The debris manager's component as the game scene configures it; null when the scene has none.
nlohmann::json GameSceneDebrisManager() {
    const nlohmann::json scene = ReadJson(kShippedAssets / "scenes" / "SampleScene.json");
    for (const nlohmann::json& object : scene.at("objects"))
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.at("type") == "DestroyBlocksManager") return component;
    // Converts to a JSON null, which the test checks with is_null before building its scene.
    return nullptr;
}

// Template is the file's stem, which doubles as the key for TemplateLibrary::Get; Pieces is the
// count the test expects to see thrown.
struct DebrisAsker {
    std::string Template;
    std::string Kind;
    int Pieces;
};

/// Every shipped template whose own Health throws debris at its death.
std::vector<DebrisAsker> DebrisAskers() {
    std::vector<DebrisAsker> askers;
    for (const auto& file : std::filesystem::directory_iterator(kShippedAssets / "templates")) {
        const nlohmann::json object = ReadJson(file.path()).at("object");
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
            const nlohmann::json fields = component.value("fields", nlohmann::json::object());
            // A missing flag reads as false and skips the component. Only the template's root
            // object is searched, not any children.
            if (component.at("type") != "Health" || !fields.value("_spawnDestroyParticles", false)) continue;
            askers.push_back({file.path().stem().string(), fields.value("_particleId", ""),
                              fields.value("_destroyParticlesCount", 0)});
        }
    }
    return askers;
}

int FlyingPieces() {
    std::vector<DestroyParticle*> pieces;
    FindObjectsOfType<DestroyParticle>(pieces);
    return static_cast<int>(pieces.size());
}

TEST(ShippedDebrisTest, EveryTemplateThatAsksForDebrisThrowsAllItsPiecesInTheGameScene) {
    // Layers is reached through static calls, so names left by an earlier test are cleared before
    // the shipped ones are loaded.
    Layers::Reset();
    ASSERT_TRUE(Layers::Load(kShippedAssets / "layers.json"));
    Engine engine(Engine::Settings{kShippedAssets, 7});
    TemplateLibrary templates(kShippedAssets / "templates", kShippedAssets / "data");
    const nlohmann::json manager = GameSceneDebrisManager();
    ASSERT_FALSE(manager.is_null()) << "the game scene has no debris manager";
    // A scene holding nothing but the manager keeps the other objects of SampleScene out of the
    // piece count.
    const nlohmann::json scene = {{"objects", {{{"name", "Debris Manager"}, {"components", {manager}}}}}};
    Result<LoadedObjects> loaded = SceneLoader::LoadJson(scene, "debris manager", templates);
    ASSERT_TRUE(loaded) << loaded.Message();
    for (auto& root : loaded->Roots)
        SceneGraph::Awaken(SceneGraph::AttachRoot(std::move(root), engine.Scenes().ActiveScene()));

    const std::vector<DebrisAsker> askers = DebrisAskers();
    // With no askers the loop below would not run and the test would pass without checking
    // anything.
    ASSERT_FALSE(askers.empty());
    for (const DebrisAsker& asker : askers) {
        SCOPED_TRACE(asker.Template + " asks for '" + asker.Kind + "'");
        Result<TemplateRef> source = templates.Get(asker.Template);
        ASSERT_TRUE(source) << source.Message();
        GameObject& object = Instantiate(**source, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Health* health = object.GetComponent<Health>();
        ASSERT_NE(health, nullptr);
        engine.RunFrame(1.0f / 60.0f);
        // Pieces from earlier templates may still be flying, so only the difference counts: 12
        // before and 20 after means this template threw 8.
        const int before = FlyingPieces();
        // The cap of 100 hits makes an object that cannot die fail the assertion below instead of
        // looping forever. No frame runs between the death and the count, so the pieces must be
        // thrown inside Damage.
        for (int hit = 0; hit < 100 && !health->IsDead(); ++hit) health->Damage(glm::vec3(0.0f), 1);
        ASSERT_TRUE(health->IsDead());
        EXPECT_EQ(FlyingPieces() - before, asker.Pieces);
    }
}

}  // namespace
}  // namespace tank::game

// One physics step plus one frame of a room in play: the player's tank against 12 thinking enemy tanks (4 of
// them looking for one-bounce ricochet shots), with 30 live bullets, in the first room of the third level.
// The tanks cannot die, so the room stays in play; bullets that end are replaced between iterations.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench_storage.h"
#include "game/combat/health.h"
#include "game/combat/projectile.h"
#include "game/enemies/enemy_base.h"
#include "game/flow/gameplay_manager.h"
#include "game/level/room.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/load_context.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/physics/collision_matrix.h"
#include "platform/scene/build_list.h"
#include "platform/scene/component_type.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

namespace {

using namespace tank;

constexpr int kBullets = 30;
constexpr int kUnkillable = 1000000;
// Two seconds of play before measuring: every tank has picked a zone and a destination, the first shots fly.
constexpr int kWarmUpFrames = 100;

/// Template and start position of every enemy; the bosses and the random movers search by ricochet.
struct EnemySpawn {
    const char* Template;
    glm::vec3 Position;
};
constexpr EnemySpawn kEnemies[] = {
    {"Enemy_Boss_01", {-4, 0, 7}},
    {"Enemy_Boss_01", {4, 0, 7}},
    {"RandomMovementEnemy", {-7, 0, 3}},
    {"RandomMovementEnemy", {7, 0, 5}},
    {"Enemy", {-6, 0, 1}},
    {"Enemy", {0, 0, 5}},
    {"Enemy", {7, 0, -1}},
    {"Enemy_ThreeBullets", {-8, 0, 8}},
    {"Enemy_ThreeBullets", {8, 0, 0}},
    {"Enemy_Aggressive", {2, 0, 1}},
    {"Enemy_Aggressive", {-3, 0, 2}},
    {"Enemy_Ballistic", {0, 0, 8}},
};

/// The 12 tanks, a zone over the room's play area and the three-bullet tanks' route, under one object.
nlohmann::json SquadJson() {
    const nlohmann::json route = {"Squad/Route/P0", "Squad/Route/P1", "Squad/Route/P2", "Squad/Route/P3"};
    const nlohmann::json zone = {{"name", "Zone"},
                                 {"position", {0, 0, 2.5}},
                                 {"components",
                                  {{{"type", "EnemyMovementZone"},
                                    {"fields", {{"_zoneId", 10}, {"_zoneType", "Box"}, {"_boxSize", {16, 11}}}}}}}};
    nlohmann::json corners = nlohmann::json::array();
    const std::pair<const char*, glm::vec3> cornerPoints[] = {
        {"P0", {-8, 0, 8}}, {"P1", {8, 0, 8}}, {"P2", {8, 0, 0}}, {"P3", {-8, 0, 0}}};
    for (const auto& [name, at] : cornerPoints) corners.push_back({{"name", name}, {"position", {at.x, at.y, at.z}}});
    nlohmann::json children = nlohmann::json::array({zone, {{"name", "Route"}, {"children", corners}}});
    for (const EnemySpawn& spawn : kEnemies) {
        nlohmann::json overrides = {{{"type", "Health"}, {"fields", {{"_health", kUnkillable}}}}};
        if (std::string(spawn.Template) == "Enemy_ThreeBullets")
            overrides.push_back({{"type", "EnemyWayPointsMovement"}, {"fields", {{"_points", route}}}});
        children.push_back({{"template", spawn.Template},
                            {"name", spawn.Template},
                            {"position", {spawn.Position.x, spawn.Position.y, spawn.Position.z}},
                            {"rotation", {0, 180, 0}},
                            {"overrides", overrides}});
    }
    return {{"objects", {{{"name", "Squad"}, {"children", children}}}}};
}

/// Swaps the level's own enemies for the squad, in the first room.
Status StaffFirstRoom(TemplateLibrary& templates) {
    std::vector<game::EnemyBase*> shipped;
    FindObjectsOfType<game::EnemyBase>(shipped, true);
    for (game::EnemyBase* enemy : shipped) SceneGraph::DestroyNow(enemy->GetGameObject());
    std::vector<game::Room*> rooms;
    FindObjectsOfType<game::Room>(rooms);
    if (rooms.empty()) return Error{"the level has no room"};
    game::Room* first = rooms.front();
    for (game::Room* room : rooms)
        if (room->RoomId() < first->RoomId()) first = room;
    Result<LoadedObjects> squad = SceneLoader::LoadJson(SquadJson(), "bench", templates);
    if (!squad) return Error{squad.Message()};
    SceneGraph::Awaken(SceneGraph::AttachChild(std::move(squad->Roots.front()), first->GetGameObject()));
    return Status::Success();
}

/// Raises the tank's health through the loader's own field reader, as a scene override would.
Status MakeUnkillable(GameObject& tank, TemplateLibrary& templates) {
    auto* health = tank.GetComponent<game::Health>();
    if (!health) return Error{"the player's tank has no health"};
    LoadContext context("bench", &templates);
    return health->Type()->Record().FindField("_health")->Read(kUnkillable, static_cast<Component*>(health), context);
}

/// Level3 with the squad in its first room, the managers, and the player's tank in play.
Status StartPlay(Engine& engine) {
    Result<BuildList> scenes = BuildList::Load(engine.AssetsDir() / "build_list.json");
    if (!scenes) return Error{scenes.Message()};
    engine.Scenes().SetBuildList(*scenes);
    if (!engine.Scenes().LoadScene("Level3")) return Error{"Level3 did not load"};
    if (Status staffed = StaffFirstRoom(TemplateLibrary::Current()); !staffed) return staffed;
    const nlohmann::json managers = {
        {"objects",
         {{{"name", "Gameplay"},
           {"components", {{{"type", "GameplayManager"}, {"fields", {{"_characterTemplate", "PlayerTank"}}}}}}},
          {{"name", "Enemies"}, {"components", {{{"type", "EnemyManager"}}}}}}}};
    Result<LoadedObjects> loaded = SceneLoader::LoadJson(managers, "bench", TemplateLibrary::Current());
    if (!loaded) return Error{loaded.Message()};
    for (auto& root : loaded->Roots)
        SceneGraph::Awaken(SceneGraph::AttachRoot(std::move(root), engine.Scenes().ActiveScene()));
    game::GameplayManager* gameplay = game::GameplayManager::Instance();
    gameplay->InitializeLevel(nullptr);
    if (!gameplay->CharacterObject()) return Error{"no player's tank was made"};
    if (Status raised = MakeUnkillable(*gameplay->CharacterObject(), TemplateLibrary::Current()); !raised)
        return raised;
    gameplay->StartLevel();
    // Nobody touches the screen here: play goes on without the first touch.
    gameplay->IsGamePausedAfterRoomChange = false;
    return Status::Success();
}

int LiveBullets(std::vector<game::Projectile*>& scratch) {
    scratch.clear();
    FindObjectsOfType<game::Projectile>(scratch);
    int flying = 0;
    for (game::Projectile* projectile : scratch) flying += projectile->Released() && !projectile->Destroyed();
    return flying;
}

/// Adds player bullets until 30 fly, enemy shots included.
void TopUpBullets(const Template& bullet, int flying) {
    Random& random = Random::Shared();
    for (; flying < kBullets; ++flying) {
        const glm::vec3 from{random.Range(-8.0f, 8.0f), 0.6f, random.Range(-8.0f, 8.0f)};
        const float angle = random.Range(0.0f, 6.283f);
        GameObject& made = Instantiate(bullet, from, glm::quat(1, 0, 0, 0));
        made.GetComponent<game::Projectile>()->Shoot(from, {std::sin(angle), 0.0f, std::cos(angle)}, 1, true);
    }
}

struct EnemyTally {
    int Awake = 0;
    int SeeingPlayer = 0;
    /// Of those, the ones whose last look found a one-bounce shot.
    int SeeingByRicochet = 0;
};

EnemyTally TallyEnemies(std::vector<game::EnemyBase*>& scratch) {
    scratch.clear();
    FindObjectsOfType<game::EnemyBase>(scratch);
    EnemyTally tally;
    for (game::EnemyBase* enemy : scratch) {
        if (!enemy->Enabled()) continue;
        ++tally.Awake;
        tally.SeeingPlayer += enemy->PlayerDetected() != game::PlayerDetectionType::None;
        tally.SeeingByRicochet += enemy->PlayerDetected() == game::PlayerDetectionType::ByRicochet;
    }
    return tally;
}

/// Warms the room up, then times frames; the counters are averages over the timed frames.
void MeasureFrames(benchmark::State& state, Engine& engine) {
    if (Status started = StartPlay(engine); !started) {
        state.SkipWithError(started.Message().c_str());
        return;
    }
    Result<TemplateRef> bullet = TemplateLibrary::Current().Get("PlayerBullet");
    if (!bullet) {
        state.SkipWithError(bullet.Message().c_str());
        return;
    }
    std::vector<game::Projectile*> projectiles;
    std::vector<game::EnemyBase*> enemies;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        TopUpBullets(**bullet, LiveBullets(projectiles));
        engine.RunFrame(0.02f);
    }
    double awake = 0;
    double flying = 0;
    double seeing = 0;
    double byRicochet = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TopUpBullets(**bullet, LiveBullets(projectiles));
        state.ResumeTiming();
        engine.RunFrame(0.02f);  // one physics step and one frame
        state.PauseTiming();
        const EnemyTally tally = TallyEnemies(enemies);
        awake += tally.Awake;
        seeing += tally.SeeingPlayer;
        byRicochet += tally.SeeingByRicochet;
        flying += LiveBullets(projectiles);
        state.ResumeTiming();
    }
    const game::GameplayManager* gameplay = game::GameplayManager::Instance();
    if (!gameplay->GameInProgress() || gameplay->CurrentRoomCompleted())
        state.SkipWithError("play ended while measuring");
    state.counters["enemies awake"] = benchmark::Counter(awake, benchmark::Counter::kAvgIterations);
    state.counters["bullets flying"] = benchmark::Counter(flying, benchmark::Counter::kAvgIterations);
    state.counters["enemies seeing player"] = benchmark::Counter(seeing, benchmark::Counter::kAvgIterations);
    state.counters["of them by ricochet"] = benchmark::Counter(byRicochet, benchmark::Counter::kAvgIterations);
}

void BM_EnemyRoomFrame(benchmark::State& state) {
    Log::SetLevel(Log::Level::Error);
    const std::filesystem::path assets = TANK_BENCH_ASSETS_DIR;
    bench::BenchStorage storage(state, "tank-bench-enemy-room");
    if (!storage.Ready()) return;
    (void)Layers::Load(assets / "layers.json");
    (void)CollisionMatrix::Load(assets / "layers.json");
    {
        Engine engine({assets, 7});
        // The engine of the previous run marked the application as quitting on its way out.
        MeasureFrames(state, engine);
    }
}
BENCHMARK(BM_EnemyRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

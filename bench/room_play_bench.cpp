// One physics step plus one frame of a room in play: the player's tank, 30 live homing bullets and 10
// destructible targets, over the first level's walls. Bullets that end are replaced between iterations.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <vector>

#include "bench_storage.h"
#include "game/combat/projectile.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/physics/collision_matrix.h"
#include "platform/scene/build_list.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

namespace {

using namespace tank;

constexpr int kBullets = 30;
constexpr int kTargets = 10;

// Outlives the engine made in the benchmark below, so it has to be emptied while that engine still
// exists.
std::vector<Ref<game::Projectile>> g_bullets;

// Forgets bullets that are gone or being destroyed, then shoots new ones until the list is full
// again. The first call finds an empty list and makes 30; if 4 ended in the last frame, 26 stay
// and 4 are made.
void TopUpBullets(const Template& bullet) {
    std::erase_if(g_bullets, [](const Ref<game::Projectile>& live) { return !live || live->IsDestroying(); });
    Random& random = Random::Shared();
    while (static_cast<int>(g_bullets.size()) < kBullets) {
        const glm::vec3 from{random.Range(-8.0f, 8.0f), 0.6f, random.Range(-8.0f, 8.0f)};
        // 6.283 is just under a full turn in radians. The sine and cosine below give a level
        // direction of length one: angle 0 points along +z, 1.571 along +x.
        const float angle = random.Range(0.0f, 6.283f);
        GameObject& made = Instantiate(bullet, from, glm::quat(1, 0, 0, 0));
        auto* projectile = made.GetComponent<game::Projectile>();
        projectile->Shoot(from, {std::sin(angle), 0.0f, std::cos(angle)}, 1, true);
        g_bullets.emplace_back(projectile);
    }
}

void BM_RoomFrameWithTankBulletsAndTargets(benchmark::State& state) {
    Log::SetLevel(Log::Level::Error);
    const std::filesystem::path assets = TANK_BENCH_ASSETS_DIR;
    bench::BenchStorage storage(state, "tank-bench-room");
    if (!storage.Ready()) return;
    (void)Layers::Load(assets / "layers.json");
    (void)CollisionMatrix::Load(assets / "layers.json");
    {
        // The inner block destroys the engine before `storage`, which was made first and goes
        // last.
        Engine engine({assets, 5});
        engine.Scenes().SetBuildList(*BuildList::Load(assets / "build_list.json"));
        engine.Scenes().LoadScene("Level1");
        Result<TemplateRef> tank = TemplateLibrary::Current().Get("PlayerTank");
        Instantiate(**tank, {0, 0, -6}, glm::quat(1, 0, 0, 0));
        nlohmann::json targets = {{"objects", nlohmann::json::array()}};
        // Two staggered rows, 1.8 apart in x: target 0 stands at x -8, z 4 and target 9 at x 8.2,
        // z 7. The large health keeps hits from soon removing targets and changing the load being
        // measured.
        for (int i = 0; i < kTargets; ++i)
            targets["objects"].push_back(
                {{"name", "Target"},
                 {"layer", "Enemy"},
                 {"position", {-8 + 1.8 * i, 0.6, 4 + (i % 2) * 3}},
                 {"components",
                  {{{"type", "BoxCollider"}}, {{"type", "Health"}, {"fields", {{"_health", 1000000}}}}}}});
        Result<LoadedObjects> loaded = SceneLoader::LoadJson(targets, "bench", TemplateLibrary::Current());
        for (auto& root : loaded->Roots)
            SceneGraph::Awaken(SceneGraph::AttachRoot(std::move(root), engine.Scenes().ActiveScene()));
        // Homing bullets: they bend towards targets in front of them.
        nlohmann::json homing = {
            {"objects",
             {{{"template", "PlayerBullet"},
               {"name", "HomingBullet"},
               {"overrides",
                {{{"type", "Projectile"},
                  {"fields",
                   {{"_checkSnappingRadius", 6}, {"_snappingMask", {"Enemy"}}, {"_snappingMaxAngle", 90}}}}}}}}}};
        Result<LoadedObjects> prototype = SceneLoader::LoadJson(homing, "bench", TemplateLibrary::Current());
        // The loaded root moves into the template and is not attached to the scene here.
        // TopUpBullets instantiates from it, so it must live as long as the loop.
        const Template bullet("HomingBullet", std::move(prototype->Roots.front()));
        // Two frames run before any bullet exists, which keeps the first frames after loading out
        // of the timing.
        engine.RunFrame(0.02f);
        engine.RunFrame(0.02f);
        for (auto _ : state) {
            // Making bullets is not part of the measured work. With the clock stopped for it, each
            // timed frame starts with 30 listed bullets.
            state.PauseTiming();
            TopUpBullets(bullet);
            state.ResumeTiming();
            engine.RunFrame(0.02f);  // one physics step and one frame
        }
        // Counted after the last frame, whose ended bullets were not replaced, so the counter can
        // be below 30.
        std::vector<game::Projectile*> live;
        FindObjectsOfType<game::Projectile>(live);
        int flying = 0;
        for (game::Projectile* projectile : live) flying += projectile->Released() && !projectile->Destroyed();
        state.counters["flying bullets"] = flying;
        // Google Benchmark may call this function several times while it settles on an iteration
        // count. Each call must start with an empty list, not with references into the engine of
        // the call before.
        g_bullets.clear();
    }
}
BENCHMARK(BM_RoomFrameWithTankBulletsAndTargets)->Unit(benchmark::kMicrosecond);

}  // namespace

// Physics costs on a level the size the game plays on: 40 x 165 m, about 60 wall boxes, 12 tanks and
// 30 bullets in flight. Queries as the game makes them (a long ray, a sphere sweep, an overlap of
// radius 20 into a 10-entry buffer) and one frame holding one physics step.
#include <benchmark/benchmark.h>

#include "bench_level.h"

#include <array>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"

namespace {

using namespace tank;

constexpr int kObstacle = 8;
constexpr int kTank = 9;
constexpr int kBullet = 10;

void Wall(glm::vec3 centre, glm::vec3 size) {
    GameObject& wall = GameObject::Create("Wall");
    wall.SetLayer(kObstacle);
    wall.GetTransform().SetPosition(centre);
    wall.AddComponent<BoxCollider>().SetSize(size);
}

/// The level: a floor, four border walls and 56 wall segments in staggered rows with gaps between them.
struct Level {
    std::unique_ptr<Engine> Owner;

    explicit Level(bool withBodies) {
        Log::SetLevel(Log::Level::Error);
        Layers::SetName(kObstacle, "Obstacle");
        Layers::SetName(kTank, "Tank");
        Layers::SetName(kBullet, "Bullet");
        Owner = std::make_unique<Engine>(Engine::Settings{{}, 7});
        bench::ForEachLevelWall([](glm::vec3 centre, glm::vec3 size) { Wall(centre, size); });
        if (!withBodies) return;
        Random& random = Random::Shared();
        for (int i = 0; i < 12; ++i) {
            GameObject& tank = GameObject::Create("Tank");
            tank.SetLayer(kTank);
            tank.GetTransform().SetPosition(
                {5.0f + 10.0f * static_cast<float>(i % 4), 0.5f, 13.5f + 33.0f * static_cast<float>(i / 4)});
            tank.AddComponent<BoxCollider>().SetSize({1.5f, 1, 2});
            Rigidbody& body = tank.AddComponent<Rigidbody>();
            body.SetMass(10);
            body.SetConstraints(Rigidbody::Freeze::RotationX | Rigidbody::Freeze::RotationZ);
            body.SetVelocity({random.Range(-2.0f, 2.0f), 0, random.Range(-2.0f, 2.0f)});
        }
        for (int i = 0; i < 30; ++i) {
            GameObject& bullet = GameObject::Create("Bullet");
            bullet.SetLayer(kBullet);
            bullet.GetTransform().SetPosition({random.Range(2.0f, 38.0f), 0.5f, random.Range(2.0f, 163.0f)});
            bullet.AddComponent<SphereCollider>().SetRadius(0.15f);
            Rigidbody& body = bullet.AddComponent<Rigidbody>();
            body.SetMass(0.1f);
            body.SetUseGravity(false);
            body.SetConstraints(Rigidbody::Freeze::PositionY | Rigidbody::Freeze::Rotation);
            const glm::vec2 direction = random.InsideUnitCircle();
            body.SetVelocity(glm::vec3(direction.x, 0, direction.y) * 15.0f / std::max(glm::length(direction), 0.1f));
        }
        Owner->RunFrame(0.02f);
    }
};

void BM_Raycast1000Units(benchmark::State& state) {
    Level level(true);
    RaycastHit hit;
    const LayerMask walls = Layers::GetMask({"Obstacle"});
    for (auto _ : state) {
        // Along the level at bullet height, from just inside one end: it meets the first row.
        benchmark::DoNotOptimize(Physics::Raycast({20.5f, 0.5f, 0.5f}, {0.01f, 0, 1}, 1000.0f, walls, hit));
    }
}
BENCHMARK(BM_Raycast1000Units)->Unit(benchmark::kMicrosecond);

void BM_RaycastThroughTheLevelUnblocked(benchmark::State& state) {
    Level level(true);
    RaycastHit hit;
    const LayerMask tanks = Layers::GetMask({"Tank"});
    for (auto _ : state) {
        // A 1000-unit ray that finds nothing on its mask tests every box it passes.
        benchmark::DoNotOptimize(Physics::Raycast({1.0f, 0.5f, 0.5f}, {0.2f, 0, 1}, 1000.0f, tanks, hit));
    }
}
BENCHMARK(BM_RaycastThroughTheLevelUnblocked)->Unit(benchmark::kMicrosecond);

void BM_SphereCast(benchmark::State& state) {
    Level level(true);
    RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Physics::SphereCast({20.5f, 0.5f, 0.5f}, 0.5f, {0.01f, 0, 1}, 100.0f, Physics::kAllLayers, hit));
    }
}
BENCHMARK(BM_SphereCast)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereRadius20(benchmark::State& state) {
    Level level(true);
    std::array<Collider*, 10> found{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::OverlapSphere({20, 0.5f, 80}, 20.0f, Physics::kAllLayers, found));
    }
}
BENCHMARK(BM_OverlapSphereRadius20)->Unit(benchmark::kMicrosecond);

void BM_FrameWithOnePhysicsStep(benchmark::State& state) {
    Level level(true);
    for (auto _ : state) level.Owner->RunFrame(0.02f);
}
BENCHMARK(BM_FrameWithOnePhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutBodies(benchmark::State& state) {
    Level level(false);
    for (auto _ : state) level.Owner->RunFrame(0.02f);
}
BENCHMARK(BM_FrameWithoutBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

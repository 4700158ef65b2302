// Per-frame cost of the loop itself: many live components whose hooks do nothing,
// and the cost of copying a 20-object template into the scene.
#include <benchmark/benchmark.h>

#include "platform/core/log.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

using namespace tank;

class EmptyHooks : public Component {
public:
    void FixedUpdate() override {}
    void Update() override {}
};

void BM_FrameWithEmptyComponents(benchmark::State& state) {
    Log::SetLevel(Log::Level::Error);
    Engine engine({{}, 1});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("Probe").AddComponent<EmptyHooks>();
    engine.RunFrame(0.02f);  // starts every component
    for (auto _ : state) engine.RunFrame(0.02f);  // one physics step and one frame each
    state.counters["components"] = count;
}
BENCHMARK(BM_FrameWithEmptyComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTwentyObjectTemplate(benchmark::State& state) {
    Log::SetLevel(Log::Level::Error);
    Engine engine({{}, 1});
    GameObject& prototype = GameObject::Create("Prototype");
    prototype.SetActive(false);
    Transform* parent = &prototype.GetTransform();
    for (int i = 1; i < 20; ++i) {
        GameObject& child = GameObject::Create("Part");
        child.AddComponent<EmptyHooks>();
        child.GetTransform().SetParent(i % 4 == 0 ? &prototype.GetTransform() : parent);
        parent = &child.GetTransform();
    }
    for (auto _ : state) {
        GameObject& copy = Instantiate(prototype, {1.0f, 0.0f, 2.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        state.PauseTiming();
        Destroy(copy);
        engine.Scenes().FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTwentyObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

// Plays a seeded fighting session headless (the benchmarks' harness and input) and prints, every 60 frames, how
// many objects are live and a hash of every object's name, active flag and exact world pose. Two builds that
// print the same lines played the same game, bit for bit; the first line that differs says when they parted.
//
//   tank_world_trace LEVEL SEED FRAMES [TIMELINE_OUT]
//   tank_world_trace horde:TANKS|spread:TANKS SEED FRAMES
//
// LEVEL is a shipped level (the session restarts after each defeat); horde:TANKS (spread:TANKS) is the crowd benchmark's level with
// that many tanks and an unkillable player. With TIMELINE_OUT the input timeline is also written there, for
// `tankgame --input` runs of the same session.
#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../fight_timeline.h"
#include "../headless_game.h"
#include "../horde_level.h"
#include "platform/scene/world.h"

namespace {

using namespace tank;

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

uint64_t MixFloats(uint64_t hash, const float* values, int count) {
    for (int i = 0; i < count; ++i) hash = Mix(hash, std::bit_cast<uint32_t>(values[i]));
    return hash;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        fmt::print(stderr, "usage: {} LEVEL SEED FRAMES [TIMELINE_OUT]\n", argv[0]);
        return 2;
    }
    const std::string levelArgument = argv[1];
    const auto seed = static_cast<uint64_t>(std::atoll(argv[2]));
    const int frames = std::atoi(argv[3]);
    Result<bench::HordeAssets> chosen = bench::LevelAssetsFor(levelArgument);
    if (!chosen) {
        fmt::print(stderr, "{}\n", chosen.Message());
        return 1;
    }
    const auto [assets, level, crowd] = *chosen;
    const nlohmann::json timeline = bench::FightTimeline(frames + 1, !crowd);
    if (argc > 4) bench::WriteTimeline(timeline, argv[4]);
    bench::HeadlessGame game({assets, seed, level, timeline, {}, {}});
    if (!game.Started()) {
        fmt::print(stderr, "{}\n", game.Started().Message());
        return 1;
    }
    bool guarded = !crowd;
    for (int frame = 1; frame <= frames; ++frame) {
        game.RunFrame();
        if (!guarded) guarded = bench::MakePlayerUnkillable();
        if (frame % 60 != 0) continue;
        uint64_t hash = 0;
        int objects = 0;
        ForEachObject([&](GameObject& object) {
            ++objects;
            const Transform& transform = object.GetTransform();
            const glm::vec3 position = transform.Position();
            const glm::quat rotation = transform.Rotation();
            hash = Mix(hash, std::hash<std::string>{}(object.Name()));
            hash = Mix(hash, object.ActiveInHierarchy());
            hash = MixFloats(hash, &position.x, 3);
            hash = MixFloats(hash, &rotation.x, 4);
        });
        fmt::print("{:5d} {:4d} {:016x}\n", frame, objects, hash);
    }
    if (crowd) std::filesystem::remove_all(assets);
    return 0;
}

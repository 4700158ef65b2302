// Plays a seeded fighting session headless, as the crowd benchmark does, and prints where the heap allocations of
// its steady frames (frames that made and ended no object) come from: each distinct call stack once, with how many
// allocations it made, most first.
//
//   tank_allocation_trace LEVEL|horde:TANKS|spread:TANKS SEED WARM_UP_FRAMES FRAMES
//
// Stacks are resolved with addr2line; a build with debug information adds files and lines.
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../allocation_counter.h"
#include "../fight_timeline.h"
#include "../headless_game.h"
#include "../horde_level.h"
#include "platform/scene/object.h"

namespace {

using namespace tank;

constexpr int kDepth = 20;
// The stacks of one frame are kept in room reserved up front, so taking one allocates nothing.
constexpr size_t kMostPerFrame = 1 << 16;

struct Stack {
    std::array<void*, kDepth> Frames{};
    int Depth = 0;
    bool operator<(const Stack& other) const {
        return std::lexicographical_compare(Frames.begin(), Frames.begin() + Depth, other.Frames.begin(),
                                            other.Frames.begin() + other.Depth);
    }
};

std::vector<Stack>& FrameStacks() {
    static std::vector<Stack> stacks;
    return stacks;
}

void TakeStack() {
    std::vector<Stack>& stacks = FrameStacks();
    if (stacks.size() == stacks.capacity()) return;
    Stack& stack = stacks.emplace_back();
    stack.Depth = backtrace(stack.Frames.data(), kDepth);
}

std::string Resolve(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) return fmt::format("{}", address);
    // A return address points after its call: step back into the call for the right line.
    const auto offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase) - 1;
    const std::string command = fmt::format("addr2line -C -f -i -p -e '{}' {:#x}", info.dli_fname, offset);
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[1024];
        while (fgets(line, sizeof line, pipe)) text += line;
        pclose(pipe);
    }
    if (text.empty() || text.starts_with("??")) return fmt::format("{} in {}", address, info.dli_fname);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        fmt::print(stderr, "usage: {} LEVEL|horde:TANKS|spread:TANKS SEED WARM_UP_FRAMES FRAMES\n", argv[0]);
        return 2;
    }
    const std::string levelArgument = argv[1];
    const auto seed = static_cast<uint64_t>(std::atoll(argv[2]));
    const int warmUp = std::atoi(argv[3]);
    const int frames = std::atoi(argv[4]);
    Result<bench::HordeAssets> chosen = bench::LevelAssetsFor(levelArgument);
    if (!chosen) {
        fmt::print(stderr, "{}\n", chosen.Message());
        return 1;
    }
    const auto [assets, level, crowd] = *chosen;
    std::map<Stack, int64_t> counts;
    int steadyFrames = 0;
    int64_t steadyAllocations = 0;
    {
        bench::HeadlessGame game({assets, seed, level, bench::FightTimeline(warmUp + frames + 1, !crowd), {}, {}});
        if (!game.Started()) {
            fmt::print(stderr, "{}\n", game.Started().Message());
            return 1;
        }
        bool guarded = !crowd;
        for (int frame = 0; frame < warmUp; ++frame) {
            game.RunFrame();
            if (!guarded) guarded = bench::MakePlayerUnkillable();
        }
        FrameStacks().reserve(kMostPerFrame);
        void* warm[1];
        backtrace(warm, 1);  // loads the unwinder, which allocates, before any report
        for (int frame = 0; frame < frames; ++frame) {
            FrameStacks().clear();
            const uint64_t madeBefore = Object::MadeSoFar();
            const uint64_t endedBefore = Object::EndedSoFar();
            bench::SetAllocationHook(&TakeStack);
            game.RunFrame();
            bench::SetAllocationHook(nullptr);
            if (Object::MadeSoFar() != madeBefore || Object::EndedSoFar() != endedBefore) continue;
            ++steadyFrames;
            steadyAllocations += static_cast<int64_t>(FrameStacks().size());
            for (const Stack& stack : FrameStacks()) ++counts[stack];
        }
    }
    if (crowd) std::filesystem::remove_all(assets);

    fmt::print("{} steady frames of {}, {} allocations in them, {} distinct stacks\n", steadyFrames, frames,
               steadyAllocations, counts.size());
    std::vector<std::pair<Stack, int64_t>> sorted(counts.begin(), counts.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [stack, count] : sorted) {
        fmt::print("\n{} allocations:\n", count);
        for (int i = 0; i < stack.Depth; ++i) fmt::print("  {}\n", Resolve(stack.Frames[i]));
    }
    return 0;
}

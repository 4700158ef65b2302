/*
 * Builds a scripted input session as a JSON array of key, pointer and button events ordered by
 * frame, and writes it to disk for a headless game to replay.
 */
#include "fight_timeline.h"

#include <algorithm>
#include <fstream>

namespace tank::bench {

nlohmann::json FightTimeline(int frames, bool restarts) {
    constexpr const char* kRound[] = {"W", "W", "D", "W", "A", "W", "W", "D", "S", "W", "A", "W"};
    constexpr int kRoundLength = sizeof(kRound) / sizeof(kRound[0]);
    std::vector<nlohmann::json> events;
    // Burst 2 presses D at frame 140 and releases it at 175, leaving 15 idle frames. Only the
    // press is checked against `frames`, so the last release can fall beyond it.
    for (int frame = 40, burst = 0; frame < frames; frame += 50, ++burst) {
        const char* key = kRound[burst % kRoundLength];
        events.push_back({{"frame", frame}, {"type", "key"}, {"key", key}, {"down", true}});
        events.push_back({{"frame", frame + 35}, {"type", "key"}, {"key", key}, {"down", false}});
    }
    for (int frame = 400; restarts && frame < frames; frame += 400) {
        events.push_back({{"frame", frame + 5}, {"type", "pointer"}, {"target", "Canvas/DefeatView/Restart"}});
        events.push_back({{"frame", frame + 6}, {"type", "button"}, {"button", "left"}, {"down", true}});
        events.push_back({{"frame", frame + 7}, {"type", "button"}, {"button", "left"}, {"down", false}});
    }
    // Restart taps were appended after all the key events, so sorting interleaves the two by
    // frame.
    std::stable_sort(events.begin(), events.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a["frame"].get<int>() < b["frame"].get<int>();
    });
    return events;
}

void WriteTimeline(const nlohmann::json& timeline, const std::filesystem::path& file) {
    std::ofstream(file) << timeline.dump();
}

}  // namespace tank::bench

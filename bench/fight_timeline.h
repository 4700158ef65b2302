#pragma once
// The input of a fighting session: the tank drives in bursts of 35 frames in a fixed round of directions and fires
// at every release; optionally the defeat screen's restart is tapped every 400 frames (a tap on nothing while the
// tank lives).
#include <nlohmann/json.hpp>

#include <filesystem>

namespace tank::bench {

nlohmann::json FightTimeline(int frames, bool restarts);
/// Writes the timeline as a file InputTimeline reads.
void WriteTimeline(const nlohmann::json& timeline, const std::filesystem::path& file);

}  // namespace tank::bench

#pragma once
// A recorded run (--record, --replay): what it was made with, where it started, what it was fed and what the
// game's state was every kCheckPeriod frames.
//
//   {"tankgameReplay": 1, "version": "0.1.0", "assets": "<16 hex>", "seed": 7,
//    "options": {"scene": "", "level": 1, "cheats": false, "autoplay": true, "windowSize": [1280, 720]},
//    "screen": [1280, 720],
//    "start": {"save": "<hex of save.bin, empty without one>", "preferences": {"Coin": 12}, "time": 1780315200000,
//              "zone": 28800},
//    "frames": 900, "input": [<entries of an --input timeline>],
//    "checks": [{"frame": 60, "state": "<16 hex>"}, ...]}
#include <nlohmann/json.hpp>

#include <glm/ext/vector_int2.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace tank::app {

struct ReplayFile {
    static constexpr int kFormat = 1;
    static constexpr int64_t kCheckPeriod = 60;

    struct Check {
        int64_t Frame = 0;
        uint64_t State = 0;
    };

    std::string Version;
    std::string Assets;
    uint64_t Seed = 0;
    std::string Scene;
    std::optional<int> Level;
    bool Cheats = false;
    bool Autoplay = false;
    std::optional<glm::ivec2> WindowSize;
    /// Pixels of the screen the run was drawn on: taps are placed in them.
    glm::ivec2 Screen{0};
    /// The save file's bytes when the run began (empty: there was none).
    std::vector<uint8_t> StartSave;
    /// Stored preferences when the run began: integers, or strings.
    std::map<std::string, nlohmann::json> StartPreferences;
    /// The calendar clock when the run began, milliseconds since 1970 in universal time; absent in replays made
    /// before runs kept their calendar (those play on the system's clock).
    std::optional<int64_t> StartTime;
    /// The latest StartTime read: the start of the year 2200.
    static constexpr int64_t kLatestStartTime = 7258118400000;
    /// Seconds local time was ahead of universal time where the run was recorded (absent: the system's zone).
    std::optional<int> Zone;
    static constexpr int kFarthestZone = 18 * 3600;
    int64_t Frames = 0;
    nlohmann::json Input = nlohmann::json::array();
    std::vector<Check> Checks;

    nlohmann::json ToJson() const;
    /// Errors name `origin` and the field.
    static Result<ReplayFile> Parse(std::string_view text, const std::string& origin);
    static Result<ReplayFile> Load(const std::filesystem::path& file);
    [[nodiscard]] Status Save(const std::filesystem::path& file) const;
};

}  // namespace tank::app

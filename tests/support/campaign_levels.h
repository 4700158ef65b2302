#pragma once

#include <string>
#include <vector>

namespace tank::testing {

/// The scene names of the shipped campaign, first to last.
inline std::vector<std::string> CampaignLevels() {
    std::vector<std::string> names;
    for (int level = 1; level <= 30; ++level) names.push_back("Level" + std::to_string(level));
    return names;
}

}  // namespace tank::testing

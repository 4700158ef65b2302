// The shipped levels, now level files, build exactly the scenes they were written as before: same objects,
// names, order, poses, components and field values, so their play is unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/level_format/level_builder.h"
#include "game/level_format/level_decor.h"
#include "game/level_format/level_parser.h"

namespace tank::game::level_format {
namespace {

const std::filesystem::path kAssets = TANK_TEST_ASSETS_DIR;
const std::filesystem::path kFixtures = TANK_TEST_FIXTURES_DIR;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The first place where two documents differ, as a JSON pointer, or "" when they are equal.
std::string FirstDifference(const nlohmann::json& built, const nlohmann::json& written, const std::string& at = "") {
    if (built.is_number() && written.is_number()) return built.get<double>() == written.get<double>() ? "" : at;
    if (built.type() != written.type()) return at;
    if (built.is_array()) {
        if (built.size() != written.size()) return at + " (length)";
        for (size_t i = 0; i < built.size(); ++i)
            if (std::string d = FirstDifference(built[i], written[i], at + "/" + std::to_string(i)); !d.empty())
                return d;
        return "";
    }
    if (built.is_object()) {
        for (const auto& [key, value] : written.items())
            if (!built.contains(key)) return at + "/" + key + " (missing)";
        for (const auto& [key, value] : built.items()) {
            if (!written.contains(key)) return at + "/" + key + " (extra)";
            if (std::string d = FirstDifference(value, written[key], at + "/" + key); !d.empty()) return d;
        }
        return "";
    }
    return built == written ? "" : at;
}

/// Takes the camera frames off `object` and its children: they came later and only size the view.
void DropCameraFrames(nlohmann::json& object) {
    if (object.contains("components")) {
        nlohmann::json& components = object["components"];
        for (auto it = components.begin(); it != components.end();)
            it = (*it)["type"] == "CameraFrame" ? components.erase(it) : it + 1;
        if (components.empty()) object.erase("components");
    }
    if (object.contains("children"))
        for (nlohmann::json& child : object["children"]) DropCameraFrames(child);
}

struct Conversion {
    std::filesystem::path LevelFile;
    const char* OldScene;
};

class LevelConversionTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(LevelConversionTest, BuildsTheSceneTheLevelWasWrittenAsBefore) {
    const std::filesystem::path& file = GetParam().LevelFile;
    Result<Level> level = ParseLevel(ReadText(file), file.string());
    ASSERT_TRUE(level) << level.Message();
    const nlohmann::json written =
        nlohmann::json::parse(ReadText(kFixtures / "level_format" / (std::string(GetParam().OldScene) + ".json")));
    nlohmann::json built = BuildScene(*level);
    // The look's decoration and the rooms' camera frames came after those scenes were written, and take no part in
    // play.
    nlohmann::json& objects = built["objects"];
    for (auto it = objects.begin(); it != objects.end();) it = (*it)["name"] == kDecorName ? objects.erase(it) : it + 1;
    for (nlohmann::json& object : objects) DropCameraFrames(object);
    const std::string difference = FirstDifference(built, written);
    EXPECT_EQ(difference, "")
        << "built:   "
        << nlohmann::json(built[nlohmann::json::json_pointer(difference.substr(0, difference.find(' ')))]).dump()
        << "\nwritten: "
        << nlohmann::json(written[nlohmann::json::json_pointer(difference.substr(0, difference.find(' ')))]).dump();
}

// The first three levels of old now stand later in the campaign, where their mix of enemies belongs. Level 20 has
// been retuned since; the level file it was converted to is kept beside its old scene.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelConversionTest,
                         ::testing::Values(Conversion{kAssets / "levels" / "Level7.level", "Level1"},
                                           Conversion{kAssets / "levels" / "Level14.level", "Level2"},
                                           Conversion{kFixtures / "level_format" / "Level3.level", "Level3"}));

}  // namespace
}  // namespace tank::game::level_format

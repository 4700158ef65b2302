// Bad level files are refused with the file, the room, the line and the column of the fault.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/level_format/level_builder.h"
#include "game/level_format/level_parser.h"
#include "game/level_format/level_templates.h"

namespace tank::game::level_format {
namespace {

// A whole level text and the complete message it must give, so a change of wording or position
// fails as well.
struct BadFile {
    const char* Text;
    const char* Message;
};

// GoogleTest finds this overload by the parameter's type. Without it a failing case would be shown
// as raw bytes, whereas here its text appears quoted with the newlines escaped.
void PrintTo(const BadFile& file, std::ostream* out) { *out << ::testing::PrintToString(std::string(file.Text)); }

class BadLevelFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadLevelFileTest, NamesWhereAndWhat) {
    Result<Level> level = ParseLevel(GetParam().Text, "bad.level");
    ASSERT_FALSE(level);
    EXPECT_EQ(level.Message(), GetParam().Message);
}

// Lines and columns count from 1, rooms from 0. In "  crate 1 x" the x is the 11th character,
// hence 2:11, and a missing value is reported one past the end, as 2:10 for "  crate 1". A fault
// before the first room names no room, and one of the whole file names no line either. A bad
// `room` line names the room before it, because the new one has not begun. Both nan and 1e9 are
// refused as positions.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadLevelFileTest,
    ::testing::Values(
        BadFile{"", "bad.level: a level needs at least one room"},
        BadFile{"# only a comment\nstart 0 -6\n", "bad.level: a level needs at least one room"},
        BadFile{"crate 1 2\n", "bad.level:1:1: 'crate' belongs in a room; start one with 'room'"},
        BadFile{"room 0 20\n  crat 1 2\n", "bad.level:2:3: room 0: unknown statement 'crat'"},
        BadFile{"room 0 20\n  crate 1 x\n", "bad.level:2:11: room 0: expected a z position, got 'x'"},
        BadFile{"room 0 20\n  crate 1\n", "bad.level:2:10: room 0: expected a z position"},
        BadFile{"room 0 20\n  crate 1 2 3\n", "bad.level:2:13: room 0: unexpected '3'"},
        BadFile{"room 0 20\n  crate nan 2\n", "bad.level:2:9: room 0: expected an x position, got 'nan'"},
        BadFile{"room 0 20\n  crate 1e9 2\n", "bad.level:2:9: room 0: expected an x position, got '1e9'"},
        BadFile{"room 0 20\nroom 25 40\n",
                "bad.level:2:6: room 0: a room begins where the one before it ends, at z 20"},
        BadFile{"room 20 10\n", "bad.level:1:6: a room must end further along z than it begins"},
        BadFile{"look mars\nroom 0 20\n", "bad.level:1:6: unknown look 'mars' (known: meadow, sand, snow, dusk, rust)"},
        BadFile{"width 4\nroom 0 20\n", "bad.level:1:7: a level is at least 6 wide"},
        BadFile{"room 0 20\n  zone star 0 0 1\n", "bad.level:2:8: room 0: expected box, circle or polygon, got 'star'"},
        BadFile{"room 0 20\n  zone polygon 0 0  1 1  2 2\n",
                "bad.level:2:29: room 0: a polygon zone needs at least 3 corners"},
        BadFile{"room 0 20\n  wall 1 1 1 4\n", "bad.level:2:8: room 0: a wall cannot be flat"},
        BadFile{"room 0 20\nroom 20 30\n  enemy Enemy 0 0 route 1 1\n",
                "bad.level:3:28: room 1: a route needs at least 2 points"},
        BadFile{"room 0 20\n  enemy Enemy 0 0 EnemyBase=3\n",
                "bad.level:2:19: room 0: expected Component._field=value, got 'EnemyBase=3'"},
        BadFile{"room 0 20\n  enemy ../x 0 0\n", "bad.level:2:9: room 0: expected an enemy template, got '../x'"},
        BadFile{"tune Enemy\nroom 0 20\n", "bad.level:1:11: expected Component._field=value"}));

TEST(LevelParserTest, ReadsOverridesAsNumbersListsFlagsAndWords) {
    Result<Level> level =
        ParseLevel("room 0 20\n  enemy Enemy 1 2 A._n=13 A._l=3,4.5 A._b=true A._w=Fast A._odd=1,x\n", "ok.level");
    ASSERT_TRUE(level) << level.Message();
    // std::get throws if the first item is anything but an enemy, so the kind of item is checked
    // along with its values.
    const Enemy& enemy = std::get<Enemy>(level->Rooms[0].Items[0]);
    // Asserted before indexing, since a shorter list would be read past its end below.
    ASSERT_EQ(enemy.Overrides.size(), 5u);
    EXPECT_EQ(enemy.Overrides[0].Value, 13.0);
    EXPECT_EQ(enemy.Overrides[1].Value, nlohmann::json({3.0, 4.5}));
    EXPECT_EQ(enemy.Overrides[2].Value, true);
    EXPECT_EQ(enemy.Overrides[3].Value, "Fast");
    // A comma alone does not make a list. One item that is no number leaves the whole value as the
    // text it was written as.
    EXPECT_EQ(enemy.Overrides[4].Value, "1,x");
}

TEST(LevelBuilderTest, ADoorOffCentreMovesTheGapAndBlocksStandInRoomCoordinates) {
    Result<Level> level = ParseLevel("width 30\nroom 0 20\n  door 9\n  wall -15 0 -5 4\nroom 20 40\n", "ok.level");
    ASSERT_TRUE(level) << level.Message();
    const nlohmann::json scene = BuildScene(*level);
    // Returns a copy, or a null value when the name is missing, so a missing object fails the
    // comparison it is used in.
    auto find = [&](const std::string& name) {
        for (const nlohmann::json& object : scene["objects"])
            if (object["name"] == name) return object;
        return nlohmann::json();
    };
    // The gap runs from x 6.5 to 11.5 of a hall from -15 to 15.
    EXPECT_EQ(find("Divider1West")["scale"][0], 21.5);
    // The gap is 5 wide around x 9. East of it the wall runs from 11.5 to 15, so it is 3.5 long
    // with its centre at 13.25, and west of it from -15 to 6.5, which is 21.5.
    EXPECT_EQ(find("Divider1East")["scale"][0], 3.5);
    EXPECT_EQ(find("Divider1East")["position"][0], 13.25);
    // Block positions count from the room's centre. The room runs from z 0 to 20 with its centre
    // at 10, and the wall's z from 0 to 4 has its middle at 2, which gives 12. Its x from -15 to
    // -5 gives centre -10 and length 10.
    EXPECT_EQ(find("Wall0_0")["position"], nlohmann::json({-10.0, 1.0, 12.0}));
    EXPECT_EQ(find("Wall0_0")["scale"], nlohmann::json({10.0, 2.0, 4.0}));
    // The door is found by its place among the room's children, so a change in the order the
    // builder writes them breaks this line.
    const nlohmann::json door = find("Room0")["children"][1];
    EXPECT_EQ(door["position"], nlohmann::json({9.0, 0, 10.0}));
    // The second room counts as entered a little past the door.
    EXPECT_EQ(find("Room1")["components"][0]["fields"]["_cameraBounds"]["CameraYBounds"], nlohmann::json({23.0, 40.0}));
}

TEST(LevelTemplatesTest, AnEnemyOfATemplateThereIsNotIsNamedAtItsLineAndColumn) {
    // Parsing must succeed here: whether a template exists is not the parser's concern, but it has
    // to keep the line and column for the later check.
    Result<Level> level = ParseLevel("room 0 20\n  enemy Enemy 0 0\nroom 20 40\n  enemy Enemy_Nope 1 1\n", "t.level");
    ASSERT_TRUE(level) << level.Message();
    // An empty answer means the template is fine, and any other text is the reason that ends the
    // message.
    const auto describe = [](const std::string& name) { return name == "Enemy" ? "" : std::string("no such file"); };
    const Status checked = CheckTemplates(*level, describe);
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.Message(), "t.level:4:9: room 1: enemy template 'Enemy_Nope': no such file");
}

}  // namespace
}  // namespace tank::game::level_format

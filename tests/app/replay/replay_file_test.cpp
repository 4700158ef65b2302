// The replay file: what is written reads back the same, input events read back as the events that were fed,
// and a damaged or foreign file is refused with the field it trips on.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/replay/input_event_json.h"
#include "app/replay/replay_file.h"
#include "platform/input/input_timeline.h"

namespace tank::app {
namespace {

// Sample fills a replay with values that are easy to lose on the way through JSON, and the tests
// save it, load it, or damage its JSON before parsing. A good file must come back equal, and a
// damaged one must fail with the file's name and the field at fault. The last test takes input
// events through InputEventJson and InputTimeline, the path by which recorded input is read back.
// Since the damage tests patch this sample, it has to stay valid in every field, or they would
// trip on the wrong one.
ReplayFile Sample() {
    ReplayFile file;
    file.Version = "0.1.0";
    file.Assets = "0123456789abcdef";
    // The largest 64-bit unsigned value: it would turn negative as a signed number and be rounded
    // as a double.
    file.Seed = 18446744073709551615ull;
    file.Level = 2;
    file.Autoplay = true;
    file.WindowSize = glm::ivec2(800, 600);
    file.Screen = glm::ivec2(1600, 1200);
    // Includes 0 and 1, which need a leading zero as two hex digits, and bytes above 0x7f, which
    // would go wrong if treated as signed characters.
    file.StartSave = {0, 1, 0xfe, 0xff};
    file.StartPreferences = {{"Coin", 12}, {"beforeTime", "0"}};
    // In milliseconds; the trailing 123 would be lost if the time were cut to whole seconds.
    file.StartTime = 1780315200123;
    // In seconds: three and a half hours behind universal time, so both the sign and the half hour
    // have to survive.
    file.Zone = -12600;
    file.Frames = 240;
    file.Input.push_back({{"frame", 3}, {"type", "stick"}, {"x", 0.5}, {"y", -1.0}});
    file.Checks = {{60, 0xffffffffffffffffull}, {120, 1}};
    return file;
}

TEST(ReplayFileTest, SavedFileReadsBackTheSame) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "replay_file_test.json";
    ASSERT_TRUE(Sample().Save(path));
    Result<ReplayFile> loaded = ReplayFile::Load(path);
    ASSERT_TRUE(loaded) << loaded.Message();
    EXPECT_EQ(loaded->ToJson(), Sample().ToJson());
    // The comparison above passes through ToJson on both sides, so a value that ToJson itself
    // spoils would look equal. These fields are therefore compared directly as well.
    EXPECT_EQ(loaded->Checks[0].State, 0xffffffffffffffffull);
    EXPECT_EQ(loaded->StartSave, Sample().StartSave);
    EXPECT_EQ(loaded->Seed, Sample().Seed);
    EXPECT_EQ(loaded->StartTime, Sample().StartTime);
    EXPECT_EQ(loaded->Zone, Sample().Zone);
}

TEST(ReplayFileTest, ReplaysWithoutAStartTimeStillRead) {
    // Both keys are optional: a replay lacking them parses, and the fields stay empty rather than
    // becoming 0, which would be a valid time and zone.
    nlohmann::json text = Sample().ToJson();
    text["start"].erase("time");
    text["start"].erase("zone");
    Result<ReplayFile> parsed = ReplayFile::Parse(text.dump(), "run.json");
    ASSERT_TRUE(parsed) << parsed.Message();
    EXPECT_FALSE(parsed->StartTime);
    EXPECT_FALSE(parsed->Zone);
}

TEST(ReplayFileTest, DamagedFilesNameWhatIsWrong) {
    struct Case {
        const char* Change;  // a JSON merge patch applied to the sample
        const char* Message;
    };
    // Under merge patch rules null removes a key, objects are merged member by member, and lists
    // are replaced whole. So {"start": {"zone": 64801}} changes the zone and keeps the save and
    // preferences. That zone is one second over 18 hours (64800 s), and 7258118400001 is one
    // millisecond over the latest start time. The last two rows show that a state needs its full
    // length of hex digits and that a frame may not be checked twice.
    const Case cases[] = {
        {R"({"tankgameReplay": null})", "\"tankgameReplay\" must be the replay format number (not a replay file?)"},
        {R"({"tankgameReplay": 2})", "replay format 2 cannot be read (this game reads format 1)"},
        {R"({"seed": -1})", "\"seed\" must be a whole number"},
        {R"({"input": {}})", "\"input\" must be a list of input events"},
        {R"({"options": {"level": 0}})", "options: \"level\" must be a level number from 1"},
        {R"({"options": {"windowSize": [1]}})", "options: \"windowSize\" must be [width, height]"},
        {R"({"screen": [1280]})", "\"screen\" must be [width, height] in pixels"},
        {R"({"start": {"save": "0g"}})", "start: \"save\" must be the save file's bytes in hex"},
        {R"({"start": {"preferences": {"Coin": 1.5}}})", "start: preference \"Coin\" must be an integer or a string"},
        {R"({"start": {"time": -1}})", "start: \"time\" must be milliseconds since 1970, before the year 2200"},
        {R"({"start": {"time": 7258118400001}})",
         "start: \"time\" must be milliseconds since 1970, before the year 2200"},
        {R"({"start": {"time": "noon"}})", "start: \"time\" must be milliseconds since 1970, before the year 2200"},
        {R"({"start": {"zone": 64801}})",
         "start: \"zone\" must be seconds ahead of universal time, at most 18 hours either way"},
        {R"({"start": {"zone": 9223372036854775808}})",
         "start: \"zone\" must be seconds ahead of universal time, at most 18 hours either way"},
        {R"({"start": {"zone": -64801}})",
         "start: \"zone\" must be seconds ahead of universal time, at most 18 hours either way"},
        {R"({"start": {"zone": 3.5}})",
         "start: \"zone\" must be seconds ahead of universal time, at most 18 hours either way"},
        {R"({"checks": [{"frame": 60, "state": "12"}]})", "checks: the check of frame 60 is not valid"},
        {R"({"checks": [{"frame": 60, "state": "0000000000000001"}, {"frame": 60, "state": "0000000000000001"}]})",
         "checks: the check of frame 60 is not valid"},
    };
    for (const Case& c : cases) {
        nlohmann::json text = Sample().ToJson();
        text.merge_patch(nlohmann::json::parse(c.Change));
        Result<ReplayFile> parsed = ReplayFile::Parse(text.dump(), "run.json");
        ASSERT_FALSE(parsed) << c.Change;
        EXPECT_EQ(parsed.Message(), std::string("run.json: ") + c.Message) << c.Change;
    }
}

TEST(ReplayFileTest, RecordedEventsReadBackAsTheSameEvents) {
    // One event for each kind tested; fields not set below keep their defaults, and those are
    // compared too.
    std::vector<InputEvent> fed(9);
    fed[0].Kind = InputEvent::Type::Key, fed[0].KeyCode = Key::W, fed[0].Down = true;
    fed[1].Kind = InputEvent::Type::PointerMove, fed[1].Position = {320.25f, 200.5f};
    fed[2].Kind = InputEvent::Type::PointerButton, fed[2].Button = PointerButton::Right, fed[2].Down = true;
    fed[3].Kind = InputEvent::Type::Touch, fed[3].TouchId = 4, fed[3].Phase = TouchPhase::Moved,
    fed[3].Position = {1.0f, 2.0f};
    fed[4].Kind = InputEvent::Type::Stick, fed[4].Position = {-0.3f, 0.7f};
    // The three bytes form a single UTF-8 character, so they must stay together and in order.
    fed[5].Kind = InputEvent::Type::Text, fed[5].Text = {'\xe9', '\x87', '\x91'};
    fed[6].Kind = InputEvent::Type::Focus, fed[6].Down = false;
    fed[7].Kind = InputEvent::Type::RightStick, fed[7].Position = {0.25f, -0.5f};
    fed[8].Kind = InputEvent::Type::Pad, fed[8].PadButton = GamepadButton::RightTrigger, fed[8].Down = true;
    nlohmann::json timeline = nlohmann::json::array();
    // Frames are numbered from 1, so event i is written for frame i + 1 and each event has a frame
    // of its own.
    for (size_t i = 0; i < fed.size(); ++i) timeline.push_back(InputEventJson(static_cast<int64_t>(i) + 1, fed[i]));
    Result<InputTimeline> read = InputTimeline::Parse(timeline.dump(), "recorded");
    ASSERT_TRUE(read) << read.Message();
    ASSERT_EQ(read->Entries().size(), fed.size());
    // Every field is compared for every kind, so a value that strays into a field its kind does
    // not use is caught. Positions must match exactly, without a tolerance, even for numbers like
    // 0.7 that have no exact binary form.
    for (size_t i = 0; i < fed.size(); ++i) {
        const InputEvent& back = read->Entries()[i].Event;
        EXPECT_EQ(read->Entries()[i].Frame, static_cast<int64_t>(i) + 1);
        EXPECT_EQ(back.Kind, fed[i].Kind) << i;
        EXPECT_EQ(back.KeyCode, fed[i].KeyCode) << i;
        EXPECT_EQ(back.Button, fed[i].Button) << i;
        EXPECT_EQ(back.PadButton, fed[i].PadButton) << i;
        EXPECT_EQ(back.Phase, fed[i].Phase) << i;
        EXPECT_EQ(back.Down, fed[i].Down) << i;
        EXPECT_EQ(back.TouchId, fed[i].TouchId) << i;
        EXPECT_EQ(back.Position, fed[i].Position) << i;
        EXPECT_EQ(back.Text, fed[i].Text) << i;
    }
}

}  // namespace
}  // namespace tank::app

// Only a player's own run opens the window where the last one left it; scripted runs look the same everywhere.
#include <gtest/gtest.h>

#include "app/remembered_window.h"

namespace tank::app {
namespace {

// Each row starts from default Options, changes at most one field, and checks whether
// RemembersWindow still says yes. Choosing a level keeps the memory, while headless, limited,
// sized, replayed, recorded and scripted runs drop it. The second test covers the other half,
// ApplyRememberedWindow copying a stored place into the window settings.
TEST(RememberedWindowTest, OnlyARunLeftOpenByTheCommandLineRemembersTheWindow) {
    struct Case {
        const char* Name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*Set)(Options&);
        bool Remembers;
    };
    const Case cases[] = {
        {"a player's run", [](Options&) {}, true},
        {"a level straight away", [](Options& o) { o.Level = 3; }, true},
        {"headless", [](Options& o) { o.Headless = true; }, false},
        {"a number of frames", [](Options& o) { o.Frames = 60; }, false},
        {"a number of seconds", [](Options& o) { o.Seconds = 2.0; }, false},
        {"a window size", [](Options& o) { o.WindowSize = glm::ivec2(640, 480); }, false},
        {"a replay", [](Options& o) { o.Replay = "run.json"; }, false},
        {"a recording", [](Options& o) { o.Record = "run.json"; }, false},
        {"an input timeline", [](Options& o) { o.InputFile = "taps.json"; }, false},
    };
    for (const Case& c : cases) {
        Options options;
        c.Set(options);
        EXPECT_EQ(RemembersWindow(options), c.Remembers) << c.Name;
    }
}

TEST(RememberedWindowTest, TheRememberedPlaceOpensTheWindow) {
    Window::Settings settings;
    // Size, position, display and fullscreen, in that order; the four coordinates all differ, so a
    // mix-up between them would show.
    ApplyRememberedWindow({{900, 640}, glm::ivec2(30, 40), 1, true}, settings);
    EXPECT_EQ(settings.Size, glm::ivec2(900, 640));
    EXPECT_EQ(settings.Position, glm::ivec2(30, 40));
    EXPECT_EQ(settings.Display, 1);
    EXPECT_TRUE(settings.Fullscreen);
}

}  // namespace
}  // namespace tank::app

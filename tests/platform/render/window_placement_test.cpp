// Where a window opens: on its own display and wholly inside it, never out of sight.
#include <gtest/gtest.h>

#include "platform/render/window_placement.h"

namespace tank {
namespace {

TEST(WindowPlacementTest, AWindowOpensWhollyOnItsDisplayOrOnTheFirst) {
    // Two displays side by side, the second with a panel along its top.
    const std::vector<ScreenRect> displays = {{{0, 0}, {1920, 1080}}, {{1920, 30}, {1280, 994}}};
    struct Case {
        const char* Name;
        glm::ivec2 Size;
        // An empty position means no place is wished for, and the window is then centred.
        std::optional<glm::ivec2> Position;
        int Display;
        WindowPlacement Expected;
    };
    // Centring on the second display gives x = 1920 + (1280 - 800) / 2 = 2160 and y = 30 + (994 -
    // 600) / 2 = 227. Off the right edge, x is pulled back to 1920 - 800 = 1120. A window that is
    // too large is cut to the display's size, which leaves the display's own corner as its one
    // possible place. Display 2 doesn't exist, so the window goes to display 0, where 3500 becomes
    // 1120 but 400 stands, as 400 + 600 still fits in 1080.
    const Case cases[] = {
        {"fits where it was", {800, 600}, glm::ivec2(100, 50), 0, {0, {{100, 50}, {800, 600}}}},
        {"on the second display", {800, 600}, glm::ivec2(2000, 100), 1, {1, {{2000, 100}, {800, 600}}}},
        {"no place: centred on its display", {800, 600}, std::nullopt, 1, {1, {{2160, 227}, {800, 600}}}},
        {"hanging off the right edge", {800, 600}, glm::ivec2(1700, 100), 0, {0, {{1120, 100}, {800, 600}}}},
        {"above the top, under the panel", {800, 600}, glm::ivec2(2000, -300), 1, {1, {{2000, 30}, {800, 600}}}},
        {"larger than its display", {3000, 1200}, glm::ivec2(2000, 100), 1, {1, {{1920, 30}, {1280, 994}}}},
        {"its display unplugged", {800, 600}, glm::ivec2(3500, 400), 2, {0, {{1120, 400}, {800, 600}}}},
        {"a display number below zero", {800, 600}, std::nullopt, -1, {0, {{560, 240}, {800, 600}}}},
    };
    for (const Case& c : cases) {
        const WindowPlacement placed = PlaceWindow(c.Size, c.Position, c.Display, displays);
        EXPECT_EQ(placed.Display, c.Expected.Display) << c.Name;
        EXPECT_EQ(placed.Rect, c.Expected.Rect)
            << c.Name << ": " << placed.Rect.Position.x << "," << placed.Rect.Position.y << " " << placed.Rect.Size.x
            << "x" << placed.Rect.Size.y;
    }
}

TEST(WindowPlacementTest, WithoutDisplaysTheWishStands) {
    // An empty list leaves nothing to clamp against, so even display 3 and a position far outside
    // come back unchanged.
    const WindowPlacement placed = PlaceWindow({800, 600}, glm::ivec2(-50, 9000), 3, {});
    EXPECT_EQ(placed.Display, 3);
    EXPECT_EQ(placed.Rect, (ScreenRect{{-50, 9000}, {800, 600}}));
}

}  // namespace
}  // namespace tank

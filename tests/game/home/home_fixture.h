#pragma once
// The shipped home scene over a fresh data folder, with this run's splash already seen, a recording host and the
// game clock held at noon on the 5th of a month (the same day of the month in every time zone from -11 to +11 hours).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/flow/game_scene_fixture.h"
#include "game/frontend/splansh2024.h"
#include "game/home/ad_more.h"
#include "game/home/start_canvas.h"
#include "game/util/game_clock.h"
#include "platform/host/host_bridge.h"
#include "platform/host/recording_host.h"
#include "platform/input/scripted_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace tank::testing {

class HomeSceneTest : public GameSceneTest {
protected:
    /// 2027-01-05 12:00 UTC.
    static game::GameClock::TimePoint Noon5th() { return game::GameClock::TimePoint(std::chrono::seconds(1799150400)); }

    void SetUp() override {
        GameSceneTest::SetUp();
        game::GameClock::Set(Noon5th());
        game::AdMore::onceGame = true;
        // As if this run's splash had been agreed to already: the home screen's own tests see the screen uncovered.
        game::Splansh2024::isNoFirst = true;
        auto recording = std::make_unique<RecordingHost>();
        host = recording.get();
        HostBridge::SetHost(std::move(recording));
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        game::GameClock::Release();
    }
    /// Loads the home scene in place of what is open and lets it start.
    void OpenHome() {
        ASSERT_NE(engine->Scenes().LoadScene("tankHome"), nullptr);
        RunFrames(2);
        screen = FindObjectOfType<game::StartCanvas>();
        loops = FindObjectOfType<game::AdMore>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(loops, nullptr);
    }
    static GameObject* Find(std::string_view path) { return ui::UiSystem::FindByPath(path); }
    static bool Showing(std::string_view path) {
        const GameObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    static std::string TextAt(std::string_view path) {
        const GameObject* object = Find(path);
        const auto* text = object ? object->GetComponent<ui::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    /// Clicks the button at `path` as a pointer would, then lets a frame pass.
    void Press(std::string_view path) {
        GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<ui::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
        RunFrames(1);
    }
    /// The pointer moves onto the element at `path`, presses and lets go; then the screen has a moment to react.
    void Tap(std::string_view path) {
        const std::optional<glm::vec2> at = ui::UiSystem::PointerPositionOf(path);
        ASSERT_TRUE(at) << path;
        Script.At(NextFrame(), VectorEvent(InputEvent::Type::PointerMove, *at));
        Script.At(NextFrame() + 1, ButtonEvent(PointerButton::Left, true));
        Script.At(NextFrame() + 2, ButtonEvent(PointerButton::Left, false));
        RunFrames(20);
    }
    static int Stored(std::string_view key) { return Preferences::Store().GetInt(key, 0); }
    static void Store(std::string_view key, int value) { Preferences::Store().SetInt(key, value); }

    RecordingHost* host = nullptr;
    game::StartCanvas* screen = nullptr;
    game::AdMore* loops = nullptr;
};

}  // namespace tank::testing

#pragma once
// The shipped account screen loaded into a fresh engine over a fresh data folder, with the inputs and buttons at
// hand by name and a way to wait, frame by frame, for a password hash to come back.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "game/login/login_mgr.h"
#include "platform/scene/build_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "support/game_storage.h"
#include "support/scene_fixture.h"

namespace tank::game {

class LoginScreenTest : public testing::SceneFixture {
protected:
    static constexpr const char* kNextScene = "levelSel";

    void SetUp() override {
        SceneFixture::SetUp();
        // What follows the account screen: a scene the game's tests can load.
        engine().Scenes().SetBuildList(BuildList({"Main", kNextScene}));
        std::ifstream file(std::filesystem::path(TANK_TEST_ASSETS_DIR) / "scenes" / "Login.json");
        screen = Load(std::string(std::istreambuf_iterator<char>(file), {})).at(0);
        RunFrames(1);
    }

    GameObject& Part(std::string_view path) const {
        Transform* found = screen->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    ui::InputField& Field(std::string_view path) const { return *Part(path).GetComponent<ui::InputField>(); }
    const std::string& Message(std::string_view path) const { return Part(path).GetComponent<ui::Text>()->GetText(); }
    void Click(std::string_view path) const { Part(path).GetComponent<ui::Button>()->Click(); }

    /// Runs frames until `done` holds, for at most ten seconds of them.
    template <class Condition>
    void RunUntil(Condition done) {
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    /// Fills the registration panel, presses its button and waits for its message.
    std::string Register(const std::string& name, const std::string& password, const std::string& confirmation) {
        Part("注册板").SetActive(true);
        Field("注册板/注册账号框").SetText(name);
        Field("注册板/注册密码框").SetText(password);
        Field("注册板/确认密码框").SetText(confirmation);
        Part("注册板/提示2").GetComponent<ui::Text>()->SetText({});
        Click("注册板/注册按钮2");
        RunUntil([&] { return !Message("注册板/提示2").empty(); });
        return Message("注册板/提示2");
    }
    /// Fills the login panel, presses its button and waits for its message.
    std::string LogIn(const std::string& name, const std::string& password) {
        Field("登录板/账号框").SetText(name);
        Field("登录板/密码框").SetText(password);
        Part("登录板/提示").GetComponent<ui::Text>()->SetText({});
        Click("登录板/登录按钮");
        RunUntil([&] { return !screen.Get() || !Message("登录板/提示").empty(); });
        return screen.Get() ? Message("登录板/提示") : "(screen closed)";
    }

    testing::GameStorage storage;
    Ref<GameObject> screen;
};

}  // namespace tank::game

#pragma once
// An engine with Input fed by a script and a UI system, plus builders for UI objects. The canvas made here has a
// reference resolution equal to the headless screen (1280 × 720), so canvas units are screen pixels.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/input/input.h"
#include "platform/input/scripted_source.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace tank::testing {

class UiTest : public EngineTest {
protected:
    static constexpr float kScreenHeight = static_cast<float>(Screen::kHeadlessSize.y);

    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        _input = &Input::Start(engine());
        _input->AddSource(Script);
        _ui = &ui::UiSystem::Start(engine());
    }
    void TearDown() override { EngineTest::TearDown(); }
    ui::UiSystem& uiSystem() { return *_ui; }

    GameObject& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        GameObject& object = GameObject::Create(name);
        ui::Canvas& canvas = object.AddComponent<ui::Canvas>();
        canvas.SetReferenceResolution(glm::vec2(Screen::kHeadlessSize));
        canvas.SetMatchWidthOrHeight(0.0f);
        canvas.SetSortOrder(sortOrder);
        return object;
    }
    /// A UI object under `parent` with both anchors at `anchor` (centre unless given).
    static GameObject& MakeUi(const std::string& name, GameObject& parent, glm::vec2 size, glm::vec2 position,
                              glm::vec2 anchor = glm::vec2(0.5f)) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        ui::RectTransform& rect = object.AddComponent<ui::RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
    /// Loads scene JSON into the active scene and wakes it up; the first root, or nullptr when the JSON is bad.
    GameObject* Load(const std::string& text) {
        Result<LoadedObjects> loaded =
            SceneLoader::LoadJson(nlohmann::json::parse(text), "test.json", TemplateLibrary::Current());
        if (!loaded) {
            ADD_FAILURE() << loaded.Message();
            return nullptr;
        }
        std::vector<GameObject*> roots;
        for (auto& root : loaded->Roots)
            roots.push_back(&SceneGraph::AttachRoot(std::move(root), engine().Scenes().ActiveScene()));
        for (GameObject* root : roots) SceneGraph::Awaken(*root);
        return roots.front();
    }

    /// Pointer events at a UI point (bottom left, y up), as Input's pixels (top left).
    static glm::vec2 Pointer(glm::vec2 screen) { return ui::PointerFromScreen(screen, kScreenHeight); }
    void MouseTo(int64_t frame, glm::vec2 screen) {
        Script.At(frame, VectorEvent(InputEvent::Type::PointerMove, Pointer(screen)));
    }
    void MouseButton(int64_t frame, bool down) { Script.At(frame, ButtonEvent(PointerButton::Left, down)); }
    /// Down at `frame`, up a frame later, at one place.
    void Click(int64_t frame, glm::vec2 screen) {
        MouseTo(frame, screen);
        MouseButton(frame, true);
        MouseButton(frame + 1, false);
    }
    /// The frame the engine runs next.
    int64_t NextFrame() { return engine().GetClock().FrameCount() + 1; }

    ScriptedSource Script;

private:
    Input* _input = nullptr;
    ui::UiSystem* _ui = nullptr;
};

}  // namespace tank::testing

/*
 * Load runs before the frame loop and AfterFrame after each frame. With a level asked for, Load
 * opens the game scene and checks the number against its level list, and AfterFrame later makes
 * the tap.
 */
#include "app/start_scene.h"

#include "game/flow/game_manager.h"
#include "game/flow/scene_names.h"
#include "game/frontend/level_sel_canvas.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"

namespace tank::app {

bool StartScene::Load(Engine& engine) const {
    SceneManager& scenes = engine.Scenes();
    if (!_options.Level)
        return (_options.Scene.empty() ? scenes.LoadScene(0) : scenes.LoadScene(_options.Scene)) != nullptr;
    if (!scenes.LoadScene(game::SceneNames::kGame)) return false;
    const game::GameManager* manager = game::GameManager::Instance();
    // A missing manager or level list counts as zero levels, so asking for level 1 then fails.
    const int count = manager && manager->Levels() ? static_cast<int>(manager->Levels()->Levels().size()) : 0;
    if (*_options.Level > count) {
        Log::Error("--level {}: the level list has levels 1 to {}", *_options.Level, count);
        return false;
    }
    return true;
}

void StartScene::AfterFrame(Engine& engine) {
    if (!_options.Level || _tapped || engine.GetClock().FrameCount() < 1) return;
    // Set first so the tap happens once per run; --level 3 becomes index 2 in the call.
    _tapped = true;
    // Locked levels too: whoever asks for a level by number wants to play it.
    game::levelSelCanvas::PlayLevel(*_options.Level - 1);
}

}  // namespace tank::app

#include "app/screenshot_key.h"

#include <ctime>
#include <system_error>

#include "platform/core/log.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/user_folders.h"
#include "platform/ui/text.h"
#include "platform/ui/view.h"

namespace tank::app {
namespace {

void SetText(GameObject& root, const char* path, const std::string& text) {
    if (Transform* found = root.GetTransform().Find(path))
        if (auto* label = found->GetGameObject().GetComponent<ui::Text>()) label->SetText(text);
}

}  // namespace

std::filesystem::path ScreenshotKey::FreeName(const std::filesystem::path& folder,
                                              std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = std::string("tankgame-") + stamp;
    std::filesystem::path file = folder / (stem + ".png");
    std::error_code error;
    for (int n = 2; std::filesystem::exists(file, error); ++n)
        file = folder / (stem + "-" + std::to_string(n) + ".png");
    return file;
}

void ScreenshotKey::Update() {
    if (!Input::Exists()) return;
    if (Input::Get().KeyPressed(Key::F12)) Take();
    ui::View* view = _noticeView.Get();
    if (view && view->IsVisible() && Engine::Get().GetClock().UnscaledTime() - _noticeShownAt >= kNoticeSeconds)
        view->Hide();
}

void ScreenshotKey::Take() {
    Renderer* renderer = Engine::Get().Find<Renderer>();
    if (!renderer) return;
    std::filesystem::path folder = UserFolders::Pictures();
    if (folder.empty()) folder = PersistentData::Folder();
    const std::filesystem::path file = FreeName(folder, std::chrono::system_clock::now());
    if (Status saved = renderer->SaveScreenshot(file); !saved) {
        Log::Warning("Screenshot not saved: {}", saved.Message());
        ShowNotice("截图失败", saved.Message());
        return;
    }
    Log::Info("Screenshot saved to {}", file.string());
    ShowNotice("截图已保存", file.string());
}

void ScreenshotKey::ShowNotice(const std::string& title, const std::string& detail) {
    if (!_notice.Get() || !_noticeView.Get()) {
        Result<TemplateRef> notice = TemplateLibrary::Current().Get("ScreenshotNotice");
        if (!notice) {
            Log::Error("{}", notice.Message());
            return;
        }
        GameObject& made = Instantiate((*notice)->Prototype());
        DontDestroyOnLoad(made);
        _notice = made;
        Transform* panel = made.GetTransform().Find("Notice");
        ui::View* view = panel ? panel->GetGameObject().GetComponent<ui::View>() : nullptr;
        if (!view) {
            Log::Error("templates/ScreenshotNotice.json: no Notice view");
            return;
        }
        _noticeView = *view;
    }
    GameObject& notice = *_notice.Get();
    SetText(notice, "Notice/Title", title);
    SetText(notice, "Notice/Detail", detail);
    _noticeShownAt = Engine::Get().GetClock().UnscaledTime();
    _noticeView.Get()->Show();
}

}  // namespace tank::app

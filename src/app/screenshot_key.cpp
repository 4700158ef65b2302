/*
 * Polls F12 once per frame and hides the notice when its time is up. A press picks a folder and an
 * unused file name, has the renderer write the picture, and reports success or failure both in the
 * log and in the notice. The notice is built from its template when first needed and kept for
 * later shots, so another press while it is up replaces the text and restarts the countdown.
 */
#include "app/screenshot_key.h"

#include <ctime>
#include <system_error>

#include "platform/core/log.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/i18n/translations.h"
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

// The look's positive and negative colours, for a shot saved and a shot that failed.
constexpr Color kSaved{0x4C / 255.0f, 0xC3 / 255.0f, 0x8A / 255.0f, 1.0f};
constexpr Color kFailed{0xE5 / 255.0f, 0x53 / 255.0f, 0x4B / 255.0f, 1.0f};

// Gives null when the path or its Text is missing, so a template without one of the labels loses
// only that line of the notice.
ui::Text* Label(GameObject& root, const char* path) {
    Transform* found = root.GetTransform().Find(path);
    return found ? found->GetGameObject().GetComponent<ui::Text>() : nullptr;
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
    // If "tankgame-20240105-093000.png" exists, the next name tried ends in "-2.png". When the
    // check itself fails, exists() returns false instead of throwing, which ends the loop with the
    // current name.
    for (int n = 2; std::filesystem::exists(file, error); ++n)
        file = folder / (stem + "-" + std::to_string(n) + ".png");
    return file;
}

void ScreenshotKey::Update() {
    if (!Input::Exists()) return;
    if (Input::Get().KeyPressed(Key::F12)) Take();
    ui::View* view = _noticeView.Get();
    // Unscaled time lets the notice leave on schedule even while game time is slowed or stopped.
    if (view && view->IsVisible() && Engine::Get().GetClock().UnscaledTime() - _noticeShownAt >= kNoticeSeconds)
        view->Hide();
}

void ScreenshotKey::Take() {
    Renderer* renderer = Engine::Get().Find<Renderer>();
    // Without a renderer there is nothing to save, so the key press does nothing and no notice
    // appears.
    if (!renderer) return;
    std::filesystem::path folder = UserFolders::Pictures();
    if (folder.empty()) folder = PersistentData::Folder();
    const std::filesystem::path file = FreeName(folder, std::chrono::system_clock::now());
    if (Status saved = renderer->SaveScreenshot(file); !saved) {
        Log::Warning("Screenshot not saved: {}", saved.Message());
        ShowNotice(i18n::TextId("截图失败"), saved.Message(), false);
        return;
    }
    Log::Info("Screenshot saved to {}", file.string());
    ShowNotice(i18n::TextId("截图已保存"), file.string(), true);
}

void ScreenshotKey::ShowNotice(const std::string& title, const std::string& detail, bool saved) {
    if (!_notice.Get() || !_noticeView.Get()) {
        Result<TemplateRef> notice = TemplateLibrary::Current().Get("ScreenshotNotice");
        if (!notice) {
            Log::Error("{}", notice.Message());
            return;
        }
        GameObject& made = Instantiate((*notice)->Prototype());
        // Scene loads must not destroy the notice, or it would vanish halfway through its time.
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
    if (ui::Text* heading = Label(notice, "Notice/Title")) {
        heading->SetText(title);
        heading->SetColor(saved ? kSaved : kFailed);
    }
    if (ui::Text* where = Label(notice, "Notice/Detail")) where->SetText(detail);
    // Stamped on every call, so each shot gets the full kNoticeSeconds; Update measures from here.
    _noticeShownAt = Engine::Get().GetClock().UnscaledTime();
    _noticeView.Get()->Show();
}

}  // namespace tank::app

#pragma once
// F12 saves what the window shows as a PNG in the desktop's pictures folder (the data folder when the desktop names
// none), under a name of its own with the date and time, and a short notice slides in at the top of the screen to
// say where (the "ScreenshotNotice" template), leaving after a few seconds.
#include <chrono>
#include <filesystem>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank::ui {
class View;
}

namespace tank::app {

class ScreenshotKey : public Component {
public:
    static constexpr double kNoticeSeconds = 3.0;

    void Update() override;

    /// "tankgame-YYYYMMDD-HHMMSS.png" in `folder`, with "-2", "-3"... before ".png" while that name is taken.
    static std::filesystem::path FreeName(const std::filesystem::path& folder,
                                          std::chrono::system_clock::time_point when);

private:
    void Take();
    /// The notice with its title in the positive colour when `saved`, the negative one when not.
    void ShowNotice(const std::string& title, const std::string& detail, bool saved);

    Ref<GameObject> _notice;
    Ref<ui::View> _noticeView;
    double _noticeShownAt = 0.0;
};

}  // namespace tank::app

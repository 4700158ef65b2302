#pragma once
// The host on the desktop: logs every call, fills the host panels, shows a placeholder for a rewarded
// advertisement that grants its reward when it runs to the end (and not when closed early), and quits on exit.
#include <string>
#include <vector>

#include "platform/host/host_activity.h"
#include "platform/i18n/translations.h"
#include "platform/scene/object.h"

namespace tank {
class GameObject;
}

namespace tank::app {

class DesktopHost : public HostActivity {
public:
    /// How long the advertisement placeholder shows, seconds of real time.
    static constexpr double kAdvertSeconds = 3.0;
    /// What the desktop tells the name panel.
    static constexpr const char* kGameName = i18n::TextId("坦克冲关");
    /// Address (before the panel's mail domain) the support-mail panel shows.
    static constexpr const char* kSupportMailbox = "support";

    void Call(std::string_view method, const std::vector<std::string>& arguments) override;
    void Update() override;

private:
    void AnswerPanel(std::string_view method, const std::vector<std::string>& arguments);
    void ShowAdvert(bool rewarded);
    void CloseAdvert();

    Ref<GameObject> _advert;
    double _advertStart = 0.0;
    bool _advertRewarded = false;
};

}  // namespace tank::app

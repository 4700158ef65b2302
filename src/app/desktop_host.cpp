/*
 * Answers the game's host calls inside the same process. Call logs the request and sends it to one
 * of three places: quitting, the placeholder advertisement, or a panel answer posted back through
 * HostBridge. The advertisement is the only lasting state: ShowAdvert creates it, Update counts it
 * down and posts the reward, and CloseAdvert clears it for the next one.
 */
#include "app/desktop_host.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine.h"
#include "platform/host/host_bridge.h"
#include "platform/i18n/translations.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tank::app {

// Named methods are matched first; any other call with exactly three arguments is taken for a
// panel request. The rest are only logged.
void DesktopHost::Call(std::string_view method, const std::vector<std::string>& arguments) {
    std::string joined;
    for (const std::string& argument : arguments) joined += (joined.empty() ? "" : ", ") + argument;
    Log::Info("Host call {}({})", method, joined);

    if (method == "GameExit") Engine::Get().RequestQuit();
    else if (method == "ShowAD_JL") ShowAdvert(true);
    else if (method == "ShowJLVideo") ShowAdvert(false);
    else if (arguments.size() == 3) AnswerPanel(method, arguments);
}

// Reads the first two arguments unchecked, relying on the count tested in Call. The third is not
// used.
void DesktopHost::AnswerPanel(std::string_view method, const std::vector<std::string>& arguments) {
    const std::string& objectName = arguments[0];
    const std::string& callback = arguments[1];
    // The desktop has no privacy, more-games or account pages: those panels hide themselves on "-1".
    std::string answer = "-1";
    // The name in the player's language, as a phone gives an app's name.
    if (method == "SetGameName") answer = i18n::Translations::Translate(kGameName);
    else if (method == "SetEmail") answer = kSupportMailbox;
    HostBridge::PostMessage(objectName, callback, answer);
}

void DesktopHost::ShowAdvert(bool rewarded) {
    if (_advert) return;  // one advertisement at a time
    Result<TemplateRef> placeholder = TemplateLibrary::Current().Get("AdPlaceholder");
    if (!placeholder) {
        Log::Error("{}", placeholder.Message());
        return;
    }
    GameObject& advert = Instantiate((*placeholder)->Prototype());
    DontDestroyOnLoad(advert);
    _advert = advert;
    // Unscaled time keeps the countdown running while the game's own time is slowed or stopped.
    _advertStart = Engine::Get().GetClock().UnscaledTime();
    _advertRewarded = rewarded;
    // Closing here goes straight to CloseAdvert and so skips the reward, which only Update posts.
    // The listener holds `this`, so the host must outlive the button.
    if (Transform* close = advert.GetTransform().Find("Close"))
        if (auto* button = close->GetGameObject().GetComponent<ui::Button>())
            button->AddListener([this] {
                Log::Info("Advertisement closed early: no reward");
                CloseAdvert();
            });
}

void DesktopHost::Update() {
    GameObject* advert = _advert.Get();
    if (!advert) return;
    const double shown = Engine::Get().GetClock().UnscaledTime() - _advertStart;
    if (shown >= kAdvertSeconds) {
        if (_advertRewarded) HostBridge::PostMessage("ADSS", "RVCallBack");
        CloseAdvert();
        return;
    }
    // Rounds the remaining time up: 0.2 s in, 2.8 s are left and the label says 3; at 2.5 s it
    // says 1. It does not reach 0, because the branch above has returned by then.
    if (Transform* label = advert->GetTransform().Find("Label"))
        if (auto* text = label->GetGameObject().GetComponent<ui::Text>())
            text->SetBuiltText(i18n::FormatText("广告播放中 {}", static_cast<int>(std::ceil(kAdvertSeconds - shown))));
}

// Clearing the reference is what lets ShowAdvert start another advertisement.
void DesktopHost::CloseAdvert() {
    if (GameObject* advert = _advert.Get()) Destroy(*advert);
    _advert.Reset();
}

}  // namespace tank::app

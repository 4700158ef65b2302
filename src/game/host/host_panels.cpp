/*
 * Gives each host-filled panel its own part of the exchange that HostPanel runs: the text panels
 * write the answer into a label, the button panels turn a click into a host request. Each Describe
 * registers the callback method under the very name CallbackName sends, so the two strings must
 * change together. The answer "-1" does not reach ShowValue, because Answer hides the object
 * first.
 */
#include "game/host/host_panels.h"

#include "game/host/adss.h"
#include "platform/core/log.h"
#include "platform/data/component_registration.h"
#include "platform/host/host_bridge.h"
#include "platform/i18n/translations.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace tank::game {

void GameName::Awake() {
    // A label set in the scene data is kept; only an empty reference falls back to the Text on
    // this object.
    if (!EmailNum) {
        EmailNum = GetGameObject().GetComponent<ui::Text>();
        Log::Info("游戏名字修改");
    }
}

void GameName::ShowValue(const std::string& value) {
    if (ui::Text* text = EmailNum.Get()) text->SetPlainText(value);
}

void EmailManager::Awake() {
    if (!EmailNum) {
        EmailNum = GetGameObject().GetComponent<ui::Text>();
        Log::Info("邮箱检测器已就绪");
    }
}

void EmailManager::AfterSetter() {
    if (auto* button = GetGameObject().GetComponent<ui::Button>()) button->SetEnabled(false);
}

void EmailManager::ShowValue(const std::string& value) {
    // The host sends just the part in front of the domain; the two are joined with nothing between
    // them.
    if (ui::Text* text = EmailNum.Get()) text->SetBuiltText(i18n::FormatText("客服邮箱：{}{}", value, _mailDomain));
}

void HostButtonPanel::AfterSetter() {
    // Without this guard each re-enable would add another listener, and one click would send
    // several requests.
    if (FirstEnable) return;
    if (auto* button = GetGameObject().GetComponent<ui::Button>()) {
        // The listener holds a Ref instead of a bare pointer, so a click after the panel is gone
        // does nothing.
        button->AddListener([self = Ref<HostButtonPanel>(this)] {
            if (HostButtonPanel* panel = self.Get()) panel->OnClicked();
        });
        // Set only once a Button was found, so a panel without one looks again on its next enable.
        FirstEnable = true;
    }
}

void PolicyManager::OnClicked() { HostBridge::Call("Policy"); }

void MoreGameManager::OnClicked() { HostBridge::Call("MoreGame"); }

void HWZhuXiao::OnClicked() { ADSS::Ins().CleanPackageData(); }

void GameName::Describe(TypeBuilder<GameName>& type) {
    type.Inherit<HostPanel>().Field("EmailNum", &GameName::EmailNum).Method("setEmail", &GameName::setEmail);
}

void EmailManager::Describe(TypeBuilder<EmailManager>& type) {
    type.Inherit<HostPanel>()
        .Field("EmailNum", &EmailManager::EmailNum)
        .Field("_mailDomain", &EmailManager::_mailDomain)
        .Method("setEmail", &EmailManager::setEmail);
}

void HostButtonPanel::Describe(TypeBuilder<HostButtonPanel>& type) {
    type.Inherit<HostPanel>().Field("FirstEnable", &HostButtonPanel::FirstEnable);
}

void PolicyManager::Describe(TypeBuilder<PolicyManager>& type) {
    type.Inherit<HostButtonPanel>().Method("setPolicy", &PolicyManager::setPolicy);
}

void MoreGameManager::Describe(TypeBuilder<MoreGameManager>& type) {
    type.Inherit<HostButtonPanel>().Method("setMoreGame", &MoreGameManager::setMoreGame);
}

void HWZhuXiao::Describe(TypeBuilder<HWZhuXiao>& type) {
    type.Inherit<HostButtonPanel>().Method("setZhuXiao", &HWZhuXiao::setZhuXiao);
}

TANK_REGISTER_COMPONENT(GameName);
TANK_REGISTER_COMPONENT(EmailManager);
TANK_REGISTER_COMPONENT(PolicyManager);
TANK_REGISTER_COMPONENT(MoreGameManager);
TANK_REGISTER_COMPONENT(HWZhuXiao);

}  // namespace tank::game

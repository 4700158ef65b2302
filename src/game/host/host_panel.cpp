/*
 * Runs the exchange with the host: enabling sends the setter call, and the host's reply enters
 * through Answer, which either hides the object or hands the value to ShowValue.
 */
#include "game/host/host_panel.h"

#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/host/host_bridge.h"
#include "platform/scene/game_object.h"

namespace tank::game {

void HostPanel::OnEnable() {
    CallSetter(TestValue);
    // Reached on every enable, so an override that binds something must guard against binding it
    // twice.
    AfterSetter();
}

void HostPanel::CallSetter(const std::string& value) {
    HostBridge::Call(SetterName(), {GetGameObject().Name(), CallbackName(), value});
}

void HostPanel::Answer(const std::string& value) {
    if (value == "-1") {
        Log::Info("隐藏{}", GetGameObject().Name());
        GetGameObject().SetActive(false);
        return;
    }
    ShowValue(value);
}

void HostPanel::Describe(TypeBuilder<HostPanel>& type) { type.Field("TestValue", &HostPanel::TestValue); }

}  // namespace tank::game

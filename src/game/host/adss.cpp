/*
 * Turns each request into a host call by method name and passes the host's reward report to
 * whichever callback was stored last. Callers go through Ins(), which creates the bridge when none
 * is found.
 */
#include "game/host/adss.h"

#include "platform/data/component_registration.h"
#include "platform/host/host_bridge.h"
#include "platform/scene/world.h"

namespace tank::game {

ADSS& ADSS::Ins() {
    if (ADSS* found = FindObjectOfType<ADSS>()) return *found;
    // The host addresses its answers to the object by this name.
    GameObject& object = GameObject::Create("ADSS");
    // Loading a scene in Single mode would otherwise take the object and its stored rewardCallback
    // away.
    DontDestroyOnLoad(object);
    return object.AddComponent<ADSS>();
}

void ADSS::ShowAD(const std::string& ADName) { HostBridge::Call(ADName); }

// From 0 the counter goes to 1 and the custom advertisement is asked for; the next call makes it
// 2, asks for the video and wraps back to 0.
void ADSS::ShowDiffrentAD() {
    ++ADTypeNum;
    if (ADTypeNum > 1) ShowJlVideo();
    else ShowCustomAd();
    ADTypeNum %= 2;
}

void ADSS::RVCallBack() {
    if (rewardCallback) rewardCallback();
}

void ADSS::Describe(TypeBuilder<ADSS>& type) {
    type.Method("ShowCustomAd", &ADSS::ShowCustomAd)
        .Method("ShowAD_JL", &ADSS::ShowAD_JL)
        .Method("ShowRewardVideoAd", &ADSS::ShowRewardVideoAd)
        .Method("ShowJlVideo", &ADSS::ShowJlVideo)
        .Method("ShowAD_Panel", &ADSS::ShowAD_Panel)
        .Method("GameExit", &ADSS::GameExit)
        .Method("CleanPackageData", &ADSS::CleanPackageData)
        .Method("StartGame", &ADSS::StartGame)
        .Method("ShowDiffrentAD", &ADSS::ShowDiffrentAD)
        .Method("RVCallBack", &ADSS::RVCallBack);
}

TANK_REGISTER_COMPONENT(ADSS);

}  // namespace tank::game

/*
 * Forwards screen events and button actions to the shared ADSS, looked up anew on each call, so no
 * pointer to it is kept between scenes. The reward path also hands ADSS the action to run
 * afterwards.
 */
#include "game/host/show_ad.h"

#include "game/host/adss.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"

namespace tank::game {

void ShowAD::OnEnable() {
    if (isEnableShow) ADSS::Ins().ShowCustomAd();
    // The flags are independent, so with both set one enable makes two requests. The alternation
    // is counted in ADSS, so it carries on from screen to screen.
    if (isDiffrentShow) ADSS::Ins().ShowDiffrentAD();
}

void ShowAD::ShowYS() { ADSS::Ins().ShowCustomAd(); }

void ShowAD::ShowCustomAd() { ADSS::Ins().ShowCustomAd(); }

void ShowAD::ShowJlVideo() { ADSS::Ins().ShowJlVideo(); }

void ShowAD::CleanPackageData() { ADSS::Ins().CleanPackageData(); }

void ShowAD::StartGame() { ADSS::Ins().StartGame(); }

void ShowAD::Show_JL(std::function<void()> action) {
    ADSS& bridge = ADSS::Ins();
    // Stored before the request, so that an answer arriving during the call already finds it.
    bridge.rewardCallback = std::move(action);
    bridge.ShowAD_JL();
}

void ShowAD::首页() { Engine::Get().Scenes().LoadScene("Home", LoadSceneMode::Single); }

void ShowAD::Describe(TypeBuilder<ShowAD>& type) {
    type.Field("isEnableShow", &ShowAD::isEnableShow)
        .Field("isDiffrentShow", &ShowAD::isDiffrentShow)
        .Field("isJlShow", &ShowAD::isJlShow)
        .Field("isAddTodesk", &ShowAD::isAddTodesk)
        .Field("playGo", &ShowAD::playGo)
        .Method("ShowYS", &ShowAD::ShowYS)
        .Method("ShowCustomAd", &ShowAD::ShowCustomAd)
        .Method("ShowJlVideo", &ShowAD::ShowJlVideo)
        .Method("CleanPackageData", &ShowAD::CleanPackageData)
        .Method("StartGame", &ShowAD::StartGame)
        .Method("首页", &ShowAD::首页)
        .Method("AddToDesk", &ShowAD::AddToDesk);
}

TANK_REGISTER_COMPONENT(ShowAD);

}  // namespace tank::game

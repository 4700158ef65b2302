#pragma once
// Placed on screens that want advertisements: shows them when the screen is enabled, and offers button actions
// that reach the host bridge.
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class ShowAD : public Component {
public:
    void OnEnable() override;

    void ShowYS();
    void ShowCustomAd();
    void ShowJlVideo();
    void CleanPackageData();
    void StartGame();
    /// Stores `action` as the reward of the next finished rewarded advertisement, then asks for one.
    void Show_JL(std::function<void()> action);
    /// Back to the home scene, replacing the open scenes.
    void 首页();
    /// Kept for scenes that bind it; the desktop has no home screen to add a shortcut to.
    void AddToDesk() {}

    static void Describe(TypeBuilder<ShowAD>& type);

private:
    bool isEnableShow = false;
    bool isDiffrentShow = false;
    bool isJlShow = false;
    bool isAddTodesk = false;
    Ref<GameObject> playGo;
};

}  // namespace tank::game

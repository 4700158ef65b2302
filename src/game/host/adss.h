#pragma once
// The game's one bridge object to the host: asks it by method name to show advertisements, exit or wipe the
// app's data, and receives "RVCallBack" when a rewarded advertisement has been watched to the end.
#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class ADSS : public Component {
public:
    /// Alternation counter of ShowDiffrentAD; lives for the whole process.
    static inline int ADTypeNum = 0;
    /// Runs when the host reports a finished rewarded advertisement; kept until replaced.
    std::function<void()> rewardCallback;

    /// The ADSS of the loaded scenes, or a new persistent object named "ADSS" carrying one.
    static ADSS& Ins();

    /// Calls the host method `ADName` with no arguments; a failing host is ignored.
    void ShowAD(const std::string& ADName);
    void ShowCustomAd() { ShowAD("ShowAD_YS"); }
    void ShowAD_JL() { ShowAD("ShowAD_JL"); }
    void ShowRewardVideoAd() { ShowAD_JL(); }
    void ShowJlVideo() { ShowAD("ShowJLVideo"); }
    void ShowAD_Panel() { ShowAD("ShowAD_Panel"); }
    void GameExit() { ShowAD("GameExit"); }
    void CleanPackageData() { ShowAD("CleanPackageData"); }
    void StartGame() { ShowAD("StartGame"); }
    /// Native and rewarded-video advertisements in turn, starting with the native one.
    void ShowDiffrentAD();
    /// Sent by the host after a rewarded advertisement.
    void RVCallBack();

    static void Describe(TypeBuilder<ADSS>& type);
};

}  // namespace tank::game

#pragma once
// The home screen's reward loops on the stored coin balance: a seven-day sign-in with a single or doubled reward,
// a prize wheel of eight coin prizes, and stamina that regenerates one point every two minutes up to 10 and can be
// bought. Its panels are found by name under its own object; it survives scene loads, and of two, the one that
// already survives stays. Dates and times come from GameClock.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/events/event_bus.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/tween/animation_curve.h"
#include "platform/ui/text.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class AdMore : public Component {
public:
    /// Seconds between stamina regenerations; one point per full period since "beforeTime".
    static constexpr float kRegenerationSeconds = 120.0f;
    static constexpr int64_t kRegenerationMilliseconds = 120000;
    /// Regeneration fills up to this; bought and granted stamina may go beyond it.
    static constexpr int kRegeneratedStaminaCap = 10;
    static constexpr int kStaminaPrice = 10;
    static constexpr int kGrantedStamina = 5;
    /// Length of a spin, seconds; the curve is read over it as 0..1.
    static constexpr float kSpinSeconds = 8.0f;
    static constexpr float kSegmentDegrees = 45.0f;
    /// Degrees per second of the spin step at curve value 1, times the share of the spin gone by.
    static constexpr float kSpinDegreesPerSecond = 10000.0f;
    /// Seconds from the end of a spin to its claim popup.
    static constexpr float kClaimDelaySeconds = 2.0f;
    /// Degrees per second that bring a wheel the curve left short of its target the rest of the way.
    static constexpr float kSettleDegreesPerSecond = 120.0f;

    std::vector<int> 签到金币{5, 10, 15, 20, 25, 30, 35};
    std::vector<int> 抽奖金币{35, 40, 20, 5, 10, 25, 30, 15};
    int defaultTiLi = 10;
    Ref<Transform> 签到;
    Ref<Transform> 抽奖;
    Ref<Transform> 主签到;
    Ref<Transform> 主抽奖;
    Ref<Transform> 体力;
    Ref<ui::Text> 体力Txt;
    Ref<ui::Text> 金币Txt;
    /// The wheel's speed over its spin; its second key is set to (1, 0) at start.
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    /// Runs every frame while set: the wheel's spin step.
    std::function<void()> a;
    int ra = 0;
    /// The sign-in panel has not yet opened by itself in this run.
    static inline bool onceGame = true;
    static inline int 原生count = 0;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Switches the first child (the home-screen buttons) on or off.
    void isShow(bool show);
    /// Shows `coin` in `金币Txt`, or the stored balance when `coin` is 0.
    void coinTxtUpdate(int coin);
    /// Spends one stamina point; with none, opens the stamina panel and returns false.
    bool judgeHaveTiLi();
    /// Adds the stamina regenerated since "beforeTime".
    void addTiLi();
    void JudgeSign();
    /// Marks the claimed days of this cycle and returns their number.
    int GetWeekDay();
    /// Glow off, claimed mark on.
    void setYiQianDao(Transform& slot);
    /// Claims today's sign-in from the glow `slot`, doubled or not.
    void OnClickSingInBtn(Transform& slot, bool isDouble);
    void ClockOutProcessed(Transform& slot);
    /// Shows the wheel's claim popup.
    void InveteFun();

    /// The wheel segment for a draw `n` of 0..100.
    static int SegmentForDraw(int n);
    /// The spin button: draws a segment and starts turning; ignored while the wheel turns.
    void Spin();
    /// Pays the chosen segment's coins (twice when `doubled`); a spin pays once.
    void ClaimPrize(bool doubled);
    bool WheelMoving() const { return _wheelMoving; }
    std::optional<int> ChosenSegment() const { return _chosenSegment; }
    /// Five stamina, as after a rewarded advertisement.
    void AddGrantedStamina();
    /// One stamina for 10 coins, or the "金币不足" notice.
    void BuyStaminaWithCoins();

    static void Describe(TypeBuilder<AdMore>& type);

private:
    bool KeepOnlyTheSurvivor();
    void SetUpSignIn();
    void SetUpWheel();
    void SetUpStamina();
    void SpinStep();
    void SetAngle(float degrees);
    float Angle() const;
    void ShowStamina();
    void ShowCoins() { coinTxtUpdate(0); }
    void Notice(Transform* panel, std::string_view name);
    void Bind(Transform* under, std::string_view name, std::function<void()> action);
    Transform* Wheel() const;

    bool _wheelMoving = false;
    std::optional<int> _chosenSegment;
    int _pendingSegment = 0;
    float _wheelAngle = 0.0f;
    float _spinTime = 0.0f;
    /// Stretches the curve's turn so that it ends on the target.
    float _speedScale = 1.0f;
    float _targetAngle = 0.0f;
    Subscription _balanceChanged;
};

}  // namespace tank::game

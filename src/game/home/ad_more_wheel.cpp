// The prize wheel: a draw of 0..100 picks one of eight segments by a fixed table, the wheel turns for eight seconds
// along the speed curve and comes to rest on the drawn segment, and its claim popup opens two seconds later.
// The curve's speeds are scaled a little so that the turn it gives ends on the target; a curve that gives too little
// turn for that, or one still fast at the end, is helped on at a settling speed, so that every spin ends.
#include <fmt/format.h>

#include <cmath>

#include "game/home/ad_more.h"
#include "game/home/home_coins.h"
#include "game/home/home_find.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/i18n/translations.h"
#include "platform/scene/game_object.h"

namespace tank::game {
namespace {

/// Degrees between two angles the short way round, 0..180.
float AngularDistance(float a, float b) {
    const float apart = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(apart, 360.0f - apart);
}

/// Degrees that the spin step turns over a whole spin at speed scale 1, summed finely.
float TurnOfWholeSpin(const AnimationCurve& curve) {
    constexpr int kSteps = 4000;
    constexpr float kStep = AdMore::kSpinSeconds / kSteps;
    float turn = 0.0f;
    for (int i = 0; i < kSteps; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) * kStep;
        turn += AdMore::kSpinDegreesPerSecond * curve.Evaluate(t / AdMore::kSpinSeconds) * (t / AdMore::kSpinSeconds) *
                kStep;
    }
    return turn;
}

}  // namespace

int AdMore::SegmentForDraw(int n) {
    if (n >= 96) return 1;
    if (n >= 86) return 0;
    if (n >= 76) return 6;
    if (n >= 66) return 5;
    if (n >= 56) return 2;
    if (n >= 11) return 7;
    if (n >= 4) return 4;
    return 3;
}

void AdMore::SetUpWheel() {
    AnimationCurve::Keyframe end{1.0f, 0.0f};
    if (curve.KeyCount() >= 2) {
        end.InTangent = curve.Key(1).InTangent;
        end.OutTangent = curve.Key(1).OutTangent;
        curve.MoveKey(1, end);
    } else {
        curve.AddKey(end);
    }
    Transform* panel = 抽奖.Get();
    主抽奖 = panel ? HomeFind::Named(*panel, "主抽奖") : nullptr;
    _wheelMoving = false;
    _chosenSegment.reset();
    Transform* page = 主抽奖.Get();
    Bind(page, "关闭", [this] { _wheelMoving = false; });
    Bind(page, "领取", [this] { Spin(); });
    // The claim popup is the wheel panel's own "领取", not the spin button of the page below it.
    GameObject* claim = panel ? HomeFind::Object(*panel, "领取") : nullptr;
    Transform* popup = claim ? &claim->GetTransform() : nullptr;
    Bind(popup, "双倍领取", [this] { ClaimPrize(true); });
    Bind(popup, "单倍领取", [this] { ClaimPrize(false); });
}

void AdMore::Spin() {
    if (_wheelMoving) return;
    _wheelMoving = true;
    const int n = Random::Shared().Range(0, 101);
    Log::Info("随机到 {}", n);
    const int segment = SegmentForDraw(n);
    _targetAngle = static_cast<float>(segment) * kSegmentDegrees;
    const int prize = segment < static_cast<int>(抽奖金币.size()) ? 抽奖金币[static_cast<size_t>(segment)] : 0;
    Log::Info("{}抽奖金币，目标值{}", prize, _targetAngle);
    if (Transform* panel = 抽奖.Get())
        if (Transform* label = HomeFind::Named(*panel, "Text金币"))
            if (auto* text = label->GetGameObject().GetComponent<ui::Text>())
                text->SetBuiltText(i18n::FormatText("{}金币", prize));
    _pendingSegment = segment;
    _chosenSegment.reset();
    _spinTime = 0.0f;
    const float turn = TurnOfWholeSpin(curve);
    const float shortOfTarget = std::fmod(_targetAngle - std::fmod(Angle() + turn, 360.0f) + 720.0f, 360.0f);
    _speedScale = turn > 360.0f ? (turn + shortOfTarget) / turn : 1.0f;
    a = [this] { SpinStep(); };
}

void AdMore::SpinStep() {
    const float frame = Engine::Get().GetClock().DeltaTime();
    const float speed = curve.Evaluate(_spinTime * (1.0f / kSpinSeconds));
    const float before = _spinTime;
    _spinTime += frame;
    float turn = kSpinDegreesPerSecond * _speedScale * speed * (before * (1.0f / kSpinSeconds)) * frame;
    if (_spinTime > kSpinSeconds) turn = std::max(turn, kSettleDegreesPerSecond * frame);
    SetAngle(Angle() + turn);
    if (_spinTime > kSpinSeconds && AngularDistance(Angle(), _targetAngle) <= kSegmentDegrees * 0.5f) {
        _wheelMoving = false;
        a = nullptr;
        _chosenSegment = _pendingSegment;
        Invoke("InveteFun", kClaimDelaySeconds);
    }
}

void AdMore::InveteFun() {
    if (Transform* panel = 抽奖.Get()) Popup::Open(HomeFind::Object(*panel, "领取"));
}

void AdMore::ClaimPrize(bool doubled) {
    if (!_chosenSegment || *_chosenSegment >= static_cast<int>(抽奖金币.size())) return;
    const int prize = 抽奖金币[static_cast<size_t>(*_chosenSegment)] * (doubled ? 2 : 1);
    // One spin, one payment: the claim buttons stay live while the popup closes.
    _chosenSegment.reset();
    HomeCoins::Change(prize);
    ShowCoins();
    if (Transform* panel = 抽奖.Get()) {
        Popup::Close(HomeFind::Object(*panel, "领取"));
        Notice(panel, "领取成功");
    }
}

Transform* AdMore::Wheel() const {
    Transform* page = 主抽奖.Get();
    return page ? HomeFind::Named(*page, "wheelVideo") : nullptr;
}

float AdMore::Angle() const { return _wheelAngle; }

void AdMore::SetAngle(float degrees) {
    _wheelAngle = std::fmod(degrees, 360.0f);
    if (_wheelAngle < 0.0f) _wheelAngle += 360.0f;
    if (Transform* wheel = Wheel()) wheel->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, _wheelAngle));
}

}  // namespace tank::game

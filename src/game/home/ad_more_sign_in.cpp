// The seven-day sign-in: one claim per new day of the month, single or doubled, the cycle starting again after the
// seventh. Only the day of the month is compared, so the same day number a month later is not a new day.
#include "game/data/preference_keys.h"
#include "game/home/ad_more.h"
#include "game/home/home_coins.h"
#include "game/home/home_find.h"
#include "game/util/game_clock.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/button.h"

namespace tank::game {
namespace {

constexpr int kDays = 7;

// Null when the slot has no child of that name; callers test for it.
GameObject* Part(Transform& slot, std::string_view name) {
    Transform* part = slot.Find(name);
    return part ? &part->GetGameObject() : nullptr;
}

}  // namespace

// Opens the panel by itself on the first set-up of a run and keeps it closed afterwards; the flag
// is static, so it outlasts this object.
void AdMore::SetUpSignIn() {
    Transform* panel = 签到.Get();
    if (!panel) return;
    if (onceGame) Popup::Open(&panel->GetGameObject());
    else panel->GetGameObject().SetActive(false);
    onceGame = false;
    // Must be set before the two calls below, which both read it; without it JudgeSign returns at
    // once.
    主签到 = HomeFind::Named(*panel, "主签到");
    JudgeSign();
    GetWeekDay();
}

// Compares the stored claim day with today. On a new day it marks the days already claimed, lights
// the next slot's glow and makes that glow open the claim popup, whose two buttons lead to
// OnClickSingInBtn.
void AdMore::JudgeSign() {
    Transform* days = 主签到.Get();
    Transform* panel = 签到.Get();
    if (!days || !panel) return;
    PreferenceStore& store = Preferences::Store();
    // With no claim stored the value is 0, which is no day of a month, so a first run counts as a
    // new day.
    if (store.GetInt(PreferenceKeys::SignInDay, 0) == GameClock::DayOfMonth()) {
        Log::Info("oldDay");
        GetWeekDay();
        return;
    }
    Log::Info("isNewDay");
    int week = store.GetInt(PreferenceKeys::SignInWeek, 0);
    // After the seventh claim the count stays at 7 for the rest of that day, because the branch
    // above returns first; the next new day starts the cycle again from 0.
    if (week >= kDays || week < 0) {
        store.SetInt(PreferenceKeys::SignInWeek, 0);
        week = 0;
    }
    // The count of claimed days is also the index of the slot to claim: with 3 claimed, slots 0 to
    // 2 are marked and slot 3 glows.
    for (int i = 0; i < week && i < days->ChildCount(); ++i) setYiQianDao(days->GetChild(i));
    if (week >= days->ChildCount()) return;
    GameObject* glow = Part(days->GetChild(week), "guang");
    if (!glow) return;
    glow->SetActive(true);
    auto* button = glow->GetComponent<ui::Button>();
    if (!button) button = &glow->AddComponent<ui::Button>();
    GameObject* claim = HomeFind::Object(*panel, "领取");
    button->AddListener([claim = Ref<GameObject>(claim)] {
        Log::Info("一次");
        Popup::Open(claim.Get());
    });
    // This is the glow's transform, not the day's, so ClockOutProcessed later switches off just
    // the glow.
    Ref<Transform> slot(glow->GetTransform());
    Bind(claim ? &claim->GetTransform() : nullptr, "双倍领取", [this, slot] {
        if (Transform* at = slot.Get()) OnClickSingInBtn(*at, true);
    });
    Bind(claim ? &claim->GetTransform() : nullptr, "单倍领取", [this, slot] {
        if (Transform* at = slot.Get()) OnClickSingInBtn(*at, false);
    });
}

// Shows the claimed mark on the first `week` slots but leaves their glows alone, unlike
// setYiQianDao.
int AdMore::GetWeekDay() {
    const int week = Preferences::Store().GetInt(PreferenceKeys::SignInWeek, 0);
    Log::Info("之前累计签到的天数 {}", week);
    if (Transform* days = 主签到.Get())
        for (int i = 0; i < week && i < days->ChildCount(); ++i)
            if (GameObject* claimed = Part(days->GetChild(i), "ylq")) claimed->SetActive(true);
    return week;
}

void AdMore::setYiQianDao(Transform& slot) {
    if (GameObject* glow = Part(slot, "guang")) glow->SetActive(false);
    if (GameObject* claimed = Part(slot, "ylq")) claimed->SetActive(true);
}

void AdMore::OnClickSingInBtn(Transform& slot, bool isDouble) {
    PreferenceStore& store = Preferences::Store();
    const int today = GameClock::DayOfMonth();
    // Both claim buttons stay live while the popup closes: today pays once.
    if (store.GetInt(PreferenceKeys::SignInDay, 0) == today) return;
    ClockOutProcessed(slot);
    // The day is stored before any coins are paid, so a second tap is stopped by the check above.
    store.SetInt(PreferenceKeys::SignInDay, today);
    store.SetInt(PreferenceKeys::SignInWeek, store.GetInt(PreferenceKeys::SignInWeek, 0) + 1);
    // Called after the count is raised, so it marks the slot just claimed and returns the new
    // count.
    const int week = GetWeekDay();
    Log::Info("签到成功，奖励处理");
    Transform* panel = 签到.Get();
    if (panel) Notice(panel, "签到成功");
    // The reward index is the count less one. With the default list, the third claim gives week 3
    // and index 2: 15 coins, or 30 when doubled. A count beyond the list pays nothing.
    if (week >= 1 && week <= static_cast<int>(签到金币.size()))
        HomeCoins::Change(签到金币[static_cast<size_t>(week - 1)] * (isDouble ? 2 : 1));
    if (panel) Popup::Close(HomeFind::Object(*panel, "领取"));
    ShowCoins();
}

void AdMore::ClockOutProcessed(Transform& slot) { slot.GetGameObject().SetActive(false); }

}  // namespace tank::game

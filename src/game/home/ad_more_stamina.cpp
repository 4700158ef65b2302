// Stamina: handed out once at the first start, one point regenerated per full two minutes since the last
// regeneration up to 10, bought for coins or granted five at a time, and one spent per game.
#include <algorithm>
#include <charconv>
#include <string>

#include "game/data/preference_keys.h"
#include "game/home/ad_more.h"
#include "game/home/home_coins.h"
#include "game/home/home_find.h"
#include "game/util/game_clock.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preference_store.h"

namespace tank::game {
namespace {

/// "beforeTime" as a number; text that is not one counts from 1970, as an absent value does.
int64_t StoredRegenerationTime() {
    const std::string text =
        Preferences::Store().GetString(PreferenceKeys::StaminaTime, std::string(PreferenceKeys::StaminaTimeDefault));
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit and reports no error, so "12ab"
    // would pass as 12 without the check on `end`.
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::Warning("beforeTime '{}' is not a number: counting from 0", text);
        return 0;
    }
    return value;
}

int Stamina() { return Preferences::Store().GetInt(PreferenceKeys::Stamina, 0); }

}  // namespace

void AdMore::SetUpStamina() {
    Transform& own = GetTransform();
    Transform* home = HomeFind::Named(own, "主页");
    // The name "体力" is looked up twice: here under "主页" for the reward button, and further down
    // from this object for the panel with the offers.
    Transform* homeStamina = home ? HomeFind::Named(*home, "体力") : nullptr;
    Bind(homeStamina, "体力激励", [this] { AddGrantedStamina(); });
    PreferenceStore& store = Preferences::Store();
    // A separate flag records the first hand-out, so a player who has spent everything down to 0
    // is not given the starting amount again.
    if (store.GetInt(PreferenceKeys::StaminaGranted, 0) == 0) {
        store.SetInt(PreferenceKeys::StaminaGranted, 1);
        store.SetInt(PreferenceKeys::Stamina, defaultTiLi);
    }
    体力 = HomeFind::Named(own, "体力");
    Transform* panel = 体力.Get();
    // Stays null without a panel or a first child; Bind then logs a warning for each offer.
    Transform* offers = panel && panel->ChildCount() > 0 ? &panel->GetChild(0) : nullptr;
    Bind(offers, "视频体力", [this] { AddGrantedStamina(); });
    Bind(offers, "金币体力", [this] { BuyStaminaWithCoins(); });
}

// Works from the stored time and not from the number of calls, so time spent out of the game
// counts too. Five minutes are 300000 ms, or 2 full periods, which takes a stamina of 4 to 6.
void AdMore::addTiLi() {
    const int64_t now = GameClock::LocalMilliseconds();
    const int64_t periods = (now - StoredRegenerationTime()) / kRegenerationMilliseconds;
    Log::Info("增加的体力{}", periods);
    const int stamina = Stamina();
    // At 10 or more nothing is written, so a bought or granted 13 is not cut back to 10 by the
    // minimum below.
    if (periods >= 1 && stamina <= kRegeneratedStaminaCap - 1) {
        // Added up in 64 bits and capped before the cast: counting from 1970 gives millions of
        // periods, which still end as 10.
        const int64_t filled = std::min<int64_t>(stamina + periods, kRegeneratedStaminaCap);
        PreferenceStore& store = Preferences::Store();
        store.SetInt(PreferenceKeys::Stamina, static_cast<int>(filled));
        store.SetString(PreferenceKeys::StaminaTime, std::to_string(now));
    }
    ShowStamina();
}

// Checks and spends in one call: when it returns true the point is already gone, so call it once
// per game started.
bool AdMore::judgeHaveTiLi() {
    const int stamina = Stamina();
    if (stamina < 1) {
        if (Transform* panel = 体力.Get()) Popup::Open(&panel->GetGameObject());
        return false;
    }
    Preferences::Store().SetInt(PreferenceKeys::Stamina, stamina - 1);
    Log::Info("当前体力{}", stamina + 1);
    ShowStamina();
    return true;
}

void AdMore::AddGrantedStamina() {
    // No cap applies here: 8 becomes 13.
    Preferences::Store().SetInt(PreferenceKeys::Stamina, Stamina() + kGrantedStamina);
    ShowStamina();
}

void AdMore::BuyStaminaWithCoins() {
    // A balance of exactly 10 is enough. The refusal notice is looked up under this object, the
    // success notice under the stamina panel.
    if (HomeCoins::Balance() < kStaminaPrice) {
        Notice(&GetTransform(), "金币不足");
        return;
    }
    HomeCoins::Change(-kStaminaPrice);
    ShowCoins();
    Preferences::Store().SetInt(PreferenceKeys::Stamina, Stamina() + 1);
    ShowStamina();
    Notice(体力.Get(), "获得体力");
}

void AdMore::ShowStamina() {
    // Reads the stored value, so callers must write the new amount before they call this.
    if (ui::Text* label = 体力Txt.Get()) label->SetText(std::to_string(Stamina()));
}

}  // namespace tank::game

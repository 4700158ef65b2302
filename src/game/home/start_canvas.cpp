/*
 * Runs the home screen: Start wires the buttons, finds the tip and notice by name, and builds one
 * Slot for each usable child of the shop's parent. A click on a colour goes through OnColourSlot,
 * which pays if needed, stores the choice, restyles the slots and repaints the tank displays.
 * Ownership, the colour in use and the balance live in the preference store; curColor and coinNum
 * mirror it for the screen. Update watches the panels and hides the AdMore buttons while one is
 * open.
 */
#include "game/home/start_canvas.h"

#include <fmt/format.h>

#include "game/data/preference_keys.h"
#include "game/flow/in_game_events.h"
#include "game/flow/scene_names.h"
#include "game/home/ad_more.h"
#include "game/home/home_coins.h"
#include "game/home/home_find.h"
#include "game/home/home_tank_display.h"
#include "game/host/adss.h"
#include "platform/core/color.h"
#include "platform/core/log.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/i18n/translations.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/storage/preference_store.h"

namespace tank::game {
namespace {

constexpr Color kInUseColor{0.298f, 0.765f, 0.541f, 1.0f};  // #4CC38A
constexpr Color kStateColor{1.0f, 1.0f, 1.0f, 1.0f};

ui::Text* TextOf(Transform* transform) {
    return transform ? transform->GetGameObject().GetComponent<ui::Text>() : nullptr;
}

}  // namespace

// Subscribed while enabled and dropped in OnDisable, so a disabled screen is not redrawn; Start
// shows the balance once by itself.
void StartCanvas::OnEnable() {
    _balanceChanged =
        Engine::Get().Events().Subscribe(InGameEvents::CrystalsChanged, this, &StartCanvas::OnBalanceChanged);
}

void StartCanvas::OnDisable() { _balanceChanged.Reset(); }

void StartCanvas::Start() {
    if (ui::Button* buy = btnBuy.Get()) buy->AddListener([this] { WatchAdvertForCoins(); });
    if (ui::Button* start = m_startGameBtn.Get()) start->AddListener([this] { StartGame(); });
    if (Transform* tip = HomeFind::Named(GetTransform(), "getCoinTip"); tip && tip->ChildCount() > 0)
        getCointTxt = tip->GetChild(0).GetGameObject().GetComponent<ui::Text>();
    firstInit();
    FCMinit();
    shopInit();
    // The reward loops survive from an earlier visit with the home buttons put away.
    std::vector<AdMore*> loops;
    FindObjectsOfType(loops, true);
    for (AdMore* loop : loops) loop->isShow(true);
}

void StartCanvas::firstInit() {
    ShowBalance(HomeCoins::Balance());
    if (ui::Button* shop = m_shopBtn.Get()) shop->AddListener([this] { OpenShop(true); });
}

void StartCanvas::FCMinit() {
    Transform* notice = HomeFind::Named(GetTransform(), "FCMPanel");
    // Kept even when the notice has no children, because Update needs the panel itself to tell
    // whether the screen is covered.
    if (notice) _fcmPanel = notice->GetGameObject();
    if (!notice || notice->ChildCount() == 0) return;
    Transform& texts = notice->GetChild(0);
    _fcmDetails = TextOf(HomeFind::Named(texts, "XiangXiTxt"));
    rmbTxt = TextOf(HomeFind::Named(texts, "RMBTxt"));
}

void StartCanvas::shopInit() {
    PreferenceStore& store = Preferences::Store();
    curColor = store.GetInt(PreferenceKeys::CurrentColor, 0);
    // Colour 0 is marked as bought on each start, so the index used when none is stored is one the
    // player owns.
    store.SetInt(PreferenceKeys::BoughtColor(0), 1);
    if (ui::Button* close = m_closeBtn.Get()) close->AddListener([this] { OpenShop(false); });
    _slots.clear();
    Transform* parent = m_shopbtnPar.Get();
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Transform& slotRoot = parent->GetChild(i);
        if (slotRoot.ChildCount() == 0) continue;
        Transform& buttonAt = slotRoot.GetChild(0);
        Slot slot;
        // The child's index, not the position in `_slots`: if child 1 is skipped below, colour 2
        // sits at position 1. SlotOf therefore searches by Index.
        slot.Index = i;
        slot.Button = buttonAt.GetGameObject().GetComponent<ui::Button>();
        // The three children are taken by position: coin icon, price, state. A slot that lacks one
        // is logged and left out, so it gets no listener.
        if (buttonAt.ChildCount() < 3 || !slot.Button) {
            Log::Warning("Colour slot {} lacks its button, coin icon, price or state", i);
            continue;
        }
        slot.CoinIcon = buttonAt.GetChild(0).GetGameObject();
        slot.Price = buttonAt.GetChild(1).GetGameObject();
        slot.State = buttonAt.GetChild(2).GetGameObject().GetComponent<ui::Text>();
        if (Owned(i)) SetOwned(slot);
        else SetForSale(slot);
        // Comes after the owned or for-sale styling, which it overrides.
        if (i == curColor) SetInUse(slot);
        slot.Button->AddListener([this, i] { OnColourSlot(i); });
        _slots.push_back(slot);
    }
}

void StartCanvas::OpenShop(bool open) {
    if (open) Popup::Open(m_shopPanel.Get());
    else Popup::Close(m_shopPanel.Get());
}

void StartCanvas::Update() {
    // The reward loops' buttons are drawn over this screen: its own panels cover them while open.
    const GameObject* shop = m_shopPanel.Get();
    const GameObject* notice = _fcmPanel.Get();
    const bool covered = (shop && shop->ActiveInHierarchy()) || (notice && notice->ActiveInHierarchy());
    // Acts only when the covered state changes, so isShow is not called every frame. `_panelOpen`
    // starts false, matching the isShow(true) in Start.
    if (covered == _panelOpen) return;
    _panelOpen = covered;
    if (AdMore* loops = FindObjectOfType<AdMore>()) loops->isShow(!covered);
}

// While the screen is enabled, the change is also announced to OnBalanceChanged; both show the
// stored balance, so the repeat does no harm.
void StartCanvas::updateCoin(int addcoin) { ShowBalance(HomeCoins::Change(addcoin)); }

void StartCanvas::CoinBuyInit() {
    updateCoin(kRewardCoins);
    ShowTip(i18n::TextId("已获得5金币"));
}

void StartCanvas::CloseGo(bool bo) {
    if (GameObject* tip = HomeFind::Object(GetTransform(), "getCoinTip")) tip->SetActive(bo);
}

// An unowned colour is paid for and marked as bought first, then falls through to the same steps
// that put an owned one in use. Too few coins end the click before anything is stored.
void StartCanvas::OnColourSlot(int index) {
    const Slot* chosen = SlotOf(index);
    if (!chosen) return;
    PreferenceStore& store = Preferences::Store();
    // Exactly 100 coins are enough: 100 - 100 is 0, which is not below 0, and the balance ends at
    // 0. With 99 the tip and "CoinPanel" open instead.
    if (!Owned(index)) {
        // The stored balance, not the copy: coins may have come in since the screen drew it.
        if (HomeCoins::Balance() - kColourPrice < 0) {
            ShowTip(i18n::TextId("金币不足!"));
            Popup::Open(HomeFind::Object(GetTransform(), "CoinPanel"));
            return;
        }
        updateCoin(-kColourPrice);
        store.SetInt(PreferenceKeys::BoughtColor(index), 1);
        Log::Info("Colour {} bought", index);
    }
    // The old slot is reset while curColor still names it. Clicking the colour already in use
    // resets that slot and then marks it in use again.
    if (const Slot* inUse = SlotOf(curColor)) SetOwned(*inUse);
    SetOwned(*chosen);
    store.SetInt(PreferenceKeys::CurrentColor, index);
    SetInUse(*chosen);
    curColor = index;
    // Comes after CurrentColor is stored, since the displays read the colour from there.
    HomeTankDisplay::RefreshAll();
}

void StartCanvas::StartGame() {
    AdMore* loops = FindObjectOfType<AdMore>();
    // The stamina check belongs to AdMore; when none is found, the game scene loads without it.
    if (loops && !loops->judgeHaveTiLi()) return;
    if (loops) loops->isShow(false);
    Engine::Get().Scenes().LoadScene(SceneNames::kGame);
}

void StartCanvas::WatchAdvertForCoins() {
    _advertRewardDue = true;
    // The bridge keeps the callback and may outlive this screen, so the lambda holds a Ref and
    // checks it instead of capturing `this`.
    Ref<StartCanvas> self(*this);
    ADSS& bridge = ADSS::Ins();
    bridge.rewardCallback = [self] {
        StartCanvas* screen = self.Get();
        if (!screen || !screen->_advertRewardDue) return;
        // Cleared before paying, so a second report finds nothing due. Two clicks before the first
        // report also pay 50 coins once, as the flag does not count clicks.
        screen->_advertRewardDue = false;
        screen->updateCoin(kAdvertCoins);
    };
    bridge.ShowAD_JL();
}

void StartCanvas::ShowTip(const std::string& text) {
    if (ui::Text* tip = getCointTxt.Get()) tip->SetText(text);
    CloseGo(true);
    // Drops the hide still pending from an earlier tip. With tips at 0 s and 0.6 s, the second
    // stays until 1.6 s instead of vanishing at 1 s.
    CancelInvoke("CloseGo2");
    Invoke("CloseGo2", 1.0f);
}

void StartCanvas::ShowBalance(int balance) {
    coinNum = balance;
    if (ui::Text* label = m_coin.Get()) label->SetText(fmt::format("{}", balance));
}

void StartCanvas::OnBalanceChanged() { ShowBalance(HomeCoins::Balance()); }

// An absent key reads as 0, not owned; any other value counts as owned.
bool StartCanvas::Owned(int index) { return Preferences::Store().GetInt(PreferenceKeys::BoughtColor(index), 0) != 0; }

void StartCanvas::SetForSale(const Slot& slot) const {
    if (GameObject* price = slot.Price.Get()) price->SetActive(true);
    if (GameObject* icon = slot.CoinIcon.Get()) icon->SetActive(true);
    if (ui::Text* state = slot.State.Get()) {
        state->GetGameObject().SetActive(true);
        state->SetText(i18n::TextId("购买"));
        state->SetColor(kStateColor);
    }
}

void StartCanvas::SetOwned(const Slot& slot) const {
    if (GameObject* price = slot.Price.Get()) price->SetActive(false);
    if (GameObject* icon = slot.CoinIcon.Get()) icon->SetActive(false);
    if (ui::Text* state = slot.State.Get()) {
        state->GetGameObject().SetActive(true);
        state->SetText(i18n::TextId("已拥有"));
        state->SetColor(kStateColor);
    }
}

// SetOwned hides the price and coin icon and switches the state label on; the text and colour are
// then replaced, so the order matters.
void StartCanvas::SetInUse(const Slot& slot) const {
    SetOwned(slot);
    if (ui::Text* state = slot.State.Get()) {
        state->SetText(i18n::TextId("使用中"));
        state->SetColor(kInUseColor);
    }
}

// Gives nullptr for a slot that shopInit skipped or a stored colour with no slot in the shop, so
// callers have to check. The pointer is good until `_slots` next changes.
const StartCanvas::Slot* StartCanvas::SlotOf(int index) const {
    for (const Slot& slot : _slots)
        if (slot.Index == index) return &slot;
    return nullptr;
}

void StartCanvas::Describe(TypeBuilder<StartCanvas>& type) {
    type.Field("btnBuy", &StartCanvas::btnBuy)
        .Field("m_startGameBtn", &StartCanvas::m_startGameBtn)
        .Field("m_shopBtn", &StartCanvas::m_shopBtn)
        .Field("m_coin", &StartCanvas::m_coin)
        .Field("m_shopPanel", &StartCanvas::m_shopPanel)
        .Field("m_shopbtnPar", &StartCanvas::m_shopbtnPar)
        .Field("m_closeBtn", &StartCanvas::m_closeBtn)
        .Method("CoinBuyInit", &StartCanvas::CoinBuyInit)
        .Method("CloseGo2", &StartCanvas::CloseGo2)
        .Method("StartGame", &StartCanvas::StartGame);
}

TANK_REGISTER_COMPONENT(StartCanvas);

}  // namespace tank::game

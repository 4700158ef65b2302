#pragma once
// The home screen: the coin balance, the start button, coins for watching a rewarded advertisement and the colour
// shop, all kept in the stored preferences. The balance is never trusted from a copy: every change goes through
// HomeCoins, and the labels redraw on "CrystalsChanged", so coins that the sign-in, the wheel or an advertisement
// grant while the screen is open are never written over.
#include <string>
#include <vector>

#include "platform/events/event_bus.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class StartCanvas : public Component {
public:
    /// Coins paid for a rewarded advertisement watched to the end, and for `CoinBuyInit`.
    static constexpr int kAdvertCoins = 50;
    static constexpr int kRewardCoins = 5;
    /// The price of every colour.
    static constexpr int kColourPrice = 100;

    Ref<ui::Button> btnBuy;
    Ref<ui::Button> m_startGameBtn;
    Ref<ui::Button> m_shopBtn;
    Ref<ui::Text> m_coin;
    /// The balance as last shown; the stored "Coin" is what counts.
    int coinNum = 0;
    Ref<GameObject> m_shopPanel;
    /// Child i is the slot of colour i.
    Ref<Transform> m_shopbtnPar;
    Ref<ui::Button> m_closeBtn;
    int curColor = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Adds `addcoin` to the stored balance (negative to spend) and redraws the balance.
    void updateCoin(int addcoin);
    /// A reward action for binding: five coins and the tip "已获得5金币" for a second.
    void CoinBuyInit();
    /// Shows (true) or hides the tip "getCoinTip".
    void CloseGo(bool bo);
    void CloseGo2() { CloseGo(false); }
    /// The click on colour slot `index`: puts an owned colour in use, or buys it for 100 coins.
    void OnColourSlot(int index);
    /// Leaves for the game scene, when the stamina allows a game.
    void StartGame();

    static void Describe(TypeBuilder<StartCanvas>& type);

private:
    struct Slot {
        int Index = 0;
        Ref<ui::Button> Button;
        Ref<GameObject> CoinIcon;
        Ref<GameObject> Price;
        Ref<ui::Text> State;
    };

    void firstInit();
    void FCMinit();
    void shopInit();
    void WatchAdvertForCoins();
    void OpenShop(bool open);
    void ShowTip(const std::string& text);
    void ShowBalance(int balance);
    void OnBalanceChanged();
    static bool Owned(int index);
    void SetForSale(const Slot& slot) const;
    void SetOwned(const Slot& slot) const;
    void SetInUse(const Slot& slot) const;
    const Slot* SlotOf(int index) const;

    Ref<ui::Text> getCointTxt;
    Ref<ui::Text> rmbTxt;
    Ref<ui::Text> _fcmDetails;
    Ref<GameObject> _fcmPanel;
    /// The shop or the anti-addiction notice is open over the screen.
    bool _panelOpen = false;
    std::vector<Slot> _slots;
    /// Armed by a click on `btnBuy`, spent by the first reward report after it: one advertisement, one payment.
    bool _advertRewardDue = false;
    Subscription _balanceChanged;
};

}  // namespace tank::game

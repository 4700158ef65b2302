#pragma once
// The host-filled panels: the game's name, the support mail address, and the privacy-policy, more-games and
// account-deletion buttons.
#include "game/host/host_panel.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace tank::game {

/// Shows the game's name as the host gives it.
class GameName : public HostPanel {
public:
    void Awake() override;
    void setEmail(const std::string& value) { Answer(value); }
    static void Describe(TypeBuilder<GameName>& type);

protected:
    const char* SetterName() const override { return "SetGameName"; }
    const char* CallbackName() const override { return "setEmail"; }
    void ShowValue(const std::string& value) override;

    Ref<ui::Text> EmailNum;
};

/// Shows the support mail address; its own button does nothing.
class EmailManager : public HostPanel {
public:
    void Awake() override;
    void setEmail(const std::string& value) { Answer(value); }
    static void Describe(TypeBuilder<EmailManager>& type);

protected:
    const char* SetterName() const override { return "SetEmail"; }
    const char* CallbackName() const override { return "setEmail"; }
    void AfterSetter() override;
    void ShowValue(const std::string& value) override;

    Ref<ui::Text> EmailNum;
    /// Appended to the address the host gives.
    std::string _mailDomain = "@tankgame.example";
};

/// A panel whose own button asks the host for something, bound the first time it is enabled.
class HostButtonPanel : public HostPanel {
public:
    static void Describe(TypeBuilder<HostButtonPanel>& type);

protected:
    void AfterSetter() override;
    virtual void OnClicked() = 0;

    /// Set once the button action has been bound.
    bool FirstEnable = false;
};

class PolicyManager : public HostButtonPanel {
public:
    void setPolicy(const std::string& value) { Answer(value); }
    static void Describe(TypeBuilder<PolicyManager>& type);

protected:
    const char* SetterName() const override { return "SetPolicy"; }
    const char* CallbackName() const override { return "setPolicy"; }
    void OnClicked() override;
};

class MoreGameManager : public HostButtonPanel {
public:
    void setMoreGame(const std::string& value) { Answer(value); }
    static void Describe(TypeBuilder<MoreGameManager>& type);

protected:
    const char* SetterName() const override { return "SetMoreGame"; }
    const char* CallbackName() const override { return "setMoreGame"; }
    void OnClicked() override;
};

/// Account deletion: wipes the app's data through the host.
class HWZhuXiao : public HostButtonPanel {
public:
    void setZhuXiao(const std::string& value) { Answer(value); }
    static void Describe(TypeBuilder<HWZhuXiao>& type);

protected:
    const char* SetterName() const override { return "SetZhuXiao"; }
    const char* CallbackName() const override { return "setZhuXiao"; }
    void OnClicked() override;
};

}  // namespace tank::game

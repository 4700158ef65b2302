#pragma once
// The local account screen: a welcome cover that goes after two seconds, a login panel and a registration panel.
// The checks run in a fixed order and show the first failing rule's message in the panel's text; a password is
// hashed or checked on a thread of its own and the answer taken on a later frame, during which the buttons wait.
// A successful login opens the scene after this one in the build list.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/login/account_book.h"
#include "game/login/password_job.h"
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
class GameObject;
namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui
}  // namespace tank

namespace tank::game {

class LoginMgr : public Component {
public:
    static constexpr float kWelcomeSeconds = 2.0f;
    static constexpr int kSceneAfterLogin = 1;

    /// The welcome cover (scene data).
    Ref<GameObject> wel;

    void Start() override;
    void Update() override;

    /// Finds the panels and their parts by name and binds the buttons.
    void LoginAndRegisterInit();
    void 登录面板按钮初始化();
    void 注册面板按钮初始化();
    /// Hides the welcome cover.
    void CloseWel();
    /// The login check; its messages go to "提示".
    void LoginCheck();
    /// The registration check; its messages go to "提示2".
    void RegisterCheck();
    /// True for the code of an ASCII letter.
    static bool judgeAlphaHead(int num) { return (num >= 65 && num <= 90) || (num >= 97 && num <= 122); }
    /// Length in UTF-16 code units, as the rules count characters.
    static int TextLength(std::string_view utf8);

    static void Describe(TypeBuilder<LoginMgr>& type);

private:
    enum class Waiting { Nothing, Login, Registration };
    void FinishLogin(const PasswordOutcome& outcome);
    void FinishRegistration(const PasswordOutcome& outcome);
    static void Show(const Ref<ui::Text>& text, std::string_view message);

    Ref<GameObject> 登录板;
    Ref<GameObject> 注册板;
    Ref<ui::InputField> 账号框;
    Ref<ui::InputField> 密码框;
    Ref<ui::Button> 注册按钮;
    Ref<ui::Button> 登录按钮;
    Ref<ui::Text> 提示;
    Ref<ui::InputField> 注册账号框;
    Ref<ui::InputField> 注册密码框;
    Ref<ui::InputField> 确认密码框;
    Ref<ui::Button> 返回按钮;
    Ref<ui::Button> 注册按钮2;
    Ref<ui::Text> 提示2;

    std::unique_ptr<AccountBook> _accounts;
    std::optional<PasswordJob> _job;
    Waiting _waiting = Waiting::Nothing;
    std::string _jobAccount;
};

}  // namespace tank::game

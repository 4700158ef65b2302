/*
 * Runs the account screen: it finds the panels and their parts by name, wires the buttons, and
 * logs in or registers accounts. A button press checks the input and starts a password job; Update
 * asks that job for its outcome and passes it to FinishLogin or FinishRegistration. _waiting tells
 * which of the two is under way and keeps a second job from starting. Accounts are read and
 * written through _accounts, which Start opens.
 */
#include "game/login/login_mgr.h"

#include "game/login/login_messages.h"
#include "platform/core/log.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/storage/persistent_data.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace tank::game {
namespace {

constexpr int kShortestLength = 6;

/// The object named `name` below `root`: its direct children first, then each child's subtree in child order.
GameObject* FindBelow(GameObject& root, std::string_view name) {
    const Transform& transform = root.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (GameObject& child = transform.GetChild(i).GetGameObject(); child.Name() == name) return &child;
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (GameObject* found = FindBelow(transform.GetChild(i).GetGameObject(), name)) return found;
    return nullptr;
}

// A missing part costs a warning and gives an empty Ref, which TextOf, Bind, Show and
// MaskAsPassword accept, so the rest of the screen can still be set up.
template <class T>
Ref<T> FindPart(const Ref<GameObject>& panel, std::string_view name) {
    GameObject* found = panel ? FindBelow(*panel, name) : nullptr;
    if (!found) {
        Log::Warning("The account screen has no '{}'", name);
        return {};
    }
    return found->GetComponent<T>();
}

Ref<GameObject> FindPanel(GameObject& screen, std::string_view name) {
    Transform* panel = screen.GetTransform().Find(name);
    if (!panel) Log::Warning("The account screen has no '{}'", name);
    return panel ? Ref<GameObject>(panel->GetGameObject()) : Ref<GameObject>();
}

std::string TextOf(const Ref<ui::InputField>& field) { return field ? field->GetText() : std::string(); }

void MaskAsPassword(const Ref<ui::InputField>& field) {
    if (field) field->SetContentType(ui::InputField::ContentType::Password);
}

template <class Handler>
void Bind(const Ref<ui::Button>& button, Handler handler) {
    if (button) button->AddListener(std::move(handler));
}

}  // namespace

// Counts UTF-16 units, not bytes: four ASCII letters and one emoji of 4 bytes give 4 + 2 = 6, just
// enough for kShortestLength. A Chinese character of 3 bytes counts 1.
int LoginMgr::TextLength(std::string_view utf8) {
    int units = 0;
    for (unsigned char byte : utf8) {
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte
        units += byte >= 0xF0 ? 2 : 1;  // a character past U+FFFF is a surrogate pair
    }
    return units;
}

// If the accounts cannot be opened, _accounts stays empty and LoginCheck and RegisterCheck return
// at once, while the screen is still set up.
void LoginMgr::Start() {
    if (Result<std::unique_ptr<AccountBook>> book = AccountBook::OpenIn(PersistentData::Folder()); book)
        _accounts = std::move(*book);
    else Log::Error("The accounts could not be opened: {}", book.Message());
    LoginAndRegisterInit();
    // The string is the name under which Describe registers the method, so a rename must change
    // both.
    Invoke("CloseWel", kWelcomeSeconds);
}

void LoginMgr::LoginAndRegisterInit() {
    登录板 = FindPanel(GetGameObject(), "登录板");
    注册板 = FindPanel(GetGameObject(), "注册板");
    账号框 = FindPart<ui::InputField>(登录板, "账号框");
    密码框 = FindPart<ui::InputField>(登录板, "密码框");
    注册按钮 = FindPart<ui::Button>(登录板, "注册按钮");
    登录按钮 = FindPart<ui::Button>(登录板, "登录按钮");
    提示 = FindPart<ui::Text>(登录板, "提示");
    注册账号框 = FindPart<ui::InputField>(注册板, "注册账号框");
    注册密码框 = FindPart<ui::InputField>(注册板, "注册密码框");
    确认密码框 = FindPart<ui::InputField>(注册板, "确认密码框");
    返回按钮 = FindPart<ui::Button>(注册板, "返回按钮");
    注册按钮2 = FindPart<ui::Button>(注册板, "注册按钮2");
    提示2 = FindPart<ui::Text>(注册板, "提示2");
    MaskAsPassword(密码框);
    MaskAsPassword(注册密码框);
    MaskAsPassword(确认密码框);
    // Comes after the lookups above, since Bind does nothing with a button that has not been found
    // yet.
    登录面板按钮初始化();
    注册面板按钮初始化();
}

void LoginMgr::登录面板按钮初始化() {
    Bind(注册按钮, [this] {
        if (注册板) 注册板->SetActive(true);
    });
    Bind(登录按钮, [this] { LoginCheck(); });
}

void LoginMgr::注册面板按钮初始化() {
    Bind(返回按钮, [this] {
        if (注册板) 注册板->SetActive(false);
    });
    Bind(注册按钮2, [this] { RegisterCheck(); });
}

void LoginMgr::CloseWel() {
    if (wel) wel->SetActive(false);
}

void LoginMgr::Show(const Ref<ui::Text>& text, std::string_view message) {
    if (text) text->SetText(std::string(message));
}

void LoginMgr::LoginCheck() {
    // While a job is under way LoginCheck and RegisterCheck both return here, so _job and
    // _jobAccount cannot be replaced under it.
    if (_waiting != Waiting::Nothing || !_accounts) return;
    const std::string name = TextOf(账号框);
    if (name.empty()) return Show(提示, LoginMessages::kEmpty);
    std::optional<std::string> entry = _accounts->Entry(name);
    if (!entry) return Show(提示, LoginMessages::kNoSuchAccount);
    _job = PasswordJob::Check(std::move(*entry), TextOf(密码框));
    // Kept apart from the input field, whose text may change before the outcome comes.
    _jobAccount = name;
    _waiting = Waiting::Login;
}

void LoginMgr::RegisterCheck() {
    if (_waiting != Waiting::Nothing || !_accounts) return;
    const std::string name = TextOf(注册账号框);
    const std::string password = TextOf(注册密码框);
    const std::string confirmation = TextOf(确认密码框);
    // The tests end at the first failure, so one message shows at a time. This one has to stay
    // ahead of name.front(), which needs a name that is not empty.
    if (name.empty() || password.empty() || confirmation.empty()) return Show(提示2, LoginMessages::kEmpty);
    if (TextLength(name) < kShortestLength) return Show(提示2, LoginMessages::kNameTooShort);
    if (!judgeAlphaHead(static_cast<unsigned char>(name.front())))
        return Show(提示2, LoginMessages::kNameNotLetterFirst);
    if (_accounts->IsNameTaken(name)) return Show(提示2, LoginMessages::kNameTaken);
    if (password != confirmation) {
        // Both fields are emptied, so the password has to be typed twice again.
        for (const Ref<ui::InputField>& field : {注册密码框, 确认密码框})
            if (field) field->SetText({});
        return Show(提示2, LoginMessages::kPasswordsDiffer);
    }
    if (TextLength(password) < kShortestLength) return Show(提示2, LoginMessages::kPasswordTooShort);
    _job = PasswordJob::Hash(password);
    _jobAccount = name;
    _waiting = Waiting::Registration;
}

void LoginMgr::Update() {
    if (!_job) return;
    std::optional<PasswordOutcome> outcome = _job->TakeWhenDue();
    if (!outcome) return;
    // The job and _waiting are cleared before the outcome is handled, so the early returns in
    // FinishLogin and FinishRegistration leave the screen ready for another try.
    _job.reset();
    const Waiting finished = std::exchange(_waiting, Waiting::Nothing);
    if (finished == Waiting::Login) FinishLogin(*outcome);
    else FinishRegistration(*outcome);
}

void LoginMgr::FinishLogin(const PasswordOutcome& outcome) {
    if (!outcome.Accepted) return Show(提示, LoginMessages::kWrongPassword);
    // A check may bring a new entry for the account; Store then also removes the one in the game's
    // preferences, if there is one.
    if (outcome.NewEntry) _accounts->Store(_jobAccount, *outcome.NewEntry);
    Show(提示, LoginMessages::kLoggingIn);
    Engine::Get().Scenes().LoadScene(kSceneAfterLogin);
}

void LoginMgr::FinishRegistration(const PasswordOutcome& outcome) {
    if (!outcome.Accepted || !outcome.NewEntry) {
        Log::Error("The password of a new account could not be hashed");
        return;
    }
    // Taken while the hash was being made: the first one stays.
    if (_accounts->IsNameTaken(_jobAccount)) return Show(提示2, LoginMessages::kNameTaken);
    _accounts->Store(_jobAccount, *outcome.NewEntry);
    Show(提示2, LoginMessages::kRegistered);
}

// `wel` is not looked up by LoginAndRegisterInit like the panels; it is exposed here as a field,
// and CloseWel accepts it empty.
void LoginMgr::Describe(TypeBuilder<LoginMgr>& type) {
    type.Field("wel", &LoginMgr::wel)
        .Method("CloseWel", &LoginMgr::CloseWel)
        .Method("LoginAndRegisterInit", &LoginMgr::LoginAndRegisterInit);
}

TANK_REGISTER_COMPONENT(LoginMgr);

}  // namespace tank::game

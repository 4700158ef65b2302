// The account screen: its cover, its rules in their order with their messages, hashed accounts kept apart from the
// game's data, an earlier version's plain-text account, and the way into the next scene.
#include <gtest/gtest.h>

#include "game/data/preference_keys.h"
#include "game/login/account_book.h"
#include "game/login/login_messages.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/password_hash.h"
#include "platform/storage/preference_store.h"
#include "support/log_capture.h"
#include "support/login_screen_fixture.h"

namespace tank::game {
namespace {

namespace M = LoginMessages;

// At 60 frames a second, 117 frames make 1.95 s and the three after them make 2 s, so the two
// checks close in on the moment the cover goes from both sides.
TEST_F(LoginScreenTest, TheCoverGoesAfterTwoSecondsAndPasswordsAreMasked) {
    GameObject& cover = Part("Welcome");
    RunFrames(117);
    EXPECT_TRUE(cover.ActiveSelf());
    RunFrames(3);
    EXPECT_FALSE(cover.ActiveSelf());

    // The three inputs sit on two panels and are set up separately, so all three paths are tried.
    // The mask has one asterisk per character: seven for "secret1".
    for (const char* path : {"登录板/密码框", "注册板/注册密码框", "注册板/确认密码框"}) {
        Field(path).SetText("secret1");
        EXPECT_EQ(Field(path).DisplayedText(), "*******") << path;
    }
    // The account name stays readable while it is typed.
    EXPECT_EQ(Field("登录板/账号框").GetContentType(), ui::InputField::ContentType::Standard);
}

TEST_F(LoginScreenTest, TheRegistrationPanelOpensAndCloses) {
    EXPECT_FALSE(Part("注册板").ActiveSelf());
    Click("登录板/注册按钮");
    EXPECT_TRUE(Part("注册板").ActiveSelf());
    Click("注册板/返回按钮");
    EXPECT_FALSE(Part("注册板").ActiveSelf());
}

// Walks the registration rules from first to last and reads the message that each attempt leaves.
TEST_F(LoginScreenTest, RegistrationRulesComeInTheirOrder) {
    // Written straight into the store, with no registration behind it, so the "player1x" row is
    // refused purely because the key exists.
    Preferences::Store().SetInt("player1x", 3);  // any key of the game's store is taken
    struct Case {
        const char *name, *password, *confirmation, *message;
    };
    // Several rows break more than one rule at once, and the expected message shows which rule is
    // checked first. "abcde" with "1" and "2" has a short name, differing passwords and short
    // passwords, yet the name's length is reported. Five characters are too few and six are
    // enough, for names and passwords alike. Names such as curColor are refused although this test
    // stores nothing under them.
    const Case cases[] = {
        {"", "secret1", "secret1", M::kEmpty},
        {"tanker1", "", "secret1", M::kEmpty},
        {"tanker1", "secret1", "", M::kEmpty},
        {"abcde", "1", "2", M::kNameTooShort},
        {"1abcdef", "1", "2", M::kNameNotLetterFirst},
        {"坦克坦克坦克", "secret1", "secret1", M::kNameNotLetterFirst},
        {"player1x", "1", "2", M::kNameTaken},
        {"curColor", "secret1", "secret1", M::kNameTaken},
        {"buyColor5", "secret1", "secret1", M::kNameTaken},
        {"TiLiFirst", "secret1", "secret1", M::kNameTaken},
        {"beforeTime", "secret1", "secret1", M::kNameTaken},
        {"abcdef", "123", "1234", M::kPasswordsDiffer},
        {"abcdef", "12345", "12345", M::kPasswordTooShort},
        {"abcdef", "123456", "123456", M::kRegistered},
        {"abcdef", "123456", "123456", M::kNameTaken},
    };
    // The rows share one screen and one account book, so their order matters: the last row is
    // refused because the row before it registered the same name.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password + " / " + c.confirmation);
        EXPECT_EQ(Register(c.name, c.password, c.confirmation), c.message);
    }
}

// After a mismatch both passwords have to be typed again, while the account name is kept.
TEST_F(LoginScreenTest, AMismatchClearsBothPasswordInputs) {
    EXPECT_EQ(Register("abcdef", "secret1", "secret2"), M::kPasswordsDiffer);
    EXPECT_EQ(Field("注册板/注册密码框").GetText(), "");
    EXPECT_EQ(Field("注册板/确认密码框").GetText(), "");
    EXPECT_EQ(Field("注册板/注册账号框").GetText(), "abcdef");
}

TEST_F(LoginScreenTest, LoginRulesAndAWayIn) {
    // The capture starts before the first password is typed, so the search at the end covers the
    // registration and every login attempt.
    testing::LogCapture log;
    ASSERT_EQ(Register("tanker1", "secret1", "secret1"), M::kRegistered);
    // An empty name counts as an unfilled form, but an empty password for a known name is simply a
    // wrong one.
    EXPECT_EQ(LogIn("", "secret1"), M::kEmpty);
    EXPECT_EQ(LogIn("tanker2", "secret1"), M::kNoSuchAccount);
    EXPECT_EQ(LogIn("Tanker1", "secret1"), M::kNoSuchAccount) << "names are case-sensitive";
    EXPECT_EQ(LogIn("tanker1", ""), M::kWrongPassword);
    EXPECT_EQ(LogIn("tanker1", "secret2"), M::kWrongPassword);
    // Login also accepts old accounts found in the game's store, as a later test shows, so a game
    // key must not pass for one.
    EXPECT_EQ(LogIn("Coin", "1"), M::kNoSuchAccount) << "the game's data is no account";

    // The inputs are filled and clicked by hand here, so the prompt can be read right after the
    // click, before another frame runs.
    Field("登录板/账号框").SetText("tanker1");
    Field("登录板/密码框").SetText("secret1");
    // Empties the prompt first; otherwise the message of the last refused login would still be
    // there and the check after the click would fail.
    Part("登录板/提示").GetComponent<ui::Text>()->SetText({});
    Click("登录板/登录按钮");
    EXPECT_EQ(Message("登录板/提示"), "") << "the answer comes on a later frame";
    RunUntil([&] { return engine().Scenes().ActiveScene().Name() == kNextScene; });
    EXPECT_EQ(engine().Scenes().ActiveScene().Name(), kNextScene) << "build index 1 follows a login";

    // "secret" is the common start of both passwords used above, so one search finds either of
    // them in a logged line.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(LoginScreenTest, AccountsAreHashedAndKeptApartFromTheGameData) {
    ASSERT_EQ(Register("tanker1", "secret1", "secret1"), M::kRegistered);
    EXPECT_FALSE(Preferences::Store().HasKey("tanker1"));

    // Opened by its path as a plain PreferenceStore, so the test sees the raw text stored under
    // the name.
    Result<std::unique_ptr<PreferenceStore>> accounts = PreferenceStore::Open(storage.Path() / AccountBook::kFileName);
    ASSERT_TRUE(accounts) << accounts.Message();
    const std::string entry = (*accounts)->GetString("tanker1");
    // Two separate facts: the text has the form of a hash, and that hash belongs to this password.
    EXPECT_TRUE(PasswordHash::IsHashText(entry)) << entry;
    EXPECT_TRUE(PasswordHash::Verify(entry, "secret1"));

    // The game later writes a key of the same name: the account and the data stay apart.
    Preferences::Store().SetString("tanker1", "game data");
    // The name now exists in both stores. The account's entry decides, so the text in the game's
    // store is not taken for an old plain-text password.
    EXPECT_EQ(LogIn("tanker1", "game data"), M::kWrongPassword);
    EXPECT_EQ(Preferences::Store().GetString("tanker1"), "game data");
}

// Old accounts are a name used as a key in the game's store with the password as its value. Two
// are planted, so that a refused login and an accepted one can be checked on separate entries.
TEST_F(LoginScreenTest, AnEarlierVersionsPlainTextAccountIsAcceptedOnceThenHashed) {
    Preferences::Store().SetString("oldtank1", "secret9");
    Preferences::Store().SetString("oldtank2", "secret9");
    // The refused login has to come first, because an accepted one leaves the login scene.
    EXPECT_EQ(LogIn("oldtank2", "secret8"), M::kWrongPassword);
    EXPECT_EQ(Preferences::Store().GetString("oldtank2"), "secret9") << "a failed login changes nothing";

    // The returned message is ignored: success shows in the change of scene.
    LogIn("oldtank1", "secret9");
    RunUntil([&] { return engine().Scenes().ActiveScene().Name() == kNextScene; });
    EXPECT_EQ(engine().Scenes().ActiveScene().Name(), kNextScene);
    EXPECT_FALSE(Preferences::Store().HasKey("oldtank1")) << "no plain-text password is left behind";
    Result<std::unique_ptr<AccountBook>> accounts = AccountBook::OpenIn(storage.Path());
    ASSERT_TRUE(accounts) << accounts.Message();
    const std::optional<std::string> entry = (*accounts)->Entry("oldtank1");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(PasswordHash::Verify(*entry, "secret9"));
}

// The codes are the first and last letters of both cases, then the neighbours just outside those
// ranges, the digit 0, zero and a code past ASCII.
TEST(LoginRulesTest, LettersAndLengths) {
    for (int code : {65, 90, 97, 122}) EXPECT_TRUE(LoginMgr::judgeAlphaHead(code)) << code;
    for (int code : {64, 91, 96, 123, 48, 0, 200}) EXPECT_FALSE(LoginMgr::judgeAlphaHead(code)) << code;
    // Length is counted in UTF-16 units, not bytes: the two Chinese characters take six bytes in
    // UTF-8 but count as 2, and the four-byte character needs a surrogate pair.
    EXPECT_EQ(LoginMgr::TextLength("abcdef"), 6);
    EXPECT_EQ(LoginMgr::TextLength("坦克"), 2);
    EXPECT_EQ(LoginMgr::TextLength("\xF0\x9F\x98\x80"), 2) << "a character past U+FFFF counts as two units";
}

}  // namespace
}  // namespace tank::game

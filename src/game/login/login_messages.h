/*
 * Holds the fixed texts that LoginMgr puts on the login and registration panels, each passed
 * through i18n::TextId.
 */
#pragma once
// The account screen's messages, as written (the screen shows them translated).
#include "platform/i18n/translations.h"

namespace tank::game::LoginMessages {

inline constexpr const char* kEmpty = i18n::TextId("账号或密码不能为空！");
inline constexpr const char* kNoSuchAccount = i18n::TextId("账号不存在！");
inline constexpr const char* kWrongPassword = i18n::TextId("密码错误！");
inline constexpr const char* kLoggingIn = i18n::TextId("登录中");
// The 6 in this text and in kPasswordTooShort is kShortestLength of login_mgr.cpp written out, so
// the limit and both texts change together.
inline constexpr const char* kNameTooShort = i18n::TextId("账号必须以字母开头且不少于6位！");
inline constexpr const char* kNameNotLetterFirst = i18n::TextId("账号必须以字母开头！");
inline constexpr const char* kNameTaken = i18n::TextId("账号已注册！");
inline constexpr const char* kPasswordsDiffer = i18n::TextId("密码不一致，请重新输入！");
inline constexpr const char* kPasswordTooShort = i18n::TextId("密码长度应不少于6位！");
inline constexpr const char* kRegistered = i18n::TextId("注册成功，请返回登录界面");

}  // namespace tank::game::LoginMessages

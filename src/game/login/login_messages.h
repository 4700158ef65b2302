#pragma once
// The account screen's messages, as the player reads them.
namespace tank::game::LoginMessages {

inline constexpr const char* kEmpty = "账号或密码不能为空！";
inline constexpr const char* kNoSuchAccount = "账号不存在！";
inline constexpr const char* kWrongPassword = "密码错误！";
inline constexpr const char* kLoggingIn = "登录中";
inline constexpr const char* kNameTooShort = "账号必须以字母开头且不少于6位！";
inline constexpr const char* kNameNotLetterFirst = "账号必须以字母开头！";
inline constexpr const char* kNameTaken = "账号已注册！";
inline constexpr const char* kPasswordsDiffer = "密码不一致，请重新输入！";
inline constexpr const char* kPasswordTooShort = "密码长度应不少于6位！";
inline constexpr const char* kRegistered = "注册成功，请返回登录界面";

}  // namespace tank::game::LoginMessages

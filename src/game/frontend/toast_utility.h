#pragma once
// A short system notice. The desktop has no system toasts, so the notice goes to the log.
#include <string_view>

namespace tank::game::ToastUtility {

/// Writes "ToastMessage: " and the message to the log.
void ShowToastMessage(std::string_view message);

}  // namespace tank::game::ToastUtility

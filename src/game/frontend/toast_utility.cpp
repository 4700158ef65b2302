/*
 * Turns a notice request into one info-level log line.
 */
#include "game/frontend/toast_utility.h"

#include "platform/core/log.h"

namespace tank::game::ToastUtility {

void ShowToastMessage(std::string_view message) { Log::Info("ToastMessage: {}", message); }

}  // namespace tank::game::ToastUtility

#pragma once
// The engine log: three levels, formatted with fmt, written through spdlog.
#include <fmt/format.h>

#include <string_view>

namespace tank::Log {

enum class Level { Info, Warning, Error, Off };

/// Writes one line at the given level.
void Write(Level level, std::string_view message);
/// Lines below `level` are dropped.
void SetLevel(Level level);
/// Parses "info", "warning", "error" or "off"; false for anything else.
bool ParseLevel(std::string_view text, Level& level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tank::Log

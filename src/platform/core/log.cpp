/*
 * Writes engine messages to stderr through one shared spdlog logger, translating the engine's
 * levels to spdlog's.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace tank::Log {
namespace {

spdlog::logger& Logger() {
    // spdlog refuses a second logger of the same name, so it is created once, on first use.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = spdlog::stderr_color_mt("tank");
        // %L is the level's letter and %v the text, so a warning reads "[W] text".
        created->set_pattern("[%L] %v");
        return created;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
        case Level::Off: return spdlog::level::off;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) { Logger().log(ToSpdlog(level), message); }

void SetLevel(Level level) { Logger().set_level(ToSpdlog(level)); }

// Matching is exact, so "Info" fails; on failure level keeps the caller's value.
bool ParseLevel(std::string_view text, Level& level) {
    if (text == "info") level = Level::Info;
    else if (text == "warning") level = Level::Warning;
    else if (text == "error") level = Level::Error;
    else if (text == "off") level = Level::Off;
    else return false;
    return true;
}

}  // namespace tank::Log

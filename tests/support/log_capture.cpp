/*
 * Hooks a sink into the shared "tank" logger for the object's lifetime and keeps each message it
 * receives as a tagged line in memory.
 */
#include "support/log_capture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

#include "platform/core/log.h"

namespace tank::testing {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> Lines;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        // Levels other than warn and err get 'I'; a warning "low" is stored as "W: low".
        const char level = message.level == spdlog::level::warn ? 'W' : message.level == spdlog::level::err ? 'E' : 'I';
        Lines.push_back(std::string(1, level) + ": " + std::string(message.payload.data(), message.payload.size()));
    }
    void flush_() override {}
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
    Log::SetLevel(Log::Level::Info);  // also makes sure the engine logger exists
    spdlog::get("tank")->sinks().push_back(_sink);
}

LogCapture::~LogCapture() {
    auto& sinks = spdlog::get("tank")->sinks();
    // Matches by pointer, so other sinks stay attached.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
}

std::vector<std::string> LogCapture::Lines() const { return _sink->Lines; }

// Counts lines, not occurrences; the tag is searched too, so "W: low" finds only text logged that
// way.
int LogCapture::Count(const std::string& text) const {
    return static_cast<int>(std::count_if(_sink->Lines.begin(), _sink->Lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace tank::testing

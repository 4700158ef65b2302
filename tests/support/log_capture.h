#pragma once
// Collects the engine's log lines while it lives, for tests that check a message.
#include <memory>
#include <string>
#include <vector>

namespace tank::testing {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every line so far, as "I: text", "W: text" or "E: text".
    std::vector<std::string> Lines() const;
    /// Lines containing `text`.
    int Count(const std::string& text) const;

private:
    struct Sink;
    std::shared_ptr<Sink> _sink;
};

}  // namespace tank::testing

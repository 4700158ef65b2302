#pragma once
// A password hash or check on a thread of its own, so that the frame loop does not wait for it (each takes some
// 80 ms). Its outcome is taken a fixed number of frames after it started, never sooner, so that a run with the same
// input repeats exactly however fast the machine; only a machine too slow to finish by then waits for the rest.
#include <cstdint>
#include <future>
#include <optional>
#include <string>

namespace tank::game {

struct PasswordOutcome {
    bool Accepted = false;
    /// The entry to store for the account: a new hash, or none to keep what is there.
    std::optional<std::string> NewEntry;
};

class PasswordJob {
public:
    /// Checks `password` against a stored entry: a hash text, or plain text from an earlier version, which is
    /// accepted when equal and then hashed anew.
    static PasswordJob Check(std::string storedEntry, std::string password);
    /// Hashes a new account's password.
    static PasswordJob Hash(std::string password);

    /// Frames between the start and the frame that takes the outcome: a quarter second at 60 frames a second.
    static constexpr int64_t kAnswerFrames = 15;

    /// The outcome on the frame it is due (once only; waits for the thread if it has not finished); none before.
    std::optional<PasswordOutcome> TakeWhenDue();

private:
    explicit PasswordJob(std::future<PasswordOutcome> work);
    std::future<PasswordOutcome> _work;
    int64_t _dueFrame;
};

}  // namespace tank::game

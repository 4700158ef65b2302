#pragma once
// A password hash or check on a thread of its own, so that the frame loop never waits for it (each takes some
// 80 ms). The frame that starts it gets nothing; a later frame takes the outcome.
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

    /// The outcome once finished (once only); none while it runs.
    std::optional<PasswordOutcome> TakeIfDone();

private:
    explicit PasswordJob(std::future<PasswordOutcome> work) : _work(std::move(work)) {}
    std::future<PasswordOutcome> _work;
};

}  // namespace tank::game

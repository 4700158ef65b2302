/*
 * Moves password hashing and checking onto std::async threads and hands the result back by frame
 * count. Check and Hash each capture their strings by value in the thread's lambda, the
 * constructor fixes the due frame, and TakeWhenDue is polled until it gives the outcome.
 */
#include "game/login/password_job.h"

#include "platform/engine/engine.h"
#include "platform/storage/password_hash.h"

namespace tank::game {
namespace {

PasswordOutcome CheckNow(const std::string& stored, const std::string& password) {
    if (PasswordHash::IsHashText(stored)) return {PasswordHash::Verify(stored, password), std::nullopt};
    // An empty entry is refused first, so an empty password cannot match it.
    if (stored.empty() || !PasswordHash::SameText(stored, password)) return {};
    // An earlier version's plain text: accepted this once and replaced by its hash.
    std::optional<std::string> hashed = PasswordHash::Make(password);
    // If hashing fails, the login still succeeds and the plain entry stays.
    return {true, std::move(hashed)};
}

}  // namespace

PasswordJob PasswordJob::Check(std::string storedEntry, std::string password) {
    return PasswordJob(std::async(
        std::launch::async,
        [stored = std::move(storedEntry), password = std::move(password)] { return CheckNow(stored, password); }));
}

PasswordJob PasswordJob::Hash(std::string password) {
    return PasswordJob(std::async(std::launch::async, [password = std::move(password)] {
        std::optional<std::string> hashed = PasswordHash::Make(password);
        return PasswordOutcome{hashed.has_value(), std::move(hashed)};
    }));
}

PasswordJob::PasswordJob(std::future<PasswordOutcome> work)
    : _work(std::move(work)), _dueFrame(Engine::Get().GetClock().FrameCount() + kAnswerFrames) {}

std::optional<PasswordOutcome> PasswordJob::TakeWhenDue() {
    // get() leaves the future invalid, so later calls stop here.
    if (!_work.valid() || Engine::Get().GetClock().FrameCount() < _dueFrame) return std::nullopt;
    return _work.get();
}

}  // namespace tank::game

/*
 * Wraps libsodium's password hashing. Make, Verify and SameText first have the library initialised
 * through Ready, and answer nothing or false when that fails.
 */
#include "platform/storage/password_hash.h"

#include <sodium.h>

namespace tank::PasswordHash {
namespace {
// sodium_init returns 1 when already initialised, so only a negative result is a failure.
bool Ready() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}
}  // namespace

std::optional<std::string> Make(std::string_view password) {
    if (!Ready()) return std::nullopt;
    char text[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(text, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(text);
}

bool IsHashText(std::string_view stored) {
    // Looks at form alone. STRBYTES counts the terminating zero, so the text itself must be
    // shorter.
    return stored.size() < crypto_pwhash_STRBYTES && stored.starts_with(crypto_pwhash_STRPREFIX);
}

bool Verify(std::string_view stored, std::string_view password) {
    if (!Ready() || !IsHashText(stored)) return false;
    const std::string text(stored);  // the check wants the text with its terminating zero
    return crypto_pwhash_str_verify(text.c_str(), password.data(), password.size()) == 0;
}

bool SameText(std::string_view a, std::string_view b) {
    // Lengths are compared first because sodium_memcmp reads a.size() bytes from both.
    return Ready() && a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tank::PasswordHash

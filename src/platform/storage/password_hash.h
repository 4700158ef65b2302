#pragma once
// One-way password hashes (Argon2id at the interactive limits). The text holds the algorithm, its limits, the salt
// and the hash together, so it is all an account needs to keep. Each call takes some 80 ms and 64 MiB: keep it off
// the frame loop.
#include <optional>
#include <string>
#include <string_view>

namespace tank::PasswordHash {

/// The hash text of `password` with a fresh random salt; none when memory for it could not be had.
std::optional<std::string> Make(std::string_view password);
/// True when `stored` is a hash text made by Make.
bool IsHashText(std::string_view stored);
/// True when `stored` is a hash text of `password`.
bool Verify(std::string_view stored, std::string_view password);
/// True when both texts are the same, compared in a time that does not depend on where they differ.
bool SameText(std::string_view a, std::string_view b);

}  // namespace tank::PasswordHash

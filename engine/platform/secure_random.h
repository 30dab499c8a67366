#pragma once
// Unpredictable identifiers from the operating system's secure source. Kept apart
// from the game's seeded generator on purpose: a seed must never replay an identity.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gb {

// Fills `out` from the system's secure source; false when the source failed.
bool secure_random_bytes(std::span<unsigned char> out);

// `length` characters, each drawn uniformly from `alphabet` (2 to 256
// of them); nothing when the alphabet is unusable or the secure source failed.
std::optional<std::string> secure_random_identifier(size_t length, std::string_view alphabet);

}  // namespace gb

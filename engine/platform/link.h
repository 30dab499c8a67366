#pragma once
// Which links the game may hand to the device's browser or mail client.
#include <string_view>

namespace gb {

// True for "http://host...", "https://host..." and "mailto:something" (scheme in any
// case), with no spaces or control characters; false for every other scheme.
bool is_openable_link(std::string_view url);

}  // namespace gb

#pragma once
// Thrown anywhere below run() for a bad command line; run() prints it as one line
// and exits with kExitUsage.
#include <stdexcept>
#include <string>
#include <string_view>

namespace gb::app {

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// `text` in double quotes with every control character escaped, so a message stays on one line.
std::string in_quotes(std::string_view text);

}  // namespace gb::app

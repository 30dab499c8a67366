#pragma once
// What reading a sound description found wrong: errors reject it, warnings do not.
#include <string>
#include <vector>

namespace gb::synth {

struct Diagnostics {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    void error(std::string message) { errors.push_back(std::move(message)); }
    void warning(std::string message) { warnings.push_back(std::move(message)); }
    bool ok() const { return errors.empty(); }
};

}  // namespace gb::synth

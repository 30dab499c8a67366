#pragma once
// Runs the command line in-process and keeps what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"

namespace gb::test {

struct CliResult {
    int status = -1;
    std::string out, err;
};

// The build's platform without its window: a test never opens one, whatever the machine has.
inline app::GamePlatform platform_without_window() {
    app::GamePlatform platform = app::default_platform();
    platform.windowed = {};
    return platform;
}

inline CliResult run_cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = app::run(args, out, err, platform_without_window());
    return {status, out.str(), err.str()};
}

}  // namespace gb::test

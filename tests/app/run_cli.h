#pragma once
// Runs the command line in-process and keeps what it printed.
#include <filesystem>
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

// A save whose story is over, so the field a script plays stands free of the new game's opening.
inline void end_story(const std::filesystem::path& data) {
    run_cli({"save", "set", "KeyFinEvCPNum_0", "int", "15", "--data-dir", data.string()});
}

}  // namespace gb::test

#include "app/cli.h"

namespace gb::app {
namespace {

constexpr const char* kUsage =
    "usage: gillbound [--help] [--version]\n"
    "The playable game arrives with the front end; see the README.\n";

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help") {
        out << kUsage;
        return 0;
    }
    if (args[0] == "--version") {
        out << "gillbound " << GB_VERSION << "\n";
        return 0;
    }
    err << "gillbound: unknown argument '" << args[0] << "' (try --help)\n";
    return 2;
}

}  // namespace gb::app

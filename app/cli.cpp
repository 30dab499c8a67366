#include "app/cli.h"

#include <algorithm>

#include "app/command.h"
#include "app/exit_status.h"
#include "app/game_command.h"
#include "app/game_options.h"
#include "app/usage.h"
#include "app/usage_error.h"
#include "engine/core/log.h"

namespace gb::app {
namespace {

// Sends the engine's warnings and errors (a damaged save, a failed flush) to `err`
// while the command runs; the informational lines are left out of the shell.
class LogToStream {
public:
    explicit LogToStream(std::ostream& err)
        : previous_(log::set_sink([&err](log::Level level, std::string_view line) {
              if (level == log::Level::Info) return;
              err << "gillbound: " << (level == log::Level::Error ? "error: " : "warning: ") << line << "\n";
          })) {}
    ~LogToStream() { log::set_sink(std::move(previous_)); }
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;

private:
    log::Sink previous_;
};

int dispatch(const std::vector<std::string>& args, const GamePlatform& platform, std::ostream& out,
             std::ostream& err) {
    if (args.empty() || is_game_option(args[0])) return run_game(args, platform, out, err);
    const std::string& first = args[0];
    if (first == "--help") {
        print_usage(out);
        return kExitOk;
    }
    if (first == "--version") {
        out << "gillbound " << GB_VERSION << "\n";
        return kExitOk;
    }
    const auto all = commands();
    auto command = std::find_if(all.begin(), all.end(), [&](const Command& c) { return c.name == first; });
    if (command != all.end()) return command->run(std::span(args).subspan(1), out, err);
    if (first.starts_with("-")) throw UsageError("unknown option " + in_quotes(first) + " (try --help)");
    throw UsageError("unknown subcommand " + in_quotes(first) + " (try --help)");
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const GamePlatform& platform) {
    LogToStream log_to_err(err);
    try {
        return dispatch(args, platform, out, err);
    } catch (const UsageError& e) {
        err << "gillbound: " << e.what() << "\n";
    } catch (const std::exception& e) {
        // Whatever the input did, the user gets a line rather than a crash.
        err << "gillbound: " << e.what() << "\n";
    }
    return kExitUsage;
}

}  // namespace gb::app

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
        : previous_(log::set_sink([this, &err](log::Level level, std::string_view line) {
              if (level == log::Level::Info) return;
              errors_ += level == log::Level::Error;
              err << "gillbound: " << (level == log::Level::Error ? "error: " : "warning: ") << line << "\n";
          })) {}
    ~LogToStream() { log::set_sink(std::move(previous_)); }
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;

    int errors() const { return errors_; }

private:
    int errors_ = 0;
    log::Sink previous_;
};

// A game run that logged an error (a name nothing answers, content that did not load) went
// wrong even when it reached its end: it must not exit as a success.
int with_logged_errors(int status, const LogToStream& log, std::ostream& err) {
    if (status != kExitOk || log.errors() == 0) return status;
    err << "gillbound: " << log.errors() << (log.errors() == 1 ? " error" : " errors") << " logged; exit 1\n";
    return kExitFailed;
}

int dispatch(const std::vector<std::string>& args, const GamePlatform& platform, std::ostream& out,
             std::ostream& err, const LogToStream& log) {
    if (args.empty() || is_game_option(args[0]))
        return with_logged_errors(run_game(args, platform, out, err), log, err);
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
        return dispatch(args, platform, out, err, log_to_err);
    } catch (const UsageError& e) {
        err << "gillbound: " << e.what() << "\n";
    } catch (const std::exception& e) {
        // Whatever the input did, the user gets a line rather than a crash.
        err << "gillbound: " << e.what() << "\n";
    }
    return kExitUsage;
}

}  // namespace gb::app

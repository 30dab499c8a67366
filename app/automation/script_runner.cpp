/*
 * Carries out a parsed script against a running session, one command at a time. Each command is
 * dispatched on its type to an overload of Runner, which drives the session and returns an
 * Outcome. A failed outcome ends the script with a message and an exit status, while a command
 * that cannot be carried out throws a ScriptError, which passes through run_script to its caller.
 * Commands share the session, so each starts from the state the one before it left.
 */
#include "app/automation/script_runner.h"

#include <fstream>

#include "app/automation/autoplay.h"
#include "app/automation/call_action.h"
#include "app/automation/input_actions.h"
#include "app/automation/query_registry.h"
#include "app/automation/snapshot.h"
#include "app/exit_status.h"
#include "app/game_session.h"
#include "app/save_value_text.h"
#include "engine/engine.h"

namespace gb::app {
namespace {

// The outcome of one command: carried on, or a failure told in a line.
struct Outcome {
    // The defaults mean success, so an overload returns an empty Outcome when all went well.
    int status = kExitOk;
    std::string message;
};

Outcome failed(std::string message) {
    return {kExitFailed, std::move(message)};
}

// Asks for the value again, so the message shows what the query gives at the moment of failure.
std::string found(GameSession& session, const Condition& c) {
    return c.query + " is " + in_quotes(queries().value(session, c.query));
}

bool condition_holds(GameSession& session, const Condition& c) {
    return holds(queries().value(session, c.query), c.op, c.value);
}

// Holds references to the script, session and stream, so all three must outlive it.
class Runner {
public:
    Runner(const Script& script, GameSession& session, std::ostream& out)
        : script_(script), session_(session), out_(out) {}

    Outcome run(const ScriptCommand& command) {
        // Noted before the dispatch, because error() takes the line from here.
        line_ = command.line;
        // Picks the overload by the action's type. A type in ScriptAction without an overload does
        // not compile.
        return std::visit([this](const auto& action) { return (*this)(action); }, command.action);
    }

    Outcome operator()(const WaitCommand& c) {
        session_.run_seconds(c.seconds);
        return {};
    }
    Outcome operator()(const PressCommand& c) {
        const Failure failure = press(session_, c.handler, c.timeout);
        return failure ? failed(*failure) : Outcome{};
    }
    Outcome operator()(const CallCommand& c) {
        const Failure failure = call_handler(session_, c.handler, c.argument);
        return failure ? failed(*failure) : Outcome{};
    }
    Outcome operator()(const PressTextCommand& c) {
        const Failure failure = press(session_, captioned(c.caption), c.timeout);
        return failure ? failed(*failure) : Outcome{};
    }
    Outcome operator()(const TapCommand& c) {
        tap(session_, c.point);
        return {};
    }
    Outcome operator()(const StickCommand& c) {
        const Failure failure = hold_stick(session_, c.deflection, c.seconds);
        return failure ? failed(*failure) : Outcome{};
    }
    Outcome operator()(const KeyCommand& c) {
        hold_key(session_, c.key, c.seconds);
        return {};
    }
    Outcome operator()(const UntilCommand& c) {
        // Timed in frames, so a paused game (time scale 0) still times out.
        const int64_t frames = frames_in(c.timeout);
        // The condition is tested before the first step and again after the last one. With a
        // timeout of 0 it is tested once and no frame runs; with a limit of 3 frames there are up
        // to four tests and three steps.
        for (int64_t i = 0; !condition_holds(session_, c.condition); ++i) {
            // A request to quit ends the wait early, with the same message as a timeout.
            if (i >= frames || session_.quit_requested())
                return failed("not met within " + float_text(static_cast<float>(c.timeout)) +
                              " s: " + found(session_, c.condition));
            session_.step();
        }
        return {};
    }
    Outcome operator()(const ExpectCommand& c) {
        // Tested once against the current frame; unlike `until`, it never steps the game.
        return condition_holds(session_, c.condition) ? Outcome{} : failed(found(session_, c.condition));
    }
    Outcome operator()(const SaveSetCommand& c) {
        // As a previous session would have left it: stored and on disk.
        session_.engine().save().set(c.key, c.value);
        // A store that cannot be written throws instead of failing the command, as the script
        // could not be carried out.
        if (!session_.engine().save().flush()) throw error("the save store could not be written");
        return {};
    }
    Outcome operator()(const DumpCommand& c) {
        // Indents by two spaces. Invalid UTF-8 in a string is replaced, where the library's
        // default handler would throw.
        const std::string json =
            snapshot(session_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (!c.file) {
            out_ << json << std::flush;
            return {};
        }
        std::ofstream file(*c.file, std::ios::binary | std::ios::trunc);
        file << json;
        // Closed before the check, so an error while the last buffered bytes are written is seen
        // too. A file that could not be opened also ends up in the check.
        file.close();
        if (!file) throw error("cannot write " + in_quotes(*c.file));
        return {};
    }
    Outcome operator()(const ScreenshotCommand& c) {
        std::string problem;
        if (!session_.front_end().take_screenshot(session_.engine(), c.file, problem)) throw error(problem);
        return {};
    }
    Outcome operator()(const AutoplayCommand& c) {
        // The options were checked with the script.
        if (find_autoplay_mode(c.mode)->run(session_, c.options, out_) == kExitOk) return {};
        return failed("autoplay " + c.mode + " did not reach its goal");
    }

private:
    // Builds the error without throwing it; callers write `throw error(...)`.
    ScriptError error(const std::string& message) const { return ScriptError(script_.name, line_, message); }

    const Script& script_;
    GameSession& session_;
    std::ostream& out_;
    int line_ = 0;
};

}  // namespace

int run_script(const Script& script, GameSession& session, std::ostream& out, std::ostream& err) {
    Runner runner(script, session, out);
    for (const ScriptCommand& command : script.commands) {
        // Checked before each command: once a quit is requested the remaining commands are
        // skipped, and the script still counts as successful.
        if (session.quit_requested()) break;
        const Outcome outcome = runner.run(command);
        if (outcome.status == kExitOk) continue;
        err << "gillbound: " << script.name << ":" << command.line << ": " << command.text
            << ": failed: " << outcome.message << "\n";
        return outcome.status;
    }
    return kExitOk;
}

}  // namespace gb::app

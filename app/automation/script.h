#pragma once
// A script: one command a line, read and checked as a whole before anything runs, so a
// malformed script is refused before it touches the game.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/automation/condition.h"
#include "app/usage_error.h"
#include "engine/core/math.h"
#include "engine/input/keyboard.h"
#include "engine/save/save_value.h"

namespace gb::app {

inline constexpr double kDefaultUntilTimeout = 60.0;

struct WaitCommand {
    double seconds;
};
struct PressCommand {
    std::string handler;
    double timeout;  // 0: the button must be pressable now
};
struct CallCommand {
    std::string handler;
    std::optional<int> argument;
};
struct PressTextCommand {
    std::string caption;
    double timeout;  // 0: the button must be pressable now
};
struct TapCommand {
    Vec2 point;
};
struct StickCommand {
    Vec2 deflection;
    double seconds;
};
struct KeyCommand {
    Key key;
    std::optional<double> seconds;  // none: one frame
};
struct UntilCommand {
    Condition condition;
    double timeout;
};
struct ExpectCommand {
    Condition condition;
};
struct SaveSetCommand {
    std::string key;
    SaveValue value;
};
struct DumpCommand {
    std::optional<std::string> file;  // none: standard output
};
struct ScreenshotCommand {
    std::string file;
};
struct AutoplayCommand {
    std::string mode;
    std::vector<std::string> options;
};

using ScriptAction = std::variant<WaitCommand, PressCommand, PressTextCommand, CallCommand, TapCommand, StickCommand,
                                  KeyCommand, UntilCommand, ExpectCommand, SaveSetCommand, DumpCommand,
                                  ScreenshotCommand, AutoplayCommand>;

struct ScriptCommand {
    int line = 0;
    std::string text;  // the command as written, without its comment
    ScriptAction action;
};

struct Script {
    std::string name;  // how messages name the script: its file
    std::vector<ScriptCommand> commands;
};

// A script or its reading went wrong: exit status 2, one line naming the file and line.
class ScriptError : public UsageError {
public:
    ScriptError(std::string_view script, int line, const std::string& message);
};

// Words are separated by blanks; double quotes keep blanks inside a word (inside them,
// \" stands for " and \\ for \); # outside quotes starts a comment. Throws
// ScriptError at the first line that is not a valid command.
Script parse_script(std::string_view source, std::string name);

}  // namespace gb::app

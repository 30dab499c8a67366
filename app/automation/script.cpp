/*
 * Turns script text into a list of typed commands. Each line is split into words, the first word
 * picks a row of the command table, the row's limits check the operand count, and its parse
 * function builds the action. The parse functions index their operands unchecked, relying on those
 * limits. A problem inside a command is thrown as BadCommand without a position, and parse_script
 * turns it into a ScriptError with the script's name and line.
 */
#include "app/automation/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

#include "app/automation/autoplay.h"
#include "app/automation/query_registry.h"
#include "app/save_value_text.h"
#include "engine/core/real_from_chars.h"

namespace gb::app {
namespace {

using Words = std::span<const std::string>;

// A problem with one command, told without its line; parse_script adds where it was.
struct BadCommand {
    std::string message;
};

// The whole word must be consumed, so "5s" is refused rather than read as 5. Infinities and NaN
// are refused too, which lets the range checks of the callers work with plain comparisons.
double number(const std::string& word, std::string_view what) {
    double value = 0.0;
    const auto [end, error] = real_from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw BadCommand{std::string(what) + " " + in_quotes(word) + " is not a number"};
    return value;
}

double seconds(const std::string& word, std::string_view what) {
    const double value = number(word, what);
    if (value < 0.0) throw BadCommand{std::string(what) + " " + in_quotes(word) + " is negative"};
    return value;
}

float deflection(const std::string& word) {
    const double value = number(word, "deflection");
    if (value < -1.0 || value > 1.0)
        throw BadCommand{"deflection " + in_quotes(word) + " is not within -1 and 1"};
    return static_cast<float>(value);
}

// Needs three words: query, operator and value. The operator is kept both as written and decoded,
// and the value stays text here. An unknown query has to be caught now, because at run time it
// would just read as empty.
Condition condition(Words w) {
    if (!queries().knows(w[0]))
        throw BadCommand{"unknown query " + in_quotes(w[0]) + " (gillbound --help lists them)"};
    const std::optional<CompareOp> op = compare_op(w[1]);
    if (!op)
        throw BadCommand{"unknown comparison " + in_quotes(w[1]) + " (==, !=, <, <=, >, >= or contains)"};
    return {w[0], w[1], *op, w[2]};
}

ScriptAction wait(Words w) {
    return WaitCommand{seconds(w[0], "time")};
}
// A missing timeout becomes 0, meaning the button must be pressable at once.
ScriptAction press(Words w) {
    return PressCommand{w[0], w.size() > 1 ? seconds(w[1], "timeout") : 0.0};
}
ScriptAction press_text(Words w) {
    // An empty caption would pick any button whose label is blank.
    if (w[0].empty()) throw BadCommand{"press-text needs a caption that is not empty"};
    return PressTextCommand{w[0], w.size() > 1 ? seconds(w[1], "timeout") : 0.0};
}
ScriptAction tap(Words w) {
    return TapCommand{{static_cast<float>(number(w[0], "x")), static_cast<float>(number(w[1], "y"))}};
}
ScriptAction call(Words w) {
    if (w.size() < 2) return CallCommand{w[0], std::nullopt};
    const double value = number(w[1], "argument");
    // The range is checked before the cast, since converting an out-of-range double to int is
    // undefined. The test is symmetric, so the lowest int, -2147483648, is refused as well. "3.0"
    // passes as 3, "3.5" does not.
    if (std::abs(value) > std::numeric_limits<int>::max() || value != std::floor(value))
        throw BadCommand{"the argument of call " + in_quotes(w[1]) + " is not a whole number"};
    return CallCommand{w[0], static_cast<int>(value)};
}
ScriptAction stick(Words w) {
    return StickCommand{{deflection(w[0]), deflection(w[1])}, seconds(w[2], "time")};
}
ScriptAction key(Words w) {
    const std::optional<Key> k = key_from_name(w[0]);
    if (!k) throw BadCommand{"unknown key " + in_quotes(w[0]) + " (gillbound --help lists the keys)"};
    // No time is kept as nothing rather than 0, so the runner can tell "one frame" from a given
    // duration.
    return KeyCommand{*k, w.size() > 1 ? std::optional(seconds(w[1], "time")) : std::nullopt};
}
ScriptAction until(Words w) {
    // The condition takes the first three words, so a timeout can only be the fourth.
    return UntilCommand{condition(w), w.size() > 3 ? seconds(w[3], "timeout") : kDefaultUntilTimeout};
}
ScriptAction expect(Words w) {
    return ExpectCommand{condition(w)};
}
ScriptAction save_set(Words w) {
    try {
        return SaveSetCommand{w[0], parse_save_value(w[1], w[2])};
    } catch (const UsageError& e) {
        // Rethrown as BadCommand so that parse_script can add the line; a plain UsageError would
        // pass its handler and lose the position.
        throw BadCommand{e.what()};
    }
}
ScriptAction dump(Words w) {
    return DumpCommand{w.empty() ? std::nullopt : std::optional(w[0])};
}
ScriptAction screenshot(Words w) {
    return ScreenshotCommand{w[0]};
}
ScriptAction autoplay(Words w) {
    std::vector<std::string> options(w.begin() + 1, w.end());
    try {
        // Called for its check alone: a bad mode or option throws here, before the script starts,
        // and the result is dropped.
        checked_autoplay_mode(w[0], options);
    } catch (const UsageError& e) {
        throw BadCommand{e.what()};
    }
    return AutoplayCommand{w[0], std::move(options)};
}

// One row of the command table. The limits count operands without the command's own name, and they
// must cover every index that `parse` reads unconditionally.
struct CommandForm {
    std::string_view name;
    std::string_view operands;  // as a message shows them
    size_t min_words;
    size_t max_words;
    ScriptAction (*parse)(Words);
};

// The largest size_t, so the "too many operands" test can never be true for a row that uses it.
constexpr size_t kAny = static_cast<size_t>(-1);

// A new command needs a row here, an alternative in ScriptAction and an overload in the runner.
constexpr std::array kCommands = {
    CommandForm{"wait", "S", 1, 1, wait},
    CommandForm{"press", "HANDLER [TIMEOUT]", 1, 2, press},
    CommandForm{"call", "HANDLER [N]", 1, 2, call},
    CommandForm{"press-text", "TEXT [TIMEOUT]", 1, 2, press_text},
    CommandForm{"tap", "X Y", 2, 2, tap},
    CommandForm{"stick", "DX DY S", 3, 3, stick},
    CommandForm{"key", "NAME [S]", 1, 2, key},
    CommandForm{"until", "QUERY OP VALUE [TIMEOUT]", 3, 4, until},
    CommandForm{"expect", "QUERY OP VALUE", 3, 3, expect},
    CommandForm{"save-set", "KEY KIND VALUE", 3, 3, save_set},
    CommandForm{"dump", "[FILE]", 0, 1, dump},
    CommandForm{"screenshot", "FILE", 1, 1, screenshot},
    CommandForm{"autoplay", "MODE [MODE OPTIONS]", 1, kAny, autoplay},
};

// `words` must not be empty, as the first one is read as the command name; parse_script skips
// lines without words.
ScriptAction parse_command(Words words) {
    const auto form = std::find_if(kCommands.begin(), kCommands.end(),
                                   [&](const CommandForm& c) { return c.name == words[0]; });
    if (form == kCommands.end()) throw BadCommand{"unknown command " + in_quotes(words[0])};
    const Words operands = words.subspan(1);
    if (operands.size() < form->min_words || operands.size() > form->max_words) {
        std::string message = std::string(form->name) + " takes " + std::string(form->operands);
        // Too many operands often means an unquoted caption: `press-text Play the game` has three
        // operands where two are allowed.
        if (operands.size() > form->max_words) message += " (strings with blanks go in double quotes)";
        throw BadCommand{message};
    }
    return form->parse(operands);
}

// The carriage return counts as a blank, so scripts with Windows line ends read the same.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

struct LineWords {
    std::vector<std::string> words;
    size_t comment_at;  // where the comment starts, or the line's size
};

// Nothing when a double quote is left open.
std::optional<LineWords> split_words(std::string_view line) {
    // Without a comment the mark stays at the line's end, so cutting the line there keeps all of
    // it.
    LineWords split{{}, line.size()};
    size_t i = 0;
    while (i < line.size()) {
        if (is_blank(line[i])) {
            ++i;
            continue;
        }
        // Also reached when a # directly follows a word: `wait 2#x` gives the words "wait" and
        // "2".
        if (line[i] == '#') {
            split.comment_at = i;
            break;
        }
        std::string word;
        bool quoted = false;
        // A word runs to the next blank or # outside quotes; quotes may sit anywhere in it.
        while (i < line.size() && (quoted || (!is_blank(line[i]) && line[i] != '#'))) {
            const char c = line[i++];
            // Quotes switch the mode and are not kept, so `a"b c"d` is the one word `ab cd`, and
            // `""` gives an empty word.
            if (c == '"') {
                quoted = !quoted;
            } else if (quoted && c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                // Takes the escaped character and steps past it, so an escaped quote does not end
                // the quoting. Other backslashes stay as written.
                word += line[i++];
            } else {
                word += c;
            }
        }
        if (quoted) return std::nullopt;
        split.words.push_back(std::move(word));
    }
    return split;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

ScriptError::ScriptError(std::string_view script, int line, const std::string& message)
    : UsageError(std::string(script) + ":" + std::to_string(line) + ": " + message) {}

// Stops at the first bad line by throwing, so a caller gets either the full script or none of it.
// An empty source gives a script without commands.
Script parse_script(std::string_view source, std::string name) {
    Script script{std::move(name), {}};
    int line_number = 0;
    while (!source.empty()) {
        const size_t end = source.find('\n');
        const std::string_view line = source.substr(0, end);
        // A last line without a newline is still read; the source then becomes empty and ends the
        // loop.
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the numbers match the file.
        ++line_number;
        const std::optional<LineWords> split = split_words(line);
        if (!split) throw ScriptError(script.name, line_number, "a double quote is not closed");
        if (split->words.empty()) continue;
        try {
            // The comment is cut at the mark split_words found, not at the first #, which may
            // stand inside quotes. The text keeps its quotes for messages.
            const std::string_view text = trimmed(line.substr(0, split->comment_at));
            script.commands.push_back({line_number, std::string(text), parse_command(split->words)});
        } catch (const BadCommand& bad) {
            throw ScriptError(script.name, line_number, bad.message);
        }
    }
    return script;
}

}  // namespace gb::app

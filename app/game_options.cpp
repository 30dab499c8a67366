/*
 * Reads the game's arguments from left to right into a GameOptions. Each word is a flag, an option
 * that takes the next word as its value, or an error; --autoplay also gathers the words after its
 * mode. Combinations are judged once everything is read, so the order of the options does not
 * matter to them.
 */
#include "app/game_options.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "app/usage_error.h"

namespace gb::app {
namespace {

// A name added here also needs its line in apply, which passes over names it does not know. Names
// listed here also end the words gathered for --autoplay.
constexpr std::array<std::string_view, 7> kValueOptions = {
    "--script", "--autoplay", "--seed", "--data-dir", "--content", "--scene", "--lang",
};

bool takes_value(std::string_view arg) {
    return std::find(kValueOptions.begin(), kValueOptions.end(), arg) != kValueOptions.end();
}

// The end check refuses trailing characters: "12x" parses as 12 but stops at the x. A number too
// large for 64 bits comes back as an error, and a minus sign does not parse.
uint64_t seed_from(const std::string& text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError("--seed takes a whole number from 0 to 18446744073709551615, not " +
                         in_quotes(text));
    return seed;
}

std::string one_of(std::string_view option, const std::string& value,
                   std::initializer_list<std::string_view> allowed) {
    // The allowed list also builds the message: "fr" for --lang is answered with "takes ja|en".
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return value;
    std::string choices;
    for (std::string_view choice : allowed) {
        if (!choices.empty()) choices += '|';
        choices += choice;
    }
    throw UsageError(std::string(option) + " takes " + choices + ", not " + in_quotes(value));
}

void apply(GameOptions& options, const std::string& name, const std::string& value) {
    if (name == "--script") options.script = value;
    if (name == "--autoplay") options.autoplay = value;
    if (name == "--seed") options.seed = seed_from(value);
    if (name == "--data-dir") options.data_dir = value;
    if (name == "--content") options.content = value;
    if (name == "--scene") options.scene = one_of(name, value, {"Title", "Game"});
    if (name == "--lang") options.language = one_of(name, value, {"ja", "en"});
}

void check_combination(const GameOptions& options) {
    if (options.script && options.autoplay)
        throw UsageError("--script and --autoplay do not go together; a script can say `autoplay MODE`");
    if (options.headless && !options.script && !options.autoplay)
        throw UsageError("--headless needs --script or --autoplay: nothing else would end the game");
}

}  // namespace

bool is_flag(std::string_view arg) {
    return arg == "--headless" || arg == "--fullscreen" || arg == "--stats";
}

bool is_game_option(std::string_view arg) {
    return is_flag(arg) || takes_value(arg);
}

GameOptions parse_game_options(std::span<const std::string> args) {
    GameOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (is_flag(arg)) {
            // The "or" keeps what earlier flags set: after --headless --stats both are true.
            options.headless = options.headless || arg == "--headless";
            options.fullscreen = options.fullscreen || arg == "--fullscreen";
            options.stats = options.stats || arg == "--stats";
            continue;
        }
        if (!takes_value(arg)) {
            if (arg.starts_with("-")) throw UsageError("unknown option " + in_quotes(arg) + " (try --help)");
            throw UsageError("unexpected argument " + in_quotes(arg) + " (try --help)");
        }
        // The size is tested first, so args[i + 1] is never read past the end. An empty value
        // counts as missing.
        if (i + 1 == args.size() || args[i + 1].empty()) throw UsageError(arg + " needs a value");
        apply(options, arg, args[++i]);
        if (arg != "--autoplay") continue;
        // A repeated --autoplay replaces the mode, so the words gathered for the earlier one must
        // go too.
        options.autoplay_options.clear();
        // With "--autoplay MODE 3 --seed 7" this takes 3 and stops at --seed; i is left on the 3,
        // and the outer loop moves on to --seed.
        while (i + 1 < args.size() && !is_game_option(args[i + 1]))
            options.autoplay_options.push_back(args[++i]);
    }
    check_combination(options);
    return options;
}

}  // namespace gb::app

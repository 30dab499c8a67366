#pragma once
// The options of the playable game: "gillbound [OPTIONS]".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gb::app {

struct GameOptions {
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> autoplay;  // the mode
    std::vector<std::string> autoplay_options;
    std::optional<uint64_t> seed;
    std::optional<std::filesystem::path> data_dir;
    std::optional<std::filesystem::path> content;
    std::string scene = "Title";
    std::optional<std::string> language;  // "ja" or "en"
    bool fullscreen = false;              // the window starts full screen
    bool stats = false;                   // the window logs draw calls and frame times once a second
};

// True for the options only the playable game takes ("--headless", "--seed", ...).
bool is_game_option(std::string_view arg);

// The words after "--autoplay MODE" up to the next game option are the mode's own.
// UsageError for an unknown option, a missing or bad value, a stray word, and for
// combinations that cannot run (--headless with nothing to end the game).
GameOptions parse_game_options(std::span<const std::string> args);

}  // namespace gb::app

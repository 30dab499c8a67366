/*
 * Turns the game's command line into one run and its exit status. Options, script, autoplay mode
 * and front end are settled first, and a UsageError from them leaves before a session exists. The
 * session is then built and started, driven by the script or the autoplay mode, and in a window
 * stepped on until the player quits.
 */
#include "app/game_command.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/automation/autoplay.h"
#include "app/automation/script.h"
#include "app/automation/script_runner.h"
#include "app/exit_status.h"
#include "app/game_options.h"
#include "app/usage_error.h"
#include "engine/platform/local_device.h"
#include "engine/save/data_folder.h"

namespace gb::app {
namespace {

// Opened in binary, so line endings reach the parser as they stand in the file.
Script read_script(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError("cannot read the script " + in_quotes(file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return parse_script(text.str(), file.string());
}

std::filesystem::path data_folder(const GameOptions& options) {
    if (options.data_dir) return *options.data_dir;
    if (std::optional<std::filesystem::path> found = default_data_folder()) return *found;
    throw UsageError("no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR");
}

uint64_t clock_seed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A seed given on the command line wins, 0 included; otherwise the clock supplies one. Any
// environment language but "ja" becomes "en".
SessionSettings session_settings(const GameOptions& options) {
    return {options.seed.value_or(clock_seed()), data_folder(options),
            options.content.value_or(GB_DEFAULT_CONTENT), options.scene,
            options.language.value_or(environment_language() == "ja" ? "ja" : "en")};
}

std::unique_ptr<FrontEnd> front_end(const GameOptions& options, const GamePlatform& platform) {
    if (options.headless) return std::make_unique<headless::HeadlessFrontEnd>(platform.screenshots);
    if (!platform.windowed)
        throw UsageError(
            "the windowed game needs the SDL front end, which this build does not have; "
            "use --headless with --script or --autoplay");
    return platform.windowed({options.fullscreen, options.stats});
}

// Runs what drives the game, then, in a window, the game itself until it is closed.
int play(const GameOptions& options, const std::optional<Script>& script, GameSession& session,
         std::ostream& out, std::ostream& err) {
    int status = kExitOk;
    if (script) status = run_script(*script, session, out, err);
    // The mode went through checked_autoplay_mode before the session was built, so the lookup is
    // used without a test. The options refuse a script beside it, so no script status is
    // overwritten.
    if (options.autoplay)
        status = find_autoplay_mode(*options.autoplay)->run(session, options.autoplay_options, out);
    // A failed script or autoplay skips this loop, so the window does not stay open after a
    // failure.
    while (status == kExitOk && !session.front_end().headless() && !session.quit_requested())
        session.step();
    return status;
}

}  // namespace

int run_game(std::span<const std::string> args, const GamePlatform& platform, std::ostream& out,
             std::ostream& err) {
    const GameOptions options = parse_game_options(args);
    // Everything that can be refused is refused before the game starts.
    std::optional<Script> script;
    if (options.script) script = read_script(*options.script);
    if (options.autoplay) checked_autoplay_mode(*options.autoplay, options.autoplay_options);
    // Declared before the session, which keeps a reference to it and uses it until destroyed.
    const std::unique_ptr<FrontEnd> shown = front_end(options, platform);

    GameSession session(session_settings(options), *shown, platform.register_scenes);
    // Flushed before start(), so the seed is known even when loading the first scene throws.
    out << "seed " << session.settings().seed << std::endl;
    session.start();
    const int status = play(options, script, session, out, err);
    // A failed save turns 0 into 2, but an earlier failure keeps its own status: 1 stays 1.
    if (!session.quit()) return status == kExitOk ? kExitUsage : status;
    return status;
}

}  // namespace gb::app

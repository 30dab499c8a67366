/*
 * Keeps the built-in players in one static table and finds them by name. checked_autoplay_mode
 * joins the lookup with the option check, so a caller that gets a mode back can go straight to its
 * run. The error text is built from the same table, so a new row shows up in lookup and message
 * alike.
 */
#include "app/automation/autoplay.h"

#include <algorithm>
#include <array>

#include "app/automation/autoplay_fish.h"
#include "app/automation/autoplay_goto.h"
#include "app/automation/autoplay_story.h"
#include "app/usage_error.h"

namespace gb::app {

std::span<const AutoplayMode> autoplay_modes() {
    // One row per mode, in the order --help lists them.
    static const std::array kModes = {
        AutoplayMode{"fish", kFishModeUsage, check_fish_options, run_fish_autoplay},
        AutoplayMode{"goto", kGotoModeUsage, check_goto_options, run_goto_autoplay},
        AutoplayMode{"story", kStoryModeUsage, check_story_options, run_story_autoplay},
    };
    return kModes;
}

const AutoplayMode* find_autoplay_mode(std::string_view name) {
    const auto modes = autoplay_modes();
    const auto it =
        std::find_if(modes.begin(), modes.end(), [&](const AutoplayMode& m) { return m.name == name; });
    // Points into the static table, so it stays valid after the call and is not the caller's to
    // free.
    return it == modes.end() ? nullptr : &*it;
}

const AutoplayMode& checked_autoplay_mode(std::string_view name, std::span<const std::string> options) {
    const AutoplayMode* mode = find_autoplay_mode(name);
    if (!mode) throw UsageError(unknown_autoplay_mode(name));
    mode->check(options);
    return *mode;
}

std::string unknown_autoplay_mode(std::string_view name) {
    std::string offered;
    for (const AutoplayMode& mode : autoplay_modes()) {
        if (!offered.empty()) offered += ", ";
        offered += mode.name;
    }
    return "unknown autoplay mode " + in_quotes(name) + " (this build offers " +
           (offered.empty() ? std::string("none yet") : offered) + ")";
}

}  // namespace gb::app

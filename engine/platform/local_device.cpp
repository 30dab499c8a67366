/*
 * Hands links to the hook from the settings, and works out a two-letter language from the
 * environment's locale variables, with "en" as the fallback.
 */
#include "engine/platform/local_device.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/log.h"

namespace gb {

bool LocalDevice::open_checked_url(const std::string& url) {
    if (!settings_.open_link) {
        log::info("device: no browser on this platform; link not opened: " + url);
        return false;
    }
    log::info("device: opening " + url);
    // The hook returns nothing, so true means only that it was called.
    settings_.open_link(url);
    return true;
}

std::string language_of_locale(std::string_view locale) {
    const bool two_letters = locale.size() >= 2 && std::isalpha(static_cast<unsigned char>(locale[0])) &&
                             std::isalpha(static_cast<unsigned char>(locale[1]));
    if (!two_letters) return "en";
    // A third letter means a longer code: "fil_PH" gives "en", not "fi".
    const bool ends_there = locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@';
    if (!ends_there) return "en";
    std::string language(locale.substr(0, 2));
    for (char& c : language)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

std::string environment_language() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, but the first filled one decides: LC_ALL=C gives "en"
        // even when LANG is ja_JP.
        if (value && *value) return language_of_locale(value);
    }
    return "en";
}

}  // namespace gb

/*
 * Picks the data folder from environment variables and names the two files kept in it; it builds
 * paths only and creates nothing on disk.
 */
#include "engine/save/data_folder.h"

#include <cstdlib>
#include <string>

namespace gb {

std::optional<std::string> process_env(std::string_view name) {
    // getenv needs a terminated string, which a string_view does not promise, hence the copy.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<std::filesystem::path> default_data_folder(const EnvLookup& env) {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (std::optional<std::string> xdg = env("XDG_DATA_HOME");
        xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / "gillbound";
    }
    // An empty HOME counts as unset; otherwise the result would be the relative path
    // .local/share/gillbound.
    if (std::optional<std::string> home = env("HOME"); home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / "gillbound";
    }
    return std::nullopt;
}

std::filesystem::path save_file_in(const std::filesystem::path& data_folder) {
    return data_folder / "save.dat";
}

std::filesystem::path preferences_file_in(const std::filesystem::path& data_folder) {
    return data_folder / "prefs.dat";
}

}  // namespace gb

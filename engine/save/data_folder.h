#pragma once
// Where the save store and the platform preferences live on this machine.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gb {

// Reads an environment variable; nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;
std::optional<std::string> process_env(std::string_view name);

// $XDG_DATA_HOME/gillbound when that is an absolute path, else ~/.local/share/gillbound;
// nullopt when neither variable helps (the caller says so and asks for a folder).
std::optional<std::filesystem::path> default_data_folder(const EnvLookup& env = process_env);

std::filesystem::path save_file_in(const std::filesystem::path& data_folder);
// The platform's plain preferences, apart from the save store and its delete-all.
std::filesystem::path preferences_file_in(const std::filesystem::path& data_folder);

}  // namespace gb

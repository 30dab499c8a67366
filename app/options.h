#pragma once
// Splits a command line into operands and "--name [value]" options. "--" ends the
// options, so an operand may itself start with "--"; "-5" is an operand.
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gb::app {

struct OptionSpec {
    std::string_view name;  // with its dashes: "--data-dir"
    bool takes_value = false;
};

struct ParsedArgs {
    std::vector<std::string> operands;
    // Options given, by name; a flag maps to "". A repeated option keeps its last value.
    std::map<std::string, std::string, std::less<>> options;

    std::optional<std::string> option(std::string_view name) const;
};

// Throws UsageError for an unknown option or an option without its value.
ParsedArgs parse_args(std::span<const std::string> args, std::span<const OptionSpec> known);

inline constexpr OptionSpec kDataDirOption{"--data-dir", true};

// The folder of --data-dir, else the user's data folder; UsageError when there is none.
std::filesystem::path data_folder(const ParsedArgs& parsed);

}  // namespace gb::app

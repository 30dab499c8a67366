/*
 * Turns raw arguments into a ParsedArgs that commands query by dashed name, and works out the data
 * folder from it. parse_args checks each option against the specs its caller passes, so a command
 * accepts just the options it lists. Bad input leaves as a UsageError, and no partly filled result
 * is returned.
 */
#include "app/options.h"

#include <algorithm>

#include "app/usage_error.h"
#include "engine/save/data_folder.h"

namespace gb::app {

std::optional<std::string> ParsedArgs::option(std::string_view name) const {
    auto it = options.find(name);
    if (it == options.end()) return std::nullopt;
    return it->second;
}

ParsedArgs parse_args(std::span<const std::string> args, std::span<const OptionSpec> known) {
    ParsedArgs parsed;
    bool options_ended = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (options_ended || !arg.starts_with("--")) {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        auto option =
            std::find_if(known.begin(), known.end(), [&](const OptionSpec& s) { return s.name == arg; });
        if (option == known.end()) throw UsageError("unknown option " + in_quotes(arg) + " (try --help)");
        std::string value;
        if (option->takes_value) {
            // An empty next argument counts as a missing value. One that starts with dashes is
            // still taken: --data-dir --x stores "--x" and the loop skips past it.
            if (i + 1 == args.size() || args[i + 1].empty()) throw UsageError(arg + " needs a value");
            value = args[++i];
        }
        parsed.options.insert_or_assign(arg, std::move(value));
    }
    return parsed;
}

std::filesystem::path data_folder(const ParsedArgs& parsed) {
    if (std::optional<std::string> given = parsed.option(kDataDirOption.name)) return *given;
    if (std::optional<std::filesystem::path> found = default_data_folder()) return *found;
    throw UsageError("no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR");
}

}  // namespace gb::app

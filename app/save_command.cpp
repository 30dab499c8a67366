// gillbound save dump|get|set|delete-all: the save store seen from the shell.
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "app/command.h"
#include "app/exit_status.h"
#include "app/options.h"
#include "app/save_value_text.h"
#include "app/usage_error.h"
#include "engine/save/data_folder.h"
#include "engine/save/save_store.h"

namespace gb::app {
namespace {

using Operands = std::span<const std::string>;

// Calls load() before handing the store out, so no action reads or changes a store that has not
// been loaded.
SaveStore loaded(const std::filesystem::path& file) {
    SaveStore store(file);
    store.load();
    return store;
}

// A flush that fails has already said why through the log.
int flushed(SaveStore& store) {
    // A failed flush ends with kExitUsage, not with the kExitFailed that get returns for an absent
    // key, so a script can tell the two apart.
    return store.flush() ? kExitOk : kExitUsage;
}

int dump(const std::filesystem::path& file, Operands, std::ostream& out, std::ostream&) {
    const SaveStore store = loaded(file);
    // Starts as an object and not as null, so an empty store prints {}.
    nlohmann::json listing = nlohmann::json::object();
    for (const auto& [key, value] : store.values())
        listing[key] = save_value_json(value);
    // Keys are arbitrary bytes; any that are not UTF-8 are shown with replacement characters.
    out << listing.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return kExitOk;
}

int get(const std::filesystem::path& file, Operands operands, std::ostream& out, std::ostream& err) {
    // The store is a temporary that is gone after this statement; the optional holds its own copy
    // of the value.
    std::optional<SaveValue> value = loaded(file).get(operands[0]);
    if (!value) {
        err << "gillbound: no stored key " << in_quotes(operands[0]) << "\n";
        return kExitFailed;
    }
    out << save_value_text(*value) << "\n";
    return kExitOk;
}

int set(const std::filesystem::path& file, Operands operands, std::ostream&, std::ostream&) {
    // Parsed before the store is loaded, so a bad kind or value throws before the save file is
    // opened or changed.
    SaveValue value = parse_save_value(operands[1], operands[2]);
    SaveStore store = loaded(file);
    store.set(operands[0], std::move(value));
    return flushed(store);
}

int delete_all(const std::filesystem::path& file, Operands, std::ostream&, std::ostream&) {
    SaveStore store = loaded(file);
    store.delete_all();
    return flushed(store);
}

// One row of the action table. find_action matches name and checks the operand count, so run may
// index its operands up to operand_count - 1 without a check of its own.
struct SaveAction {
    std::string_view name;
    std::string_view operand_names;  // as --help writes them, one word per operand
    // Must agree with the words in operand_names and with the highest index run reads: set reads
    // operands[2], so it has 3.
    size_t operand_count;
    // Gets the save file and the action's operands.
    int (*run)(const std::filesystem::path& file, Operands operands, std::ostream& out, std::ostream& err);
};

// A new action needs a row here, its name in both messages of find_action that list the actions,
// and its lines in kSaveCommand; those texts are written by hand.
constexpr std::array kActions = {
    SaveAction{"dump", "", 0, dump},
    SaveAction{"get", "KEY", 1, get},
    SaveAction{"set", "KEY KIND VALUE", 3, set},
    SaveAction{"delete-all", "", 0, delete_all},
};

constexpr std::array kOptions = {kDataDirOption};

// The reference points into kActions, which has static storage, so it stays valid after parsed is
// gone.
const SaveAction& find_action(const ParsedArgs& parsed) {
    if (parsed.operands.empty()) throw UsageError("save needs an action: dump, get, set or delete-all");
    const std::string& name = parsed.operands[0];
    auto action =
        std::find_if(kActions.begin(), kActions.end(), [&](const SaveAction& a) { return a.name == name; });
    if (action == kActions.end()) {
        throw UsageError("unknown save action " + in_quotes(name) + " (dump, get, set or delete-all)");
    }
    // operands[0] is the action itself. For "save get a b" given is 2 against a count of 1, so the
    // message below quotes operands[2], "b", the first argument too many.
    const size_t given = parsed.operands.size() - 1;
    if (given < action->operand_count) {
        throw UsageError("save " + name + " needs " + std::string(action->operand_names));
    }
    if (given > action->operand_count) {
        throw UsageError("unexpected argument " + in_quotes(parsed.operands[action->operand_count + 1]) +
                         " after save " + name);
    }
    return *action;
}

int run_save(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const ParsedArgs parsed = parse_args(args, kOptions);
    // Must come before subspan(1), which needs at least one operand; find_action throws when there
    // is none. It also runs before data_folder, so a mistyped action is reported even when no
    // folder can be found.
    const SaveAction& action = find_action(parsed);
    return action.run(save_file_in(data_folder(parsed)), Operands(parsed.operands).subspan(1), out, err);
}

}  // namespace

const Command kSaveCommand{
    "save",
    "  gillbound save dump [--data-dir DIR]      print every stored key with its kind and value, as JSON\n"
    "  gillbound save get KEY [--data-dir DIR]   print one stored value; exit 1 when the key is absent\n"
    "  gillbound save set KEY int|float|bool|string VALUE [--data-dir DIR]\n"
    "                                            store one value and flush\n"
    "  gillbound save delete-all [--data-dir DIR]\n"
    "                                            empty the save store (not the preferences) and flush\n",
    run_save,
};

}  // namespace gb::app

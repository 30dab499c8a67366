// gillbound text KEY: a text as the game looks it up, for testers and translators.
#include <array>
#include <charconv>

#include "app/command.h"
#include "app/exit_status.h"
#include "app/options.h"
#include "app/usage_error.h"
#include "engine/platform/local_device.h"
#include "engine/resources/resources.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/localize.h"

namespace gb::app {
namespace {

// --messages takes no value, so in "text --messages KEY" the KEY stays an operand; the other two
// consume the argument after them.
constexpr std::array kOptions = {
    OptionSpec{"--messages", false},
    OptionSpec{"--lang", true},
    OptionSpec{"--content", true},
};

// Without --lang, the language a first start would choose from the environment.
int language(const ParsedArgs& parsed) {
    const std::optional<std::string> given = parsed.option("--lang");
    // Any environment language other than "ja" falls back to English, 1.
    if (!given) return environment_language() == "ja" ? 0 : 1;
    int lang = -1;
    auto [end, error] = std::from_chars(given->data(), given->data() + given->size(), lang);
    const int count = static_cast<int>(game::EN_LANG::NUM);
    // from_chars stops at the first character that does not fit, so "1x" leaves end short of the
    // text and is refused. "-1" parses whole and needs the lang < 0 test.
    if (error != std::errc{} || end != given->data() + given->size() || lang < 0 || lang >= count) {
        throw UsageError("--lang takes 0 (Japanese) or 1 (English), not " + in_quotes(*given));
    }
    return lang;
}

int run_text(std::span<const std::string> args, std::ostream& out, std::ostream&) {
    const ParsedArgs parsed = parse_args(args, kOptions);
    if (parsed.operands.size() != 1) throw UsageError("text needs exactly one KEY");
    Resources resources;
    resources.set_content_dir(parsed.option("--content").value_or(GB_DEFAULT_CONTENT));
    // The texts are loaded from the content folder set above, so set_content_dir has to come
    // first. language() runs after this, so a bad --lang is reported only once Load has returned.
    game::Localize::Load(resources);
    game::Localize::SetLocalizeKey(language(parsed));
    const std::string& key = parsed.operands[0];
    // A flag is stored with an empty string, so it is the presence of the option that selects the
    // message table, not its text.
    out << (parsed.option("--messages") ? game::Localize::GetMes(key) : game::Localize::Get(key)) << "\n";
    return kExitOk;
}

}  // namespace

const Command kTextCommand{
    "text",
    "  gillbound text KEY [--messages] [--lang 0|1] [--content DIR]\n"
    "                                            print the text of KEY as the game looks it up (string\n"
    "                                            table, or the message table with --messages)\n",
    run_text,
};

}  // namespace gb::app

/*
 * Fills two static text tables from resources and answers key lookups from them. Awake loads both
 * through Load and LoadTable; Get and GetMes differ only in the table they hand to Lookup. The
 * language is applied at each lookup, so SetLocalizeKey takes effect without reloading, but
 * strings already returned stay as they were.
 */
#include "game/foundation/localize.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"

namespace gb::game {
namespace {

std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bounds test comes before reading i + 1, so a lone backslash ending the text is
        // copied as it is; the four characters a\nb become three.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void Localize::Awake() {
    // A second Localize in the scene must not reload what the first one holds.
    if (!is_instance()) return;
    if (std::optional<std::string> problem = Load(engine().resources()))
        engine().resources().report_unusable(*problem);
}

void Localize::SetLocalizeKey(int id) {
    const bool known = id >= 0 && id < static_cast<int>(LANG.size());
    if (!known) log::warning("language number " + std::to_string(id) + " is unknown; showing JAPANESE");
    _localizeKey = known ? LANG[static_cast<size_t>(id)] : JP;
}

std::string Localize::Get(std::string_view key) {
    return Lookup(_localizeData, key);
}

std::string Localize::GetMes(std::string_view key) {
    return Lookup(_localizeData2, key);
}

std::optional<std::string> Localize::Load(const Resources& resources) {
    std::optional<std::string> problem;
    _localizeData = LoadTable(resources, _localizeCSVPath, problem);
    _localizeData2 = LoadTable(resources, _localizeCSVPath2, problem);
    return problem;
}

TextTable Localize::LoadTable(const Resources& resources, std::string_view name,
                              std::optional<std::string>& problem) {
    const std::string file = "text/" + std::string(name) + ".csv";
    const std::optional<std::string> text = resources.load_text(name);
    // Logs every refused table but keeps only the first reason in problem, so a failure in the
    // second table never overwrites the first.
    const auto refuse = [&](const std::string& why) {
        log::error("text table " + std::string(name) + " " + why + "; its texts show their keys");
        if (!problem) problem = file + ": " + why;
        return TextTable{};
    };
    if (!text) return refuse("cannot be read");
    TextTable table = TextTable::Parse(*text);
    // Only JAPANESE is required, being the initial and fallback column; other missing languages do
    // not refuse the table.
    if (!table.HasColumn(JP)) return refuse("has no JAPANESE column");
    return table;
}

std::string Localize::Lookup(const TextTable& table, std::string_view key) {
    const std::string* text = table.Find(key, _localizeKey);
    return text ? WithLineBreaks(*text) : std::string(key);
}

}  // namespace gb::game

#pragma once
// Every visible text, looked up by key in the current language. The two tables are
// read from the game's resources when the scene's Localize is made and are shared by
// all; a key or language column that is missing shows the key itself.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton_component.h"
#include "game/foundation/text_key_list.h"
#include "game/foundation/text_table.h"

namespace gb {
class Resources;
}

namespace gb::game {

class Localize : public SingletonComponent<Localize> {
public:
    static constexpr std::string_view JP = "JAPANESE";
    static constexpr std::string_view EN = "ENGLISH";
    static constexpr std::string_view CI = "CHINESE";
    static constexpr std::string_view KO = "KOREAN";
    static constexpr std::string_view _localizeCSVPath = "GillboundStrings";
    static constexpr std::string_view _localizeCSVPath2 = "GillboundMessageStrings";
    static constexpr std::array<std::string_view, 4> LANG = {JP, EN, CI, KO};

    Localize() : SingletonComponent("Localize") {}
    void Awake() override;

    // Column of language number `id` (EN_LANG); a number outside LANG selects JAPANESE.
    static void SetLocalizeKey(int id);

    // The text of `key` in the string table, backslash-n turned into line breaks.
    static std::string Get(std::string_view key);
    // The same in the message table.
    static std::string GetMes(std::string_view key);
    template <TextKey E>
    static std::string Get(E key) {
        return Get(KeyName(key));
    }
    template <TextKey E>
    static std::string GetMes(E key) {
        return GetMes(KeyName(key));
    }

    // Replaces both tables with those of `resources`; a table that cannot be read is
    // left empty, with one log line.
    // Loads both tables; the first one that cannot be used, as one line, or nothing.
    static std::optional<std::string> Load(const Resources& resources);

private:
    static TextTable LoadTable(const Resources& resources, std::string_view name, std::optional<std::string>& problem);
    static std::string Lookup(const TextTable& table, std::string_view key);

    static inline std::string _localizeKey{JP};
    static inline TextTable _localizeData;
    static inline TextTable _localizeData2;
};

}  // namespace gb::game

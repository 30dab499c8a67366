/*
 * Checks the key-value save store through real files in temporary folders, and the choice of the
 * data folder. The usual pattern is to write through one store, flush, and load through a second
 * store on the same path, so that the values compared have passed through the disk. Setters and
 * delete_all change memory at once, while the file changes at flush. Folder selection is tested
 * with a made-up environment lookup, so the process environment plays no part.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/save/data_folder.h"
#include "engine/save/save_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

using test::TempFolder;

// Values at the edges of each kind, with an empty key, non-ASCII text, line breaks and very long
// strings. The s suffix matters for embedded NULs: "a\0b"s has three characters, while the plain
// literal would end at the a.
SaveValues odd_values() {
    using namespace std::string_literals;
    return {
        {"", SaveValue(int32_t{7})},
        {"KeyGold_0", SaveValue(std::numeric_limits<int32_t>::max())},
        {"KeyLANG", SaveValue(std::numeric_limits<int32_t>::min())},
        {"KeyFishSizeMAX3_0", SaveValue(45.2f)},
        {"tiny", SaveValue(std::numeric_limits<float>::denorm_min())},
        {"huge", SaveValue(-std::numeric_limits<float>::max())},
        {"MAP08_ID02_0", SaveValue(true)},
        {"KeyReview", SaveValue(false)},
        {"KeyInfoText_0", SaveValue(std::string())},
        {"金の蛙 🐸", SaveValue("ligne 1\nligne 2\r\n\t\"quoted\" \\ end"s)},
        {"with\0nul"s, SaveValue("a\0b"s)},
        {std::string(70000, 'k'), SaveValue(std::string(300000, 'v'))},
    };
}

void write_all(SaveStore& store, const SaveValues& values) {
    for (const auto& [key, value] : values) {
        // The setters take different types, so if constexpr picks the branch at compile time; a
        // plain if would also have to compile set_int with a string. T is decayed because v is a
        // const reference. The key gets a name of its own in the capture because lambdas cannot
        // capture structured bindings directly before C++20.
        std::visit(
            [&, &k = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) store.set_int(k, v);
                if constexpr (std::is_same_v<T, float>) store.set_float(k, v);
                if constexpr (std::is_same_v<T, bool>) store.set_bool(k, v);
                if constexpr (std::is_same_v<T, std::string>) store.set_string(k, v);
            },
            value);
    }
}

TEST(SaveStore, EveryKindAndOddKeysAndTextsSurviveAFlushAndLoad) {
    TempFolder folder;
    SaveStore writer(save_file_in(folder.path()));
    write_all(writer, odd_values());
    ASSERT_TRUE(writer.flush());

    SaveStore reader(save_file_in(folder.path()));
    EXPECT_EQ(reader.load(), LoadSource::Store);
    EXPECT_EQ(reader.values(), odd_values());
    EXPECT_EQ(reader.get_float("tiny", 0.0f), std::numeric_limits<float>::denorm_min());
}

TEST(SaveStore, WritesAreReadableAtOnceButReachTheDiskOnlyAtFlush) {
    TempFolder folder;
    const auto data_folder = folder / "not-yet";
    SaveStore store(save_file_in(data_folder));
    store.set_int("KeyGold_0", 1234);
    store.set_string("KeyInfoText_0", "INFO_CP1_1");
    EXPECT_EQ(store.get_int("KeyGold_0", 200), 1234);
    EXPECT_EQ(store.get_string("KeyInfoText_0", ""), "INFO_CP1_1");
    EXPECT_FALSE(std::filesystem::exists(data_folder)) << "nothing is written before a flush";

    ASSERT_TRUE(store.flush());
    store.set_int("KeyGold_0", 99);
    SaveStore later(save_file_in(data_folder));
    later.load();
    EXPECT_EQ(later.get_int("KeyGold_0", 200), 1234) << "the change after the flush is not on disk";
    EXPECT_EQ(store.get_int("KeyGold_0", 200), 99);
}

TEST(SaveStore, AKeyReadAsAnotherKindOrNeverWrittenGivesTheReadersDefault) {
    SaveStore store;
    store.set_int("i", 5);
    store.set_string("s", "5");
    // Kinds are not converted: the int 5 read as a float gives the default 1.5, and the string "5"
    // read as an int gives -1.
    EXPECT_EQ(store.get_float("i", 1.5f), 1.5f);
    EXPECT_EQ(store.get_bool("i", true), true);
    EXPECT_EQ(store.get_string("i", "d"), "d");
    EXPECT_EQ(store.get_int("s", -1), -1);
    EXPECT_EQ(store.get_int("never", 200), 200);
    store.set_bool("i", false);  // a write may change the kind
    EXPECT_EQ(store.get_int("i", 3), 3);
    EXPECT_FALSE(store.get_bool("i", true));
}

TEST(SaveStore, DeleteAllEmptiesTheStoreReachesTheDiskAtFlushAndSparesThePreferences) {
    TempFolder folder;
    SaveStore save(save_file_in(folder.path()));
    SaveStore prefs(preferences_file_in(folder.path()));
    save.set_int("KeyGold_0", 500);
    prefs.set_string("CUSTOM_ID_SAVE_KEY", "0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(save.flush());
    ASSERT_TRUE(prefs.flush());

    save.delete_all();
    EXPECT_TRUE(save.values().empty());
    SaveStore before_flush(save_file_in(folder.path()));
    before_flush.load();
    EXPECT_EQ(before_flush.get_int("KeyGold_0", 200), 500);

    ASSERT_TRUE(save.flush());
    SaveStore after_flush(save_file_in(folder.path()));
    // An empty store that was flushed still counts as a saved one, so the source is Store and not
    // Defaults.
    EXPECT_EQ(after_flush.load(), LoadSource::Store);
    EXPECT_TRUE(after_flush.values().empty());
    SaveStore prefs_again(preferences_file_in(folder.path()));
    prefs_again.load();
    EXPECT_EQ(prefs_again.get_string("CUSTOM_ID_SAVE_KEY", ""), "0123456789abcdef0123456789abcdef");
}

TEST(SaveStore, AFolderThatCannotBeCreatedFailsTheFlushWithAClearLineAndKeepsTheValues) {
    TempFolder folder;
    // A regular file stands where a directory is needed, which makes folder creation fail whatever
    // the user's permissions. The temporary stream closes the file at the end of the statement.
    std::ofstream(folder / "a-file") << "x";
    SaveStore store(save_file_in(folder / "a-file" / "data"));
    store.set_int("KeyGold_0", 1);
    test::LogCapture log;
    EXPECT_FALSE(store.flush());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cannot create the data folder"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(store.get_int("KeyGold_0", 0), 1);
}

TEST(SaveStore, AStoreWithoutAFileStaysInMemory) {
    SaveStore store;
    store.set_int("k", 1);
    EXPECT_TRUE(store.flush());
    // With no file to read, load() falls back to defaults and drops what was set in memory.
    EXPECT_EQ(store.load(), LoadSource::Defaults);
    EXPECT_FALSE(store.has("k"));
}

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::optional<std::filesystem::path> expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so both fall back to .local/share under
    // HOME. Without a usable HOME as well there is no folder, given as nullopt.
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/gillbound"},
        {std::nullopt, "/home/p", "/home/p/.local/share/gillbound"},
        {"", "/home/p", "/home/p/.local/share/gillbound"},
        {"relative/data", "/home/p", "/home/p/.local/share/gillbound"},
        {std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, "", std::nullopt},
    };
    for (const Case& c : cases) {
        auto env = [&](std::string_view name) {
            return name == "XDG_DATA_HOME" ? c.xdg : name == "HOME" ? c.home : std::nullopt;
        };
        EXPECT_EQ(default_data_folder(env), c.expected)
            << c.xdg.value_or("<unset>") << " " << c.home.value_or("<unset>");
    }
}

}  // namespace
}  // namespace gb

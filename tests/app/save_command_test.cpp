/*
 * Exercises the save subcommands: setting, reading, listing and clearing stored values, with the
 * exit status and exact output of each. The fixture runs them in-process on a data folder that
 * does not exist until something is written, which lets tests show that a read or a refused
 * command leaves no trace. Status 1 means the key is absent, and 2 means bad usage or a failed
 * write. The last test goes through a shell to the built program instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

using test::CliResult;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

class SaveCommand : public ::testing::Test {
protected:
    // save --data-dir <the test's data folder> `args`
    CliResult save(std::vector<std::string> args) {
        // The folder option goes in front because some cases contain "--", after which an option
        // would be read as plain text.
        args.insert(args.begin(), {"save", "--data-dir", data_.string()});
        return test::run_cli(args);
    }

    test::TempFolder folder_;
    // Built from folder_, so it must stay declared after it. Only the path is made here, not the
    // folder.
    std::filesystem::path data_ = folder_ / "data";
};

TEST_F(SaveCommand, SetThenGetPrintsTheValueOfEachKind) {
    // The first item of each set is the key. The cases reach the lowest 32-bit int, a float that
    // prints in another form (1e3 as 1000), text with a line break, an empty value and an empty
    // key. In "dashes", "--" ends the options, so "--data-dir" is stored as the value.
    struct Case {
        std::vector<std::string> set;
        std::string printed;
    } cases[] = {
        {{"KeyGold_0", "int", "1234"}, "1234"},
        {{"KeyLANG", "int", "-2147483648"}, "-2147483648"},
        {{"KeyFishSizeMAX3_0", "float", "45.2"}, "45.2"},
        {{"f", "float", "1e3"}, "1000"},
        {{"MAP02_ID01_0", "bool", "true"}, "true"},
        {{"KeyInfoText_0", "string", "héllo\nwörld 🐟"}, "héllo\nwörld 🐟"},
        {{"empty", "string", ""}, ""},
        {{"dashes", "string", "--", "--data-dir"}, "--data-dir"},
        {{"", "int", "7"}, "7"},
    };
    for (const Case& c : cases) {
        // The lambda is called on the spot to put "set" in front of the case's own arguments.
        const CliResult set = save([&] {
            std::vector<std::string> args{"set"};
            args.insert(args.end(), c.set.begin(), c.set.end());
            return args;
        }());
        ASSERT_EQ(set.status, 0) << c.set[0] << ": " << set.err;
        // The "--" keeps a key from being taken for an option, whatever it starts with.
        const CliResult get = save({"get", "--", c.set[0]});
        EXPECT_EQ(get.status, 0) << c.set[0] << ": " << get.err;
        EXPECT_EQ(get.out, c.printed + "\n") << c.set[0];
    }
}

TEST_F(SaveCommand, DumpListsEveryKeyWithKindAndValueInKeyOrder) {
    ASSERT_EQ(save({"set", "b", "float", "45.2"}).status, 0);
    ASSERT_EQ(save({"set", "a", "string", "x\"y"}).status, 0);
    ASSERT_EQ(save({"set", "c", "bool", "false"}).status, 0);
    ASSERT_EQ(save({"set", "KeyGold_0", "int", "200"}).status, 0);
    const CliResult dump = save({"dump"});
    EXPECT_EQ(dump.status, 0);
    // Keys sort by byte, so the capital K comes before "a" although it was set last. The float
    // must print as 45.2, not as the longer 45.2000007 that widening a 32-bit value would show.
    EXPECT_EQ(dump.out, R"({
  "KeyGold_0": {
    "kind": "int",
    "value": 200
  },
  "a": {
    "kind": "string",
    "value": "x\"y"
  },
  "b": {
    "kind": "float",
    "value": 45.2
  },
  "c": {
    "kind": "bool",
    "value": false
  }
}
)");
}

TEST_F(SaveCommand, DumpOfAFreshFolderIsAnEmptyObjectAndCreatesNothing) {
    const CliResult dump = save({"dump"});
    EXPECT_EQ(dump.status, 0);
    EXPECT_EQ(nlohmann::json::parse(dump.out), nlohmann::json::object());
    EXPECT_EQ(dump.err, "");
    // Loading a store that is not there counts as empty and must not create its folder.
    EXPECT_FALSE(std::filesystem::exists(data_));
}

TEST_F(SaveCommand, GetOfAnAbsentKeyExitsOneWithALine) {
    ASSERT_EQ(save({"set", "KeyGold_0", "int", "1"}).status, 0);
    // "KeyGold" is a prefix of the stored key, so this also shows that keys match whole.
    const CliResult get = save({"get", "KeyGold"});
    EXPECT_EQ(get.status, 1);
    EXPECT_EQ(get.out, "");
    EXPECT_EQ(get.err, "gillbound: no stored key \"KeyGold\"\n");
}

TEST_F(SaveCommand, UsageErrorsExitTwoWithOneLineAndWriteNothing) {
    // Numbers must fill the whole argument: "12x", " 12" and "4,5" are refused. 2147483648 is one
    // past the largest 32-bit int, and 1e999 overflows to infinity, which is refused as "nan" is.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"get"},
        {"set", "K", "int"},
        {"set", "K", "double", "1"},
        {"set", "K", "int", "12x"},
        {"set", "K", "int", " 12"},
        {"set", "K", "int", "2147483648"},
        {"set", "K", "int", ""},
        {"set", "K", "float", "nan"},
        {"set", "K", "float", "1e999"},
        {"set", "K", "float", "4,5"},
        {"set", "K", "bool", "yes"},
        {"set", "K", "bool", "True"},
        {"set", "K", "int", "1", "2"},
        {"dump", "extra"},
        {"dump", "--frob"},
    };
    for (const auto& args : cases) {
        const CliResult result = save(args);
        const std::string shown = ::testing::PrintToString(args);
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_THAT(result.err, MatchesRegex("gillbound: [^\n]+\n")) << shown << result.err;
    }
    // Checked once after all the cases: a single write by one of them would have created the
    // folder.
    EXPECT_FALSE(std::filesystem::exists(data_));
}

TEST_F(SaveCommand, DataDirWithoutAValueIsAUsageError) {
    // Calls run_cli directly, since save() would supply the missing value. An empty value counts
    // as none.
    for (const auto& args : std::vector<std::vector<std::string>>{{"save", "dump", "--data-dir"},
                                                                  {"save", "dump", "--data-dir", ""}}) {
        const CliResult result = test::run_cli(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "gillbound: --data-dir needs a value\n");
    }
}

TEST_F(SaveCommand, DeleteAllEmptiesTheSaveStoreButNotThePreferences) {
    ASSERT_EQ(save({"set", "KeyGold_0", "int", "500"}).status, 0);
    // These bytes need not be a valid preferences file: the test only asks that they come back
    // unchanged.
    test::write_file_bytes(data_ / "prefs.dat", "kept as it is");
    const CliResult deleted = save({"delete-all"});
    EXPECT_EQ(deleted.status, 0) << deleted.err;
    EXPECT_EQ(nlohmann::json::parse(save({"dump"}).out), nlohmann::json::object());
    EXPECT_EQ(test::read_file_bytes(data_ / "prefs.dat"), "kept as it is");
}

TEST_F(SaveCommand, ADamagedStoreIsReportedAndTheBackupServes) {
    ASSERT_EQ(save({"set", "KeyGold_0", "int", "200"}).status, 0);
    // The second set is what creates a useful backup: it keeps the earlier store, holding 200,
    // beside the new one with 1234. Once the main file is damaged, the read is therefore one write
    // behind, and it still exits 0 with a warning.
    ASSERT_EQ(save({"set", "KeyGold_0", "int", "1234"}).status, 0);
    test::write_file_bytes(data_ / "save.dat", "not a save at all");
    const CliResult get = save({"get", "KeyGold_0"});
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "200\n");
    EXPECT_THAT(get.err, HasSubstr("gillbound: warning: save file"));
    EXPECT_THAT(get.err, HasSubstr("loaded the backup"));
}

TEST_F(SaveCommand, AnUnwritableDataFolderFailsTheSetWithOneLine) {
    // A plain file stands where a parent folder is needed, so creation fails even for a user whom
    // permissions would not stop.
    test::write_file_bytes(folder_ / "plain-file", "");
    const CliResult result = test::run_cli(
        {"save", "set", "K", "int", "1", "--data-dir", (folder_ / "plain-file" / "data").string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, MatchesRegex("gillbound: error: cannot create the data folder [^\n]+\n"));
}

TEST(SaveCommandExecutable, SetThenGetThroughTheBuiltProgram) {
    test::TempFolder folder;
    auto command = [&](const char* action) {
        std::ostringstream line;
        // The quotes keep the shell from splitting a folder path that contains spaces.
        line << GB_GILLBOUND_EXE << " save " << action << " --data-dir '" << folder.path().string() << "'";
        return line.str();
    };
    ASSERT_EQ(std::system(command("set KeyGold_0 int 1234").c_str()), 0);
    // std::system waits for the set to end, so this second process can learn the value only from
    // disk.
    FILE* pipe = ::popen(command("get KeyGold_0").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[64] = {};
    // Reading comes before pclose, which closes the pipe and then waits for the program; its 0
    // means a normal exit with status 0.
    const size_t got = std::fread(buffer, 1, sizeof buffer - 1, pipe);
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(std::string(buffer, got), "1234\n");
}

}  // namespace
}  // namespace gb

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/app/run_cli.h"

namespace gb {
namespace {

using test::run_cli;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

TEST(Cli, HelpListsTheSubcommandsAndMarksWhatComesWithTheFrontEnd) {
    const auto result = run_cli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    for (const char* line : {"gillbound save dump", "gillbound save get KEY", "gillbound save set KEY",
                             "gillbound save delete-all", "--data-dir DIR", "--version"}) {
        EXPECT_THAT(result.out, HasSubstr(line));
    }
    EXPECT_THAT(result.out, MatchesRegex("(.|\n)*--headless[^\n]*\\*\n(.|\n)*"));
    EXPECT_THAT(result.out, HasSubstr("* comes with the front end"));
}

TEST(Cli, VersionPrintsTheProgramAndItsVersion) {
    const auto result = run_cli({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, MatchesRegex("gillbound [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST(Cli, WhatThisBuildCannotDoIsAUsageErrorOnOneLine) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"--headless"}, {"--seed", "5"}, {"bogus"}, {"--bogus"}, {"-x"},
    };
    for (const auto& args : cases) {
        const auto result = run_cli(args);
        const std::string shown = args.empty() ? "<no arguments>" : args[0];
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_THAT(result.err, MatchesRegex("gillbound: [^\n]+\n")) << shown;
    }
    EXPECT_THAT(run_cli({"--headless"}).err, HasSubstr("front end"));
    EXPECT_THAT(run_cli({"bogus"}).err, HasSubstr("unknown subcommand \"bogus\""));
}

}  // namespace
}  // namespace gb

/*
 * Writes small sound files into a temporary content folder, loads them through Resources into a
 * SoundBank, and checks what can be looked up and what was reported. The fixture makes the folder
 * and redirects the log before the test, then undoes both. One bad file must not stop the others
 * from loading.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/audio/synth/sound_bank.h"
#include "engine/core/log.h"

namespace gb::synth {
namespace {

namespace fs = std::filesystem;

class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("gb_sound_bank_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "audio/se");
        fs::create_directories(dir_ / "audio/bgm");
        // The sink captures this, so TearDown has to put the previous one back before the fixture
        // is destroyed; a later log line would otherwise write to a dead object.
        previous_sink_ =
            log::set_sink([this](log::Level, std::string_view line) { logged_ += std::string(line) + "\n"; });
    }
    void TearDown() override {
        log::set_sink(previous_sink_);
        fs::remove_all(dir_);
    }
    void write(const std::string& relative, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed by the end of the
        // statement, before the bank reads it.
        std::ofstream(dir_ / relative) << text;
    }

    fs::path dir_;
    log::Sink previous_sink_;
    std::string logged_;
};

TEST_F(SoundBankTest, LoadsWhatItCanAndNamesEveryFileThatFailed) {
    write("audio/se/GOOD.json",
          R"({"voices": [{"wave": "square", "notes": [{"pitch": "C5", "length": 0.05}]}]})");
    write("audio/se/TYPO.json",
          R"({"voices": [{"wave": "square", "vol": 1, "notes": [{"pitch": "C5", "length": 0.05}]}]})");
    // The text stops before the closing "]}" of the voices list and the file, which makes it
    // invalid JSON.
    write("audio/se/BROKEN.json",
          R"({"voices": [{"wave": "square", "notes": [{"pitch": "C5", "length": 0.05}]})");
    write(
        "audio/bgm/TUNE.json",
        R"({"tempo": 120, "channels": {"a": {"wave": "saw"}}, "patterns": {"p": {"a": "C4 ."}}, "order": ["p"]})");
    Resources resources;
    resources.set_content_dir(dir_);
    // ABSENT has no file on disk, which tests the read error apart from the parse error.
    const std::string_view effects[] = {"GOOD", "TYPO", "BROKEN", "ABSENT"};
    const std::string_view music[] = {"TUNE"};
    SoundBank bank;
    bank.load(resources, effects, music);

    ASSERT_NE(bank.effect("GOOD"), nullptr);
    EXPECT_GT(bank.effect("GOOD")->samples.size(), 0u);
    EXPECT_NE(bank.effect("TYPO"), nullptr);
    EXPECT_EQ(bank.effect("BROKEN"), nullptr);
    EXPECT_EQ(bank.effect("ABSENT"), nullptr);
    // Effects and music are looked up separately: TUNE was loaded as music and is not found as an
    // effect.
    EXPECT_EQ(bank.effect("TUNE"), nullptr);
    ASSERT_NE(bank.music("TUNE"), nullptr);
    EXPECT_TRUE(bank.music("TUNE")->loops);

    // Errors follow the order of the requested names, BROKEN before ABSENT. TYPO counts only as a
    // warning, since its unknown field "vol" is skipped and the sound still loads.
    ASSERT_EQ(bank.errors().size(), 2u);
    EXPECT_NE(bank.errors()[0].find("audio/se/BROKEN.json: not valid JSON"), std::string::npos)
        << bank.errors()[0];
    EXPECT_EQ(bank.errors()[1], (dir_ / "audio/se/ABSENT.json").string() + ": cannot be read");
    ASSERT_EQ(bank.warnings().size(), 1u);
    EXPECT_EQ(bank.warnings()[0],
              (dir_ / "audio/se/TYPO.json").string() + ": voices[0].vol: unknown field ignored");
    EXPECT_NE(logged_.find("ABSENT.json: cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace gb::synth

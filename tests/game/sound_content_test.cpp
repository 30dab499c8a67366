// Every sound the game plays has a description in content/audio that renders cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/audio/synth/sound_bank.h"
#include "engine/audio/synth/sound_parser.h"
#include "game/foundation/sound_ids.h"

namespace gb::game {
namespace {

using synth::Pcm;

// Every effect and tune the game can ask for, by its clip name.
std::vector<std::string_view> Names(std::span<const EnumName<EN_SE>> effects) {
    std::vector<std::string_view> names;
    for (const auto& entry : effects)
        names.push_back(entry.name);
    return names;
}
// The views borrow their characters from the EnumNames table, so that table has to outlive this
// list.
const std::vector<std::string_view> kEffects = Names(EnumNames<EN_SE>::names);
const std::vector<std::string_view> kMusic = {NameOf(EN_BGM::E01_AM_MAP), NameOf(EN_BGM::E02_PM_MAP),
                                              NameOf(EN_BGM::E03_BATTLE), NameOf(EN_BGM::E04_FLOG_EVENT)};

class SoundContent : public ::testing::Test {
protected:
    // Runs once for the whole suite, so all the sounds are rendered a single time and the tests
    // only read the shared bank. The local resources object is gone when this returns, so the
    // tests must get by with what load left in the bank.
    static void SetUpTestSuite() {
        Resources resources;
        resources.set_content_dir(GB_CONTENT_DIR);
        bank_ = new synth::SoundBank;
        bank_->load(resources, kEffects, kMusic);
    }
    static void TearDownTestSuite() {
        delete bank_;
        bank_ = nullptr;
    }
    static synth::SoundBank* bank_;
};

synth::SoundBank* SoundContent::bank_ = nullptr;

TEST_F(SoundContent, EveryDescriptionLoadsWithoutProblems) {
    // Pins the number of EN_SE names: a new effect has to raise this figure as well as bring its
    // description.
    EXPECT_EQ(std::size(kEffects), 37u);
    for (const std::string& error : bank_->errors())
        ADD_FAILURE() << error;
    for (const std::string& warning : bank_->warnings())
        ADD_FAILURE() << warning;
}

TEST_F(SoundContent, EffectsAreShortAudibleAndUnclipped) {
    int short_ones = 0;
    for (std::string_view name : kEffects) {
        SCOPED_TRACE(std::string(name));
        const Pcm* pcm = bank_->effect(name);
        // Stops the whole test, not just this effect, because the lines below dereference the
        // pointer.
        ASSERT_NE(pcm, nullptr);
        EXPECT_FALSE(pcm->loops);
        EXPECT_LT(pcm->seconds(), 1.5f);
        EXPECT_GT(synth::rms_level(pcm->samples), 0.05f);
        EXPECT_GT(synth::peak_level(pcm->samples), 0.2f);
        EXPECT_LT(synth::peak_level(pcm->samples), 0.99f);
        if (pcm->seconds() < 0.5f) ++short_ones;
    }
    // Integer arithmetic: 37 * 3 / 4 is 27, so at least 28 of the effects must last under half a
    // second.
    EXPECT_GT(short_ones, static_cast<int>(std::size(kEffects)) * 3 / 4);
}

TEST_F(SoundContent, NoTwoEffectsSoundTheSame) {
    // Starting j after i compares each pair once and no sound with itself: 37 names make 666
    // pairs.
    for (std::size_t i = 0; i < std::size(kEffects); ++i) {
        for (std::size_t j = i + 1; j < std::size(kEffects); ++j) {
            const Pcm* a = bank_->effect(kEffects[i]);
            const Pcm* b = bank_->effect(kEffects[j]);
            // A missing effect is passed over here because the test above already fails on it.
            if (a && b) {
                EXPECT_NE(a->samples, b->samples) << kEffects[i] << " and " << kEffects[j];
            }
        }
    }
}

TEST_F(SoundContent, TunesLoopSeamlesslyAtAListenableLevel) {
    for (std::string_view name : kMusic) {
        SCOPED_TRACE(std::string(name));
        const Pcm* pcm = bank_->music(name);
        ASSERT_NE(pcm, nullptr);
        EXPECT_TRUE(pcm->loops);
        EXPECT_GE(pcm->seconds(), 16.0f);
        EXPECT_LE(pcm->seconds(), 32.0f);
        EXPECT_GT(synth::rms_level(pcm->samples), 0.08f);
        EXPECT_LT(synth::peak_level(pcm->samples), 0.999f);
        // The join is no rougher than the loudest edge inside the tune.
        float largest_step = 0.0f;
        for (std::size_t i = 1; i < pcm->samples.size(); ++i) {
            largest_step = std::max(largest_step, std::fabs(pcm->samples[i] - pcm->samples[i - 1]));
        }
        // Playback jumps from the last sample to the first. With a largest inner step of 0.2, an
        // end at 0.1 and a start at 0.25 pass, since the jump is 0.15.
        EXPECT_LE(std::fabs(pcm->samples.front() - pcm->samples.back()), largest_step);
    }
}

}  // namespace
}  // namespace gb::game

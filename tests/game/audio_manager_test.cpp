/*
 * Runs the audio manager in a small scene against a backend that records one-shots, and checks
 * volumes, fades and effects. The saved volume steps are taken over when the scene is built, so a
 * test writes its keys before calling Build(). After that it calls the manager, lets engine time
 * pass and reads the sources, the backend or the store.
 */
#include "game/foundation/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/foundation/common.h"
#include "platform/headless/recording_audio_backend.h"

namespace gb::game {
namespace {

// A scene with the four sources and clip lists named after the identifiers.
struct AudioFixture : ::testing::Test {
    // The engine is declared first because the backend and the store binding are constructed from
    // it and must be destroyed before it.
    Engine engine;
    headless::RecordingAudioBackend backend{engine};
    Common::StoreBinding binding{engine.save()};
    AudioManager* audio = nullptr;

    // Clips carry the names of their enum identifiers, so a test can tell from a clip's name which
    // entry was chosen. A second call builds the scene anew and points audio at the new manager.
    void Build() {
        engine.build_scene("Fixture", [&](Engine& e) {
            Object& root = e.create_object("Audio");
            audio = &root.add_component<AudioManager>();
            audio->m_BGMSource = &e.create_object("BGM", &root).add_component<AudioSource>();
            audio->m_SESource = &e.create_object("SE", &root).add_component<AudioSource>();
            audio->m_FTSource = &e.create_object("FT", &root).add_component<AudioSource>();
            audio->m_RODSource = &e.create_object("ROD", &root).add_component<AudioSource>();
            // The music list gets no entry for E00_NULL, while the effect list below is indexed
            // directly by enum value.
            for (const auto& entry : EnumNames<EN_BGM>::names) {
                if (entry.value != EN_BGM::E00_NULL) audio->m_BGMClips.emplace_back(entry.name);
            }
            // Sized before the loop, which writes by index and does not append.
            audio->m_SEClips.resize(static_cast<size_t>(EN_SE::NUM));
            for (const auto& entry : EnumNames<EN_SE>::names)
                audio->m_SEClips[ToIndex(entry.value)] = entry.name;
        });
    }
    float music() const { return audio->m_BGMSource->volume(); }
};

// A step is worth 0.2 of full volume, so 0 gives 0.0 and 5 gives 1.0. The values 9 and -1 lie
// outside the range and end at 0.6, the same volume as with nothing stored.
TEST_F(AudioFixture, StoredStepsSetTheVolumesAndDamagedOnesFallBack) {
    struct Case {
        std::optional<int> stored;
        float expected;
    };
    for (const Case& c :
         {Case{std::nullopt, 0.6f}, Case{0, 0.0f}, Case{5, 1.0f}, Case{9, 0.6f}, Case{-1, 0.6f}}) {
        // Clears the step left by the previous case before the next scene reads the store.
        engine.save().delete_all();
        if (c.stored) engine.save().set_int("KeyBGM", *c.stored);
        Build();
        EXPECT_FLOAT_EQ(music(), c.expected) << c.stored.value_or(-100);
    }
}

// A volume of 0 must not be taken for a stopped source: the clip keeps playing.
TEST_F(AudioFixture, SilentMusicStillRuns) {
    engine.save().set_int("KeyBGM", 0);
    Build();
    audio->PUB_PlayBGM(EN_BGM::E01_AM_MAP, 1.0f);
    engine.run_seconds(1.0);
    EXPECT_TRUE(audio->m_BGMSource->is_playing());
    EXPECT_FLOAT_EQ(music(), 0.0f);
}

TEST_F(AudioFixture, PlayAfterStopFadesTheSameClipInAgainFromSilence) {
    Build();
    audio->PUB_PlayBGM(EN_BGM::E02_PM_MAP, 1.0f);
    engine.run_seconds(1.0);
    audio->PUB_StopBGM();
    engine.run_seconds(0.9);
    EXPECT_FALSE(audio->m_BGMSource->is_playing());
    // E00_NULL names no tune, so the manager starts the clip it still holds. No frame has run
    // since the call, hence the volume of exactly 0.
    audio->PUB_PlayBGM(EN_BGM::E00_NULL, 1.0f);
    EXPECT_EQ(audio->m_BGMSource->clip(), "E02_PM_MAP");
    EXPECT_FLOAT_EQ(music(), 0.0f);
    // After 0.4 s the fade is still under way; after 0.8 s it has reached the default of 0.6.
    engine.run_seconds(0.4);
    EXPECT_GT(music(), 0.0f);
    EXPECT_LT(music(), 0.6f);
    engine.run_seconds(0.4);
    EXPECT_FLOAT_EQ(music(), 0.6f);
}

TEST_F(AudioFixture, AChangeOfTuneCompletesWhileTheGameIsPaused) {
    Build();
    audio->PUB_PlayBGM(EN_BGM::E01_AM_MAP, 1.0f);
    engine.run_seconds(1.0);
    // Time stops only once the first tune is up, so the fade-out, the clip change and the fade-in
    // must all run on unscaled time.
    engine.clock().set_time_scale(0.0f);
    audio->PUB_Stop2PlayBGM(EN_BGM::E03_BATTLE, 1.0f);
    engine.run_seconds(0.8);
    EXPECT_EQ(audio->m_BGMSource->clip(), "E03_BATTLE");
    engine.run_seconds(0.8);
    EXPECT_FLOAT_EQ(music(), 0.6f);
    EXPECT_TRUE(audio->m_BGMSource->is_playing());
}

TEST_F(AudioFixture, EffectsPlayAsOneShotsAtTheEffectVolume) {
    engine.save().set_int("KeySE", 4);
    Build();
    audio->PUB_PlaySE(EN_SE::E22_PAY, 0.5f);
    audio->BTN_Click();
    audio->PUB_PlaySE(static_cast<EN_SE>(99), 1.0f);  // no such clip: nothing plays
    EXPECT_EQ(backend.one_shots("E22_PAY"), 1);
    ASSERT_NE(backend.last_one_shot(), nullptr);
    // The click is still the last one-shot, which shows that the request for effect 99 reached the
    // backend with nothing. Step 4 gives its volume of 0.8.
    EXPECT_EQ(backend.last_one_shot()->clip, "E01_CLICK");
    EXPECT_FLOAT_EQ(backend.last_one_shot()->volume, 0.8f);
    // A change of step is saved and applied to the sources at once: 2 gives 0.4.
    audio->PUB_ChangeSE(2);
    EXPECT_EQ(engine.save().get_int("KeySE", -1), 2);
    EXPECT_FLOAT_EQ(audio->m_FTSource->volume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->m_RODSource->volume(), 0.4f);
}

}  // namespace
}  // namespace gb::game

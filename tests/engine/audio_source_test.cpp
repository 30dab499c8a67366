/*
 * Drives audio sources in a real engine and listens through a recording back end, which notes each
 * operation with its source, clip, volume, frame and time. Sources are told what to do, the
 * engine's audio part keeps the playing voices and ends clips of known length as frames pass, and
 * the tests compare both the source's own state and what the back end heard. One frame is 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "platform/headless/recording_audio_backend.h"
#include "tests/support/log_capture.h"

namespace gb {
namespace {

using headless::AudioOp;
using headless::AudioRecord;
using headless::RecordingAudioBackend;

// The recorder is declared after the engine it attaches to, so it is built later and destroyed
// first. The music source starts with a clip and loops; the effects source has no clip until a
// test gives it one.
struct AudioFixture : ::testing::Test {
    Engine engine;
    RecordingAudioBackend heard{engine};
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;

    void SetUp() override {
        engine.build_scene("Fixture", [&](Engine& e) {
            music = &e.create_object("Music").add_component<AudioSource>("E01_AM_MAP");
            music->set_loop(true);
            effects = &e.create_object("SE").add_component<AudioSource>();
        });
    }
};

TEST_F(AudioFixture, PlayPauseResumeAndStopReachTheBackEndWithSourceClipAndTime) {
    engine.run_frames(3);
    music->play();
    EXPECT_TRUE(music->is_playing());
    const AudioRecord* started = heard.last(AudioOp::Play);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->source, "Music");
    EXPECT_EQ(started->clip, "E01_AM_MAP");
    EXPECT_TRUE(started->loop);
    EXPECT_EQ(started->frame, 3);
    EXPECT_DOUBLE_EQ(started->time, 0.06);

    music->pause();
    EXPECT_FALSE(music->is_playing());
    EXPECT_TRUE(music->is_paused());
    EXPECT_TRUE(heard.is_sounding("E01_AM_MAP")) << "paused, not stopped";
    music->resume();
    EXPECT_TRUE(music->is_playing());
    music->stop();
    EXPECT_FALSE(music->is_playing());
    EXPECT_FALSE(heard.is_sounding("E01_AM_MAP"));
    // The whole order of operations is compared, so a resume that restarted the clip with a second
    // Play would be caught.
    std::vector<AudioOp> ops;
    for (const AudioRecord& r : heard.records())
        ops.push_back(r.op);
    EXPECT_EQ(ops, (std::vector<AudioOp>{AudioOp::Play, AudioOp::Pause, AudioOp::Resume, AudioOp::Stop}));
}

TEST_F(AudioFixture, OneShotsOverlapWithTheClipAndWithEachOtherAtTheirVolumeScale) {
    effects->set_clip("E16_GET_FISH");
    effects->play();
    effects->set_volume(0.6f);
    effects->play_one_shot("E22_PAY", 0.5f);
    effects->play_one_shot("E22_PAY");
    effects->play_one_shot("E21_SELL", 2.0f);
    EXPECT_EQ(heard.one_shots("E22_PAY"), 2);
    // The source's own clip was started with play, so it counts as sounding but not as a one-shot.
    EXPECT_EQ(heard.one_shots("E16_GET_FISH"), 0);
    ASSERT_NE(heard.last_one_shot(), nullptr);
    EXPECT_EQ(heard.last_one_shot()->clip, "E21_SELL");
    EXPECT_FLOAT_EQ(heard.last_one_shot()->volume, 0.6f) << "a scale above 1 is taken as 1";
    EXPECT_TRUE(effects->is_playing());
    EXPECT_TRUE(heard.is_sounding("E16_GET_FISH"));
}

TEST_F(AudioFixture, VolumeIsClampedAndTogetherWithMuteReachesEverythingPlaying) {
    engine.audio().set_clip_length("E20_MOVE", 5.0f);
    music->play();
    music->play_one_shot("E20_MOVE", 0.5f);
    // Pairs of the volume asked for and the one kept. Not-a-number needs its own case, because it
    // compares false with both limits and would slip through a plain clamp. The one-shot follows
    // at its scale of 0.5, so 0.4 gives 0.2.
    const std::pair<float, float> volumes[] = {
        {0.4f, 0.4f}, {1.5f, 1.0f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (auto [asked, kept] : volumes) {
        music->set_volume(asked);
        EXPECT_EQ(music->volume(), kept) << asked;
        EXPECT_EQ(heard.volume_of("E01_AM_MAP"), kept);
        EXPECT_FLOAT_EQ(heard.volume_of("E20_MOVE"), kept * 0.5f);
    }
    music->set_volume(0.8f);
    // Muting silences the output but keeps the stored volume, so unmuting brings the one-shot back
    // to 0.8 * 0.5 = 0.4.
    music->set_mute(true);
    EXPECT_EQ(heard.volume_of("E01_AM_MAP"), 0.0f);
    EXPECT_EQ(music->volume(), 0.8f);
    music->set_mute(false);
    EXPECT_FLOAT_EQ(heard.volume_of("E20_MOVE"), 0.4f);
}

TEST_F(AudioFixture, ClipsOfKnownLengthEndInRealTimeButNotWhilePaused) {
    engine.audio().set_clip_length("E01_CLICK", 0.1f);
    engine.audio().set_clip_length("E13_FISHING_BAD", 0.1f);
    engine.clock().set_time_scale(0.0f);  // a paused game still clicks
    effects->play_one_shot("E01_CLICK");
    effects->set_clip("E13_FISHING_BAD");
    effects->play();
    // A length of 0.1 s is five frames. Two pass here, the ten paused ones do not count, and two
    // more after the resume make 0.08 s, so the clip still plays; the single frame after that ends
    // it.
    engine.run_frames(2);
    effects->pause();
    engine.run_frames(10);
    EXPECT_TRUE(heard.is_sounding("E13_FISHING_BAD"));
    effects->resume();
    engine.run_frames(2);
    EXPECT_TRUE(effects->is_playing());
    engine.run_frame();
    EXPECT_FALSE(effects->is_playing());
    EXPECT_FALSE(heard.is_sounding("E01_CLICK"));
    EXPECT_FALSE(heard.is_sounding("E13_FISHING_BAD"));
    // A looping clip of known length plays on.
    engine.audio().set_clip_length("E01_AM_MAP", 0.1f);
    music->play();
    // Twenty frames are 0.4 s, four times the length of the clip.
    engine.run_frames(20);
    EXPECT_TRUE(music->is_playing());
}

TEST_F(AudioFixture, ADisabledSourceDoesNotPlayAndDisablingStopsIt) {
    music->play();
    music->object().set_active(false);
    EXPECT_FALSE(heard.is_sounding("E01_AM_MAP"));
    test::LogCapture log;
    music->play();
    music->play_one_shot("E22_PAY");
    // The count is still 1 from the play before the source was disabled, so the second call never
    // reached the back end.
    EXPECT_EQ(heard.count(AudioOp::Play, "E01_AM_MAP"), 1);
    EXPECT_EQ(heard.one_shots("E22_PAY"), 0);
    EXPECT_TRUE(log.contains("audio source Music is disabled"));
    effects->play();
    EXPECT_TRUE(log.contains("audio source SE has no clip"));
}

TEST_F(AudioFixture, ChangingTheClipStopsTheOldOneAndPlayRestartsIt) {
    music->play();
    music->set_clip("E02_PM_MAP");
    EXPECT_FALSE(music->is_playing());
    EXPECT_FALSE(heard.is_sounding("E01_AM_MAP"));
    music->play();
    // Playing a clip that already plays stops it and starts it over, which gives two Play records
    // and one Stop, not two voices at once.
    music->play();
    EXPECT_EQ(heard.count(AudioOp::Play, "E02_PM_MAP"), 2);
    EXPECT_EQ(heard.count(AudioOp::Stop, "E02_PM_MAP"), 1);
    EXPECT_TRUE(heard.is_sounding("E02_PM_MAP"));
}

TEST(AudioWithoutBackEnd, SourcesWorkSilentlyAndVoicesMoveToABackEndAttachedLater) {
    Engine engine;
    AudioSource* music = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        music = &e.create_object("Music").add_component<AudioSource>("E03_BATTLE");
        music->set_loop(true);
    });
    engine.audio().set_clip_length("E34_BELL", 0.04f);
    music->play();
    music->play_one_shot("E34_BELL");
    music->set_volume(0.3f);
    music->pause();
    music->resume();
    // The bell lasts 0.04 s, or two frames, so after five it is over even with no back end to play
    // it.
    engine.run_frames(5);
    EXPECT_TRUE(music->is_playing());
    {
        // On attaching, the recorder is handed only what is still playing: one record for the
        // looping music, at its current volume, and nothing of the bell or of the earlier pause
        // and resume.
        RecordingAudioBackend heard(engine);
        ASSERT_EQ(heard.records().size(), 1u);
        EXPECT_EQ(heard.records()[0].clip, "E03_BATTLE");
        EXPECT_FLOAT_EQ(heard.volume_of("E03_BATTLE"), 0.3f);
    }
    // Leaving the block destroyed the recorder, which detached itself. The source must still
    // answer to stop with nothing attached.
    EXPECT_EQ(engine.audio().backend(), nullptr);
    music->stop();
    EXPECT_FALSE(music->is_playing());
}

}  // namespace
}  // namespace gb

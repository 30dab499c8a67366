/*
 * Starts voices on a Mixer, pulls short blocks of samples from it and compares them with sums
 * worked out by hand. Each pull moves the playing voices on, so the expected values depend on all
 * the pulls before them. The comparisons allow a tiny tolerance because float sums are not exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/mixer.h"

namespace gb {
namespace {

using sdl::Mixer;
using ::testing::FloatNear;
using ::testing::Pointwise;

using Samples = std::vector<float>;

std::vector<float> mix(Mixer& mixer, size_t frames) {
    std::vector<float> out(frames, 99.0f);  // the mixer overwrites, never adds to stale data
    mixer.mix(out);
    return out;
}

TEST(SdlMixer, VoicesAddAtTheirVolumesAndTheSumIsHeldWithinFullScale) {
    const Samples half{0.5f, 0.5f, 0.5f, 0.5f};
    const Samples quiet{0.2f, -0.2f, 0.2f, -0.2f};
    Mixer mixer;
    mixer.start(1, half, 0.5f, true);
    mixer.start(2, quiet, 1.0f, true);
    // The first voice gives 0.5 * 0.5 = 0.25, and the second adds or takes away 0.2, hence 0.45
    // and 0.05.
    EXPECT_THAT(mix(mixer, 4), Pointwise(FloatNear(1e-6f), Samples{0.45f, 0.05f, 0.45f, 0.05f}));

    mixer.set_volume(1, 1.0f);
    mixer.set_volume(2, 7.0f);  // volumes are held within 0..1
    EXPECT_THAT(mix(mixer, 2), Pointwise(FloatNear(1e-6f), Samples{0.7f, 0.3f}));

    const Samples loud{0.9f, -0.9f};
    mixer.start(3, loud, 1.0f, true);
    mixer.start(4, loud, 1.0f, true);
    mixer.stop(1);
    mixer.stop(2);
    // The two voices add up to 1.8 and -1.8, which are cut to full scale.
    EXPECT_THAT(mix(mixer, 2), Pointwise(FloatNear(1e-6f), Samples{1.0f, -1.0f}));
}

TEST(SdlMixer, ALoopWrapsSeamlesslyAndAOneShotEndsAndIsForgotten) {
    const Samples ramp{0.1f, 0.2f, 0.3f};
    Mixer mixer;
    mixer.start(1, ramp, 1.0f, true);
    // Seven samples from a loop of three end just after its first, so the next pull has to begin
    // at 0.2.
    EXPECT_THAT(mix(mixer, 7),
                Pointwise(FloatNear(1e-6f), Samples{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    EXPECT_THAT(mix(mixer, 2), Pointwise(FloatNear(1e-6f), Samples{0.2f, 0.3f}));  // carries on where it was

    // The loop must be gone, or it would fill the silence expected after the one-shot and still be
    // counted.
    mixer.stop(1);
    mixer.start(2, ramp, 1.0f, false);
    EXPECT_THAT(mix(mixer, 5), Pointwise(FloatNear(1e-6f), Samples{0.1f, 0.2f, 0.3f, 0.0f, 0.0f}));
    EXPECT_FALSE(mixer.has_voice(2));
    EXPECT_EQ(mixer.voice_count(), 0u);
}

TEST(SdlMixer, OneShotsOverlapEachOtherAndTheMusicFromWhereEachStarted) {
    const Samples music{0.1f, 0.1f, 0.1f, 0.1f};
    const Samples click{0.25f, 0.25f};
    Mixer mixer;
    mixer.start(1, music, 1.0f, true);
    mixer.start(2, click, 1.0f, false);
    EXPECT_THAT(mix(mixer, 1), Pointwise(FloatNear(1e-6f), Samples{0.35f}));
    mixer.start(3, click, 1.0f, false);  // the same effect again before the first ends
    // Voice 2 is at its last sample while voice 3 is at its first: 0.1 + 0.25 + 0.25 = 0.6. Then
    // voice 3 ends alone over the music at 0.35, and the music is left with 0.1.
    EXPECT_THAT(mix(mixer, 3), Pointwise(FloatNear(1e-6f), Samples{0.6f, 0.35f, 0.1f}));
    EXPECT_EQ(mixer.voice_count(), 1u);
}

TEST(SdlMixer, APausedVoiceHoldsItsPlaceAndResumesThere) {
    const Samples ramp{0.1f, 0.2f, 0.3f, 0.4f};
    Mixer mixer;
    mixer.start(1, ramp, 1.0f, false);
    EXPECT_THAT(mix(mixer, 1), Pointwise(FloatNear(1e-6f), Samples{0.1f}));
    mixer.pause(1);
    EXPECT_THAT(mix(mixer, 2), Pointwise(FloatNear(1e-6f), Samples{0.0f, 0.0f}));
    EXPECT_TRUE(mixer.has_voice(1));  // paused, not ended
    mixer.resume(1);
    // Two silent samples went by during the pause, yet playback continues with the second sample,
    // not the fourth.
    EXPECT_THAT(mix(mixer, 2), Pointwise(FloatNear(1e-6f), Samples{0.2f, 0.3f}));

    // Ids that ended or never were are ignored; an empty sound starts nothing.
    mixer.pause(42);
    mixer.set_volume(42, 0.5f);
    // Looping is asked for on purpose: with no samples there is nothing to wrap round to.
    mixer.start(5, {}, 1.0f, true);
    EXPECT_FALSE(mixer.has_voice(5));
}

}  // namespace
}  // namespace gb

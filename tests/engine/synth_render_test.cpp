/*
 * Renders effects and songs to samples and measures them: pitch by counting sign changes, loudness
 * by peak and RMS level, length by sample count. Effects come from one_note, which builds a
 * description directly, and songs from a parsed text, so the song tests depend on the parser as
 * well. The loop tests check that a tail running past the end of a song is folded back onto its
 * start. Rendering must also be repeatable bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/audio/synth/effect.h"
#include "engine/audio/synth/pitch.h"
#include "engine/audio/synth/sound_parser.h"

namespace gb::synth {
namespace {

// Counts sign changes between neighbours in [begin, end), which has to lie inside the samples.
// Zero counts as positive, so silence gives no crossings.
int zero_crossings(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
    }
    return crossings;
}

EffectDesc one_note(Waveform wave, float pitch, std::optional<float> to, float length) {
    EffectVoice voice;
    voice.instrument.wave = wave;
    voice.instrument.volume = 0.5f;
    // A very short attack and full sustain keep the level flat while the note is held, so the
    // envelope does not disturb what is measured.
    voice.instrument.envelope = {0.001f, 0.0f, 1.0f, 0.01f};
    EffectNote note;
    note.pitch = pitch;
    note.to = to;
    note.length = length;
    voice.notes.push_back(note);
    return EffectDesc{1.0f, {voice}};
}

TEST(SynthPitch, NoteNames) {
    EXPECT_EQ(parse_pitch("C4"), 60.0f);
    EXPECT_EQ(parse_pitch("A4"), 69.0f);
    EXPECT_EQ(parse_pitch("F#3"), 54.0f);
    EXPECT_EQ(parse_pitch("Bb2"), 46.0f);
    EXPECT_EQ(parse_pitch("C0"), 12.0f);
    // These lack an octave, have characters left over, or start with something other than a
    // capital A to G. "C10" fails because an octave is a single digit.
    for (const char* bad : {"", "C", "H4", "c4", "C#", "C10", "C4x", "Cb", "-"}) {
        // The optional is tested for presence, not for its number.
        EXPECT_FALSE(parse_pitch(bad)) << bad;
    }
    // Twelve semitones double the frequency: 69 is 440 Hz, so 81 is 880 Hz.
    EXPECT_FLOAT_EQ(semitone_frequency(69.0f), 440.0f);
    EXPECT_FLOAT_EQ(semitone_frequency(81.0f), 880.0f);
}

TEST(SynthRender, NotesSoundAtTheirPitchAndSlideToTheirTarget) {
    // Noise is left out because it has no steady pitch to count.
    for (Waveform wave : {Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        const Pcm held = render_effect(one_note(wave, 69.0f, std::nullopt, 1.0f));
        // A4 crosses zero twice a cycle: 880 times a second.
        EXPECT_NEAR(zero_crossings(held.samples, 0, kSampleRate), 880, 4) << static_cast<int>(wave);
    }
    const Pcm slide = render_effect(one_note(Waveform::Square, 69.0f, 81.0f, 1.0f));
    // A tenth of a second at about 455 Hz, the mean near the start of the slide, has 455 * 2 / 10
    // = 91 crossings. Near the end about 855 Hz gives 171.
    const int first_tenth = zero_crossings(slide.samples, 0, kSampleRate / 10);
    const int last_tenth = zero_crossings(slide.samples, kSampleRate * 9 / 10, kSampleRate);
    EXPECT_NEAR(first_tenth, 91, 4);  // just above 440 Hz
    EXPECT_NEAR(last_tenth, 171, 4);  // just below 880 Hz
}

TEST(SynthRender, EffectLastsUntilItsLastReleaseEnds) {
    EffectDesc effect = one_note(Waveform::Triangle, 60.0f, std::nullopt, 0.1f);
    effect.voices[0].delay = 0.05f;
    effect.voices[0].instrument.envelope.release = 0.2f;
    const Pcm pcm = render_effect(effect);
    EXPECT_FALSE(pcm.loops);
    // Delay, length and release add up: 0.05 + 0.1 + 0.2 = 0.35 seconds.
    EXPECT_NEAR(pcm.seconds(), 0.35f, 0.001f);
    // The first 0.04 s lie inside the delay of 0.05 s, so they must be exactly zero and not merely
    // quiet.
    EXPECT_EQ(peak_level({pcm.samples.data(), static_cast<std::size_t>(0.04f * kSampleRate)}), 0.0f);
    EXPECT_GT(rms_level(pcm.samples), 0.05f);
}

TEST(SynthRender, OverloadedMixStaysBelowFullScale) {
    EffectDesc effect;
    effect.gain = 4.0f;
    for (Waveform wave : {Waveform::Square, Waveform::Saw, Waveform::Noise, Waveform::Triangle}) {
        EffectDesc voice = one_note(wave, 48.0f, std::nullopt, 0.2f);
        // Four voices at full volume under a gain of 4 would add up far beyond 1.0 if nothing
        // limited the mix.
        voice.voices[0].instrument.volume = 1.0f;
        effect.voices.push_back(voice.voices[0]);
    }
    const Pcm pcm = render_effect(effect);
    EXPECT_LT(peak_level(pcm.samples), 1.0f);
    // The lower bound rules out a mix that stays below 1.0 only because it was turned down too
    // far.
    EXPECT_GT(peak_level(pcm.samples), 0.9f);
}

// One channel whose last note rings on past the end of the loop.
constexpr const char* kTailSong = R"({
  "tempo": 120, "steps_per_beat": 4,
  "channels": {
    "pad": {"wave": "triangle", "volume": 0.5, "release": 0.4},
    "hat": {"wave": "noise", "volume": 0.2, "decay": 0.03, "sustain": 0}
  },
  "patterns": {"p": {"pad": "- - - - C4 . - - - - - - - - - E4", "hat": "- - C7 -"}},
  "order": ["p", "p"]
})";

// Parses kTailSong afresh for each caller. If that fails, the test is marked as failed but goes on
// with an empty song, so nothing here dereferences an empty optional.
SongDesc tail_song() {
    Diagnostics diagnostics;
    const std::optional<SongDesc> song = parse_song(kTailSong, diagnostics);
    EXPECT_TRUE(diagnostics.errors.empty()) << diagnostics.errors.front();
    return song.value_or(SongDesc{});
}

TEST(SynthLoop, TailCrossingTheEndIsHeardAtTheStart) {
    const Pcm loop = render_song(tail_song());
    ASSERT_TRUE(loop.loops);
    // 32 steps of an eighth of a second.
    ASSERT_EQ(loop.samples.size(), static_cast<std::size_t>(4 * kSampleRate));
    // Nothing starts before the hat on step 2, yet the last note's release sounds there.
    const std::span<const float> before_first_note(loop.samples.data(), kSampleRate / 8);
    // The first 0.05 s fall within the 0.4 s release of the E4 on the last step. Without wrapping,
    // this stretch would be silent.
    EXPECT_GT(rms_level(before_first_note.first(kSampleRate / 20)), 0.05f);
    // The last and first samples become neighbours when the loop repeats, and a jump between them
    // would be heard as a click.
    EXPECT_LT(std::fabs(loop.samples.back() - loop.samples.front()), 0.05f);
}

TEST(SynthLoop, LoopPlayedOverAndOverIsTheTunePerformedWithoutEnd) {
    const SongDesc song = tail_song();
    const Pcm loop = render_song(song);
    const int64_t length = song_loop_samples(song);
    // Two plays rendered in a row without wrapping: the second one begins with the real tail of
    // the first, which is what the wrapped loop has to imitate.
    const std::vector<float> twice = render_notes(song_notes(song, 2), 2 * length, Wrap::No, song.gain);
    float largest_difference = 0.0f;
    // Only the second play is compared, from sample length onwards. The first has no tail before
    // it and would differ at its start.
    for (int64_t i = 0; i < length; ++i) {
        const float difference = std::fabs(twice[static_cast<std::size_t>(length + i)] -
                                           loop.samples[static_cast<std::size_t>(i)]);
        largest_difference = std::max(largest_difference, difference);
    }
    EXPECT_LT(largest_difference, 1e-5f);
}

TEST(SynthRender, SameDescriptionRendersTheSameBytes) {
    const SongDesc song = tail_song();
    const Pcm first = render_song(song);
    const Pcm second = render_song(song);
    ASSERT_EQ(first.samples.size(), second.samples.size());
    // Comparing bytes is stricter than comparing floats, since 0.0 and -0.0 would already count as
    // different.
    EXPECT_EQ(std::memcmp(first.samples.data(), second.samples.data(), first.samples.size() * sizeof(float)),
              0);
    // Noise must start from the same state on each render, so nothing may carry over from the call
    // before.
    const EffectDesc noise = one_note(Waveform::Noise, 90.0f, 70.0f, 0.3f);
    EXPECT_EQ(render_effect(noise).samples, render_effect(noise).samples);
}

}  // namespace
}  // namespace gb::synth

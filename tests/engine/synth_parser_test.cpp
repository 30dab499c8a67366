/*
 * Checks how effect and song texts in JSON become descriptions, without rendering any sound. Both
 * parsers return an empty optional on failure and write their messages, each with the path of the
 * field, into a Diagnostics that the caller supplies. Errors reject the text, while warnings leave
 * the result usable. The last test follows a parsed song one stage further, through song_notes, to
 * see its steps turn into timed notes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/synth/sound_parser.h"

namespace gb::synth {
namespace {

// A text that must be rejected, with a fragment to look for in the errors it causes.
struct BadInput {
    const char* text;
    const char* problem;  // a part of the error message
};

// Puts all messages into one string, one to a line, so that a fragment can be searched for in any
// of them and the whole list printed on failure.
std::string joined(const std::vector<std::string>& messages) {
    std::string all;
    for (const std::string& message : messages)
        all += message + "\n";
    return all;
}

TEST(SynthParser, MalformedEffectsAreRejectedWithTheirPlaceAndProblem) {
    // The cases go from the outside in: broken JSON, a wrong type at the top, then fields of a
    // voice and of a note. In the last one each value is valid alone, but a delay of 8 s and a
    // note of 5 s make 13 s, over the limit of 10.
    const BadInput cases[] = {
        {"", "not valid JSON"},
        {"{\"voices\": [", "not valid JSON"},
        {"[1, 2]", "the file: expected an object"},
        {"{}", "voices: expected a list"},
        {R"({"voices": []})", "voices: expected a list"},
        {R"({"voices": [7]})", "voices[0]: expected an object"},
        {R"({"voices": [{"notes": [{"pitch": "C5", "length": 0.1}]}]})", "voices[0].wave: missing"},
        {R"({"voices": [{"wave": "sine", "notes": [{"pitch": "C5", "length": 0.1}]}]})",
         "unknown waveform \"sine\""},
        {R"({"voices": [{"wave": 3, "notes": [{"pitch": "C5", "length": 0.1}]}]})",
         "voices[0].wave: expected a text"},
        {R"({"voices": [{"wave": "saw"}]})", "voices[0].notes: expected a list"},
        {R"({"voices": [{"wave": "saw", "notes": [{"pitch": "H5", "length": 0.1}]}]})",
         "\"H5\" is not a note"},
        {R"({"voices": [{"wave": "saw", "notes": [{"length": 0.1}]}]})", "notes[0].pitch: missing"},
        {R"({"voices": [{"wave": "saw", "notes": [{"pitch": "C5"}]}]})", "notes[0].length: missing"},
        {R"({"voices": [{"wave": "saw", "notes": [{"pitch": "C5", "length": -1}]}]})",
         "length: expected a number"},
        {R"({"voices": [{"wave": "saw", "notes": [{"pitch": "C5", "length": "long"}]}]})", "got \"long\""},
        {R"({"voices": [{"wave": "saw", "volume": 1e300, "notes": [{"pitch": "C5", "length": 0.1}]}]})",
         "voices[0].volume: expected a number from 0 to 1"},
        {R"({"voices": [{"wave": "saw", "notes": [{"pitch": "C5", "to": "X", "length": 0.1}]}]})",
         "to: \"X\""},
        {R"({"voices": [{"wave": "saw", "notes": [{"pitch": "C5", "arp": "4z", "length": 0.1}]}]})",
         "arp: \"4z\""},
        {R"({"voices": [{"wave": "saw", "delay": 8, "notes": [{"pitch": "C5", "length": 5}]}]})",
         "longer than the 10 s"},
    };
    for (const BadInput& bad : cases) {
        // Each case gets a new Diagnostics, since messages left from an earlier one could satisfy
        // the search below.
        Diagnostics diagnostics;
        EXPECT_FALSE(parse_effect(bad.text, diagnostics)) << bad.text;
        // One bad text may cause several errors, so the fragment may stand in any of them, not
        // only the first.
        EXPECT_NE(joined(diagnostics.errors).find(bad.problem), std::string::npos)
            << bad.text << "\n gave: " << joined(diagnostics.errors);
    }
}

// This opening half of a song is not valid JSON alone: the user has to append the patterns, the
// order and the closing brace. Bass comes first and hat second, which are channels 0 and 1 in the
// test below.
constexpr const char* kSongHead =
    R"({"tempo": 120, "channels": {"bass": {"wave": "triangle"}, "hat": {"wave": "noise"}},)";

TEST(SynthParser, MalformedSongsAreRejectedWithTheirPlaceAndProblem) {
    // Later cases break a rule between fields. A channel with 2 steps cannot fill a pattern of 3,
    // because 3 is not a multiple of 2. In the last case a step lasts 60 / 30 = 2 seconds, so 180
    // s is 90 steps, and three plays of a pattern with more than 30 steps exceed it.
    const BadInput cases[] = {
        {R"({"channels": {}, "patterns": {}, "order": []})", "tempo: missing"},
        {R"({"tempo": 0})", "tempo: expected a number from 30 to 300"},
        {R"({"tempo": 120, "steps_per_beat": 2.5, "channels": {"a": {"wave": "saw"}}, "patterns": {"p": {"a": "C4"}}, "order": ["p"]})",
         "steps_per_beat: expected a whole number"},
        {R"({"tempo": 120, "patterns": {"p": {}}, "order": ["p"]})", "channels: expected an object"},
        {R"({"tempo": 120, "channels": {"a": {"wave": "saw"}}, "order": ["p"]})",
         "patterns: expected an object"},
        {R"({"tempo": 120, "channels": {"a": {"wave": "saw"}}, "patterns": {"p": {"a": "C4"}}})",
         "order: expected a list"},
        {R"({"tempo": 120, "channels": {"a": {"wave": "saw"}}, "patterns": {"p": {"a": "C4"}}, "order": ["q"]})",
         "order[0]: \"q\" is not a pattern name"},
        {R"({"tempo": 120, "channels": {"a": {"wave": "saw"}}, "patterns": {"p": {"b": "C4"}}, "order": ["p"]})",
         "patterns.p.b: no channel of that name"},
        {R"({"tempo": 120, "channels": {"a": {"wave": "saw"}}, "patterns": {"p": {"a": "C4 . x"}}, "order": ["p"]})",
         "patterns.p.a: bad step \"x\""},
        {R"({"tempo": 120, "channels": {"a": {"wave": "saw"}}, "patterns": {"p": {"a": 12}}, "order": ["p"]})",
         "patterns.p.a: expected a step string"},
        {R"({"tempo": 120, "channels": {"a": {"wave": "saw"}}, "patterns": {"p": {"a": ["C4", 5]}}, "order": ["p"]})",
         "got 5"},
        {R"({"tempo": 120, "channels": {"a": {"wave": "saw"}}, "patterns": {"p": {"a": ""}}, "order": ["p"]})",
         "patterns.p: has no steps"},
        {R"({"tempo": 120, "channels": {"a": {"wave": "saw"}, "b": {"wave": "saw"}}, "patterns": {"p": {"a": "C4 . .", "b": "C4 ."}}, "order": ["p"]})",
         "patterns.p.b: 2 steps do not fill the pattern's 3 evenly"},
        {R"({"tempo": 30, "steps_per_beat": 1, "channels": {"a": {"wave": "saw"}}, "patterns": {"p": {"a": "C4 . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ."}}, "order": ["p", "p", "p"]})",
         "the loop lasts longer than the 180 s"},
    };
    for (const BadInput& bad : cases) {
        Diagnostics diagnostics;
        EXPECT_FALSE(parse_song(bad.text, diagnostics)) << bad.text;
        EXPECT_NE(joined(diagnostics.errors).find(bad.problem), std::string::npos)
            << bad.text << "\n gave: " << joined(diagnostics.errors);
    }
}

TEST(SynthParser, UnknownFieldsWarnButTheSoundStillLoads) {
    Diagnostics diagnostics;
    // Three names are misspelt, at the top, in a voice and in a note, so that unknown fields are
    // looked for at each depth. "comment" is an accepted field and must cause no warning.
    const auto effect = parse_effect(
        R"({"comment": "ok", "voises": 1, "voices": [{"wave": "square", "dutty": 0.3, "notes": [{"pitch": "C5", "length": 0.1, "lenght": 2}]}]})",
        diagnostics);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(diagnostics.errors.empty());
    // The matcher wants exactly these three messages, so one extra warning fails it too, but their
    // order is left open.
    EXPECT_THAT(diagnostics.warnings,
                ::testing::UnorderedElementsAre("voises: unknown field ignored",
                                                "voices[0].dutty: unknown field ignored",
                                                "voices[0].notes[0].lenght: unknown field ignored"));
    // The value 0.3 stood under the misspelt name, so duty keeps its default.
    EXPECT_EQ(effect->voices[0].instrument.duty, 0.5f);
}

TEST(SynthParser, SongStepsHoldRestRepeatAndArpeggiate) {
    Diagnostics diagnostics;
    // A channel may be one string or a list of strings read one after another. The bass has 3
    // steps and then 5, as '|' is only a divider and takes no step. The hat has 2 steps, which are
    // repeated four times to fill the pattern's 8.
    const auto song = parse_song(std::string(kSongHead) + R"(
        "patterns": {"p": {"bass": ["C4:47 . | -", "Bb2 . . . ."], "hat": "C8 -"}}, "order": ["p", "p"]})",
                                 diagnostics);
    ASSERT_TRUE(song) << joined(diagnostics.errors);
    ASSERT_EQ(song->patterns.size(), 1u);
    const Pattern& pattern = song->patterns[0];
    EXPECT_EQ(pattern.steps, 8);
    const auto& hat = pattern.channels[1];
    ASSERT_EQ(hat.size(), 8u);
    // Steps 6 and 7 belong to the fourth repeat of "C8 -".
    EXPECT_EQ(hat[6].kind, Step::Kind::Note);
    EXPECT_EQ(hat[7].kind, Step::Kind::Rest);
    const auto& bass = pattern.channels[0];
    ASSERT_EQ(bass.size(), 8u);
    EXPECT_EQ(bass[0].kind, Step::Kind::Note);
    EXPECT_EQ(bass[0].pitch, 60.0f);
    // The digits 4 and 7 after the colon give three offsets, so the note itself is counted too;
    // the last offset is 7 semitones.
    EXPECT_EQ(bass[0].arpeggio.count, 3);
    EXPECT_EQ(bass[0].arpeggio.offsets[2], 7);
    EXPECT_EQ(bass[1].kind, Step::Kind::Hold);
    EXPECT_EQ(bass[2].kind, Step::Kind::Rest);
    EXPECT_EQ(bass[3].pitch, 46.0f);
    // The order holds indices into patterns: "p" is played twice but stored once.
    EXPECT_EQ(song->order, (std::vector<int>{0, 0}));

    // Per pattern, bass: C4 for two steps, Bb2 for five; hat: four hits of one step.
    const std::vector<NoteEvent> notes = song_notes(*song, 1);
    // Six notes in each play of the pattern, two from the bass and four from the hat, times two
    // plays.
    ASSERT_EQ(notes.size(), 12u);
    const double step = kSampleRate / 8.0;  // a sixteenth at 120 beats a minute
    // The '.' after C4 holds it for a second step, so its gate is two steps long.
    EXPECT_EQ(notes[0].gate, std::llround(2 * step));
    EXPECT_EQ(notes[1].start, std::llround(3 * step));
    // The gate is the difference of two rounded positions, not a rounded length, so a note ends on
    // the very sample where the next step begins. With a step of 5512.5 samples this gives 44100 -
    // 16538 = 27562, while rounding five steps at once would give 27563.
    EXPECT_EQ(notes[1].gate, std::llround(8 * step) - std::llround(3 * step));
    // The third event is the bass C4 of the second play, at step 8. Events are thus listed channel
    // by channel and not by time, or hat notes would stand before it.
    EXPECT_EQ(notes[2].start, std::llround(8 * step));
}

}  // namespace
}  // namespace gb::synth

#pragma once
// Note names as sound descriptions write them: "C4", "F#3", "Bb2" (A4 = 440 Hz).
#include <optional>
#include <string_view>

namespace gb::synth {

// The semitone number of a note name (C4 = 60); nothing for a name that is not a note.
std::optional<float> parse_pitch(std::string_view name);
float semitone_frequency(float semitone);

}  // namespace gb::synth

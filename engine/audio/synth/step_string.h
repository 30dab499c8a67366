#pragma once
// One channel's steps in a pattern, written as space-separated tokens:
//   C5      a note starts (any note name: "F#3", "Bb2")
//   C5:47   a note with an arpeggio, each hex digit a semitone above it
//   .       the current note is held through this step
//   -       silence from this step on
//   |       a bar line for the reader; not a step
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/song.h"

namespace gb::synth {

// Appends the steps of `text`; on a bad token returns a message naming it.
std::optional<std::string> parse_steps(std::string_view text, std::vector<Step>& steps);

}  // namespace gb::synth

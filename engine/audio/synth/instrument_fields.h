#pragma once
// The instrument fields shared by effect voices and song channels.
#include <optional>
#include <string_view>

#include "engine/audio/synth/field_reader.h"
#include "engine/audio/synth/instrument.h"

namespace gb::synth {

Instrument read_instrument(FieldReader& fields);
// "47" -> offsets 0, 4, 7: each hex digit a semitone above the note; nothing when malformed.
std::optional<Arpeggio> parse_arpeggio(std::string_view digits);

}  // namespace gb::synth

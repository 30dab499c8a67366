#pragma once
// Sound descriptions from their JSON text. Every problem is reported in the diagnostics
// with the place it was found; nothing is returned when any of them is an error.
#include <optional>
#include <string_view>

#include "engine/audio/synth/diagnostics.h"
#include "engine/audio/synth/effect.h"
#include "engine/audio/synth/song.h"

namespace gb::synth {

std::optional<EffectDesc> parse_effect(std::string_view json_text, Diagnostics& diagnostics);
std::optional<SongDesc> parse_song(std::string_view json_text, Diagnostics& diagnostics);

}  // namespace gb::synth

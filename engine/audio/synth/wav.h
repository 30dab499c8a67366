#pragma once
// A rendered sound as the bytes of a 16-bit mono WAV file, for listening outside the game.
#include <string>

#include "engine/audio/synth/pcm.h"

namespace gb::synth {

std::string encode_wav(const Pcm& pcm);

}  // namespace gb::synth

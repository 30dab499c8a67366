#include "engine/audio/audio_system.h"

namespace gb {

void AudioSystem::advance(float /*unscaled_dt*/) {}

}  // namespace gb

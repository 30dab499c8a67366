#pragma once
// The audio model: sources with clips, volumes and one-shots, played by a back end.
#include "engine/audio/audio_backend.h"

namespace gb {

class AudioSystem {
public:
    // Nothing is played without a back end; sources keep their state all the same.
    void set_backend(AudioBackend* backend) { backend_ = backend; }
    AudioBackend* backend() const { return backend_; }
    void advance(float /*unscaled_dt*/) {}

private:
    AudioBackend* backend_ = nullptr;
};

}  // namespace gb

#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/engine.h"

namespace gb {
namespace {

AudioBackend* backend_of(const AudioSource& source) {
    return source.engine().audio().backend();
}

}  // namespace

void AudioSource::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (auto* backend = backend_of(*this)) backend->set_volume(*this, volume_);
}

void AudioSource::play() {
    playing_ = true;
    paused_ = false;
    if (auto* backend = backend_of(*this)) backend->play(*this);
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (auto* backend = backend_of(*this)) backend->pause(*this);
}

void AudioSource::unpause() {
    if (!paused_) return;
    paused_ = false;
    if (auto* backend = backend_of(*this)) backend->unpause(*this);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    if (auto* backend = backend_of(*this)) backend->stop(*this);
}

void AudioSource::play_one_shot(std::string_view clip, float volume_scale) {
    if (auto* backend = backend_of(*this)) backend->play_one_shot(*this, clip, volume_ * volume_scale);
}

// A source whose object goes inactive falls silent, as a player would expect.
void AudioSource::OnDisable() {
    stop();
}

}  // namespace gb

/*
 * Turns calls on one source into operations on the AudioSystem, which owns the voices. The source
 * keeps its settings, a paused flag and the id of its clip's voice. That id may outlive the voice,
 * which is harmless because the system ignores ids it no longer holds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace gb {
namespace {

// NaN and out-of-range values land inside 0..1.
float unit(float value) {
    // NaN fails the comparison and so becomes 0.
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace

void AudioSource::set_clip(std::string clip) {
    if (clip == clip_) return;
    // Before the first play the id is 0, which start never hands out, so nothing is stopped.
    engine().audio().stop(clip_voice_);
    clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
    volume_ = unit(volume);
    engine().audio().refresh_volumes(*this);
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    engine().audio().refresh_volumes(*this);
}

bool AudioSource::can_play(std::string_view clip) const {
    if (!is_active_and_enabled()) {
        log::warning("audio source " + object().name() + " is disabled and cannot play");
        return false;
    }
    if (clip.empty()) {
        log::warning("audio source " + object().name() + " has no clip to play");
        return false;
    }
    return true;
}

void AudioSource::play() {
    if (!can_play(clip_)) return;
    AudioSystem& audio = engine().audio();
    // The old voice is stopped before the resume, so a paused clip does not sound again before its
    // replacement starts.
    audio.stop(clip_voice_);
    audio.resume_all(*this);
    paused_ = false;
    clip_voice_ = audio.start(*this, clip_, 1.0f, loop_, false);
}

void AudioSource::pause() {
    // With no voices the flag stays false, as there would be nothing to resume.
    if (paused_ || !engine().audio().has_voices(*this)) return;
    paused_ = true;
    engine().audio().pause_all(*this);
}

void AudioSource::resume() {
    if (!paused_) return;
    paused_ = false;
    engine().audio().resume_all(*this);
}

void AudioSource::stop() {
    paused_ = false;
    engine().audio().stop_all(*this);
}

bool AudioSource::is_playing() const {
    return !paused_ && engine().audio().is_sounding(clip_voice_);
}

void AudioSource::play_one_shot(std::string_view clip, float volume_scale) {
    if (!can_play(clip)) return;
    engine().audio().start(*this, clip, unit(volume_scale), false, true);
}

}  // namespace gb

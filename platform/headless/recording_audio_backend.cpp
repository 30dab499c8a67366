/*
 * Logs each voice call as a stamped copy of what is known about the voice. Calls after the start
 * carry only an id, so their clip and source come from voices_, which holds voices started and not
 * yet stopped. The log answers what happened; voices_ answers what sounds now.
 */
#include "platform/headless/recording_audio_backend.h"

#include <algorithm>

#include "engine/engine.h"

namespace gb::headless {

RecordingAudioBackend::RecordingAudioBackend(Engine& engine) : engine_(engine) {
    engine_.audio().set_backend(this);
}

RecordingAudioBackend::~RecordingAudioBackend() {
    // Detaches only while still installed, so a back end set later stays in place.
    if (engine_.audio().backend() == this) engine_.audio().set_backend(nullptr);
}

void RecordingAudioBackend::start_voice(const VoiceStart& start) {
    // Filled before recording, because record copies the entry from voices_. Starting an id again
    // overwrites its earlier entry.
    AudioRecord& voice = voices_[start.voice];
    voice.voice = start.voice;
    voice.source = std::string(start.source);
    voice.clip = std::string(start.clip);
    voice.volume = start.volume;
    voice.loop = start.loop;
    record(start.one_shot ? AudioOp::OneShot : AudioOp::Play, start.voice);
}

void RecordingAudioBackend::stop_voice(VoiceId voice) {
    // Recorded before the erase; the other way round the entry would have an empty clip, and
    // counting stops by clip would miss it.
    record(AudioOp::Stop, voice);
    voices_.erase(voice);
}

void RecordingAudioBackend::pause_voice(VoiceId voice) {
    record(AudioOp::Pause, voice);
}

void RecordingAudioBackend::resume_voice(VoiceId voice) {
    record(AudioOp::Resume, voice);
}

void RecordingAudioBackend::set_voice_volume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
    record(AudioOp::Volume, voice);
}

void RecordingAudioBackend::record(AudioOp op, VoiceId voice) {
    auto it = voices_.find(voice);
    AudioRecord entry = it != voices_.end() ? it->second : AudioRecord{};
    entry.op = op;
    entry.voice = voice;
    entry.time = engine_.clock().unscaled_time();
    entry.frame = engine_.clock().frame();
    records_.push_back(std::move(entry));
}

int RecordingAudioBackend::count(AudioOp op, std::string_view clip) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const AudioRecord& r) {
        return r.op == op && r.clip == clip;
    }));
}

const AudioRecord* RecordingAudioBackend::last(AudioOp op) const {
    auto it =
        std::find_if(records_.rbegin(), records_.rend(), [&](const AudioRecord& r) { return r.op == op; });
    return it == records_.rend() ? nullptr : &*it;
}

bool RecordingAudioBackend::is_sounding(std::string_view clip) const {
    // Relies on -1 meaning none: a voice at volume 0 still counts as sounding.
    return volume_of(clip) >= 0.0f;
}

float RecordingAudioBackend::volume_of(std::string_view clip) const {
    // Goes from the highest id down, so of two voices with the same clip the higher id answers.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it) {
        if (it->second.clip == clip) return it->second.volume;
    }
    return -1.0f;
}

}  // namespace gb::headless

/*
 * Notes one-shot voices in a short list and a per-clip tally, then hands the request to the
 * device; the other calls pass straight through, and without a device the notes are still kept.
 */
#include "app/automation/sound_log.h"

namespace gb::app {

void SoundLog::start_voice(const VoiceStart& start) {
    // Effects are the one-shots; music and loops are voices of their sources' clips.
    if (start.one_shot) {
        recent_.emplace_back(start.clip);
        // Trimmed after the append, so a 21st effect drops the oldest and 20 remain; its count in
        // counts_ stays.
        if (recent_.size() > kRecent) recent_.pop_front();
        auto it = counts_.find(start.clip);
        if (it == counts_.end()) it = counts_.emplace(std::string(start.clip), 0).first;
        ++it->second;
    }
    if (device_) device_->start_voice(start);
}

void SoundLog::stop_voice(VoiceId voice) {
    if (device_) device_->stop_voice(voice);
}
void SoundLog::pause_voice(VoiceId voice) {
    if (device_) device_->pause_voice(voice);
}
void SoundLog::resume_voice(VoiceId voice) {
    if (device_) device_->resume_voice(voice);
}
void SoundLog::set_voice_volume(VoiceId voice, float volume) {
    if (device_) device_->set_voice_volume(voice, volume);
}

int SoundLog::count(std::string_view clip) const {
    const auto it = counts_.find(clip);
    return it == counts_.end() ? 0 : it->second;
}

}  // namespace gb::app

#include "platform/headless/recording_audio_backend.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace gb::headless {

void RecordingAudioBackend::record(AudioOperation::Kind kind, const AudioSource& source,
                                   std::string_view clip, float volume) {
    operations_.push_back({kind, source.object().name(), std::string(clip), volume, clock_.unscaled_time()});
}

void RecordingAudioBackend::play(const AudioSource& s) {
    record(AudioOperation::Kind::Play, s, s.clip(), s.volume());
}
void RecordingAudioBackend::pause(const AudioSource& s) {
    record(AudioOperation::Kind::Pause, s, s.clip(), s.volume());
}
void RecordingAudioBackend::unpause(const AudioSource& s) {
    record(AudioOperation::Kind::Unpause, s, s.clip(), s.volume());
}
void RecordingAudioBackend::stop(const AudioSource& s) {
    record(AudioOperation::Kind::Stop, s, s.clip(), s.volume());
}
void RecordingAudioBackend::set_volume(const AudioSource& s, float volume) {
    record(AudioOperation::Kind::Volume, s, s.clip(), volume);
}
void RecordingAudioBackend::play_one_shot(const AudioSource& s, std::string_view clip, float volume) {
    record(AudioOperation::Kind::OneShot, s, clip, volume);
}

int RecordingAudioBackend::one_shot_count(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(operations_.begin(), operations_.end(), [&](const AudioOperation& op) {
            return op.kind == AudioOperation::Kind::OneShot && op.clip == clip;
        }));
}

std::string RecordingAudioBackend::last_one_shot() const {
    for (auto it = operations_.rbegin(); it != operations_.rend(); ++it) {
        if (it->kind == AudioOperation::Kind::OneShot) return it->clip;
    }
    return {};
}

}  // namespace gb::headless

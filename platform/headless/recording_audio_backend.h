#pragma once
// The headless sound back end: plays nothing and writes down every voice operation
// with the engine's time, so tests can ask what was heard. It attaches itself to the
// engine's audio on construction and detaches on destruction, so declare it after
// the engine it listens to.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace gb {
class Engine;
}

namespace gb::headless {

enum class AudioOp { Play, OneShot, Stop, Pause, Resume, Volume };

struct AudioRecord {
    AudioOp op = AudioOp::Play;
    VoiceId voice = 0;
    std::string source;
    std::string clip;
    float volume = 1.0f;  // the voice's volume after the operation
    bool loop = false;
    double time = 0.0;  // unscaled engine seconds
    int64_t frame = 0;
};

class RecordingAudioBackend : public AudioBackend {
public:
    explicit RecordingAudioBackend(Engine& engine);
    ~RecordingAudioBackend() override;
    RecordingAudioBackend(const RecordingAudioBackend&) = delete;
    RecordingAudioBackend& operator=(const RecordingAudioBackend&) = delete;

    void start_voice(const VoiceStart& start) override;
    void stop_voice(VoiceId voice) override;
    void pause_voice(VoiceId voice) override;
    void resume_voice(VoiceId voice) override;
    void set_voice_volume(VoiceId voice, float volume) override;

    const std::vector<AudioRecord>& records() const { return records_; }
    // Forgets the records; the voices sounding now stay known.
    void clear() { records_.clear(); }
    int count(AudioOp op, std::string_view clip) const;
    int one_shots(std::string_view clip) const { return count(AudioOp::OneShot, clip); }
    // Null when there is none.
    const AudioRecord* last(AudioOp op) const;
    const AudioRecord* last_one_shot() const { return last(AudioOp::OneShot); }
    // A voice of the clip is started and not stopped (paused voices count).
    bool is_sounding(std::string_view clip) const;
    // The volume of the clip's most recent sounding voice; -1 when none sounds.
    float volume_of(std::string_view clip) const;

private:
    void record(AudioOp op, VoiceId voice);

    Engine& engine_;
    std::vector<AudioRecord> records_;
    std::map<VoiceId, AudioRecord> voices_;  // sounding voices as last recorded
};

}  // namespace gb::headless

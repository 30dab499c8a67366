#pragma once
// The headless audio back end: plays nothing and records every operation with the
// engine time, so tests and automation can ask what was heard and when.
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/clock.h"

namespace gb::headless {

struct AudioOperation {
    enum class Kind { Play, Pause, Unpause, Stop, Volume, OneShot };
    Kind kind;
    std::string source;  // the name of the source's object
    std::string clip;
    float volume;
    double time;  // unscaled seconds
};

class RecordingAudioBackend : public AudioBackend {
public:
    explicit RecordingAudioBackend(const Clock& clock) : clock_(clock) {}

    void play(const AudioSource& source) override;
    void pause(const AudioSource& source) override;
    void unpause(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void set_volume(const AudioSource& source, float volume) override;
    void play_one_shot(const AudioSource& source, std::string_view clip, float volume) override;

    const std::vector<AudioOperation>& operations() const { return operations_; }
    int one_shot_count(std::string_view clip) const;
    // The clip of the latest one-shot; empty when none was played.
    std::string last_one_shot() const;

private:
    void record(AudioOperation::Kind kind, const AudioSource& source, std::string_view clip, float volume);

    const Clock& clock_;
    std::vector<AudioOperation> operations_;
};

}  // namespace gb::headless

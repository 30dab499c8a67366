#pragma once
// Remembers the sound effects the game plays (the latest few and how often each was
// played) and passes every request on to the device, if there is one. It sits between
// the engine and the front end's audio, so queries work with and without a window.
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"

namespace gb::app {

class SoundLog : public AudioBackend {
public:
    static constexpr size_t kRecent = 20;

    explicit SoundLog(AudioBackend* device = nullptr) : device_(device) {}
    void set_device(AudioBackend* device) { device_ = device; }

    void start_voice(const VoiceStart& start) override;
    void stop_voice(VoiceId voice) override;
    void pause_voice(VoiceId voice) override;
    void resume_voice(VoiceId voice) override;
    void set_voice_volume(VoiceId voice, float volume) override;

    // The latest effects, oldest first; at most kRecent.
    const std::deque<std::string>& recent() const { return recent_; }
    // Empty when none was played.
    std::string last() const { return recent_.empty() ? std::string() : recent_.back(); }
    int count(std::string_view clip) const;

private:
    AudioBackend* device_;
    std::deque<std::string> recent_;
    std::map<std::string, int, std::less<>> counts_;
};

}  // namespace gb::app

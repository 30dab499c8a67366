#pragma once
// Our own small mixer: voices of mono float samples, each at its own volume, looping or
// playing once, paused and resumed, summed into the output buffer the sound device asks
// for. It knows nothing of the device, so it runs the same on a real one and in tests.
// Not thread-safe by itself: the device wrapper locks around every call.
#include <cstdint>
#include <span>
#include <vector>

namespace gb::sdl {

using MixVoiceId = uint64_t;

class Mixer {
public:
    // The samples must outlive the voice. A voice that already plays under the id is replaced;
    // an empty sound is not started.
    void start(MixVoiceId id, std::span<const float> samples, float volume, bool loop);
    // Unknown ids are ignored: a voice that ended by itself is simply gone.
    void stop(MixVoiceId id);
    void pause(MixVoiceId id);
    void resume(MixVoiceId id);
    void set_volume(MixVoiceId id, float volume);
    void stop_all() { voices_.clear(); }

    // Playing or paused, and not at its end.
    bool has_voice(MixVoiceId id) const;
    size_t voice_count() const { return voices_.size(); }

    // Overwrites `out` with the sum of every unpaused voice, held within -1..1; voices that
    // play once are dropped when they reach their end.
    void mix(std::span<float> out);

private:
    struct Voice {
        MixVoiceId id = 0;
        std::span<const float> samples;
        size_t position = 0;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
    };
    Voice* find(MixVoiceId id);
    static void add_voice(Voice& voice, std::span<float> out);

    std::vector<Voice> voices_;
};

}  // namespace gb::sdl

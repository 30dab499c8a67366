#pragma once
// Game time in whole microseconds, so that every run of a seed sees the same numbers.
#include <cstdint>

namespace gb {

constexpr int64_t kFrameMicros = 20000;  // every frame of the game is 0.02 s
constexpr float kFixedStep = 0.02f;

class Clock {
public:
    // Advances one frame of unscaled time, and that frame times the time scale of scaled time.
    void advance_frame() {
        ++frame_;
        unscaled_us_ += kFrameMicros;
        scaled_delta_us_ = static_cast<int64_t>(static_cast<double>(kFrameMicros) * time_scale_ + 0.5);
        scaled_us_ += scaled_delta_us_;
    }

    int64_t frame() const { return frame_; }
    int64_t scaled_micros() const { return scaled_us_; }
    int64_t unscaled_micros() const { return unscaled_us_; }
    int64_t scaled_delta_micros() const { return scaled_delta_us_; }

    double time() const { return static_cast<double>(scaled_us_) * 1e-6; }
    double unscaled_time() const { return static_cast<double>(unscaled_us_) * 1e-6; }
    float delta_time() const { return static_cast<float>(scaled_delta_us_) * 1e-6f; }
    float unscaled_delta_time() const { return static_cast<float>(kFrameMicros) * 1e-6f; }

    float time_scale() const { return static_cast<float>(time_scale_); }
    void set_time_scale(float scale) { time_scale_ = scale < 0.0f ? 0.0 : scale; }

private:
    int64_t frame_ = 0;
    int64_t unscaled_us_ = 0;
    int64_t scaled_us_ = 0;
    int64_t scaled_delta_us_ = 0;
    double time_scale_ = 1.0;
};

inline int64_t seconds_to_micros(double seconds) {
    return static_cast<int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
}

}  // namespace gb

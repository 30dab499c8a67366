#pragma once
// A sprite animation: a list of sprite names shown for frame_time seconds each,
// played once (holding the last frame) or looping, with events at chosen frames.
#include <optional>
#include <string>
#include <vector>

namespace gb {

// Calls `method` on the components of the animated object when `frame` is reached.
struct AnimationEvent {
    int frame = 0;
    std::string method;
    std::optional<int> argument;
};

struct AnimationClip {
    std::string name;
    std::vector<std::string> frames;
    float frame_time = 0.1f;
    bool loop = true;
    std::vector<AnimationEvent> events;

    float length() const { return frame_time * static_cast<float>(frames.size()); }
};

}  // namespace gb

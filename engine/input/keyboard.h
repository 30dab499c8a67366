#pragma once
// The desktop keys the game understands. The platform queues key changes as they come;
// they take effect together at frame step 2, so a frame sees one consistent key state.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace gb {

enum class Key { Left, Right, Up, Down, W, A, S, D, Space, Enter, Escape, F11, F12 };
inline constexpr size_t kKeyCount = 13;

// The key's name as scripts and the help text write it ("Left", "Space", "F12").
std::string_view key_name(Key key);
// Case-sensitive; nothing for a name that is not one of the keys.
std::optional<Key> key_from_name(std::string_view name);

class Keyboard {
public:
    void push(Key key, bool down) { queue_.push_back({key, down}); }
    // Applies the queued changes; what changed is reported until the next dispatch.
    void dispatch();

    bool held(Key key) const { return held_[index(key)]; }
    // Went down at the last dispatch (also when it went up again in the same frame).
    bool pressed_this_frame(Key key) const { return pressed_[index(key)]; }
    bool released_this_frame(Key key) const { return released_[index(key)]; }
    // The arrow keys and W/A/S/D as a stick deflection: each axis -1, 0 or 1, at most 1 long.
    Vec2 direction() const;

private:
    struct Change {
        Key key;
        bool down;
    };
    static size_t index(Key key) { return static_cast<size_t>(key); }

    std::vector<Change> queue_;
    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> pressed_{};
    std::array<bool, kKeyCount> released_{};
};

}  // namespace gb

/*
 * Turns queued key changes into the state a frame reads. dispatch() clears the last press and
 * release marks, then replays the queue in order against held_, which carries over between frames.
 * direction() reads only held_, and the name lookups share one table.
 */
#include "engine/input/keyboard.h"

#include <algorithm>

namespace gb {
namespace {

// Listed in the order of Key, since both lookups use the position as the enum value.
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "Left", "Right", "Up", "Down", "W", "A", "S", "D", "Space", "Enter", "Escape", "F11", "F12",
};
static_assert(kKeyNames.size() == static_cast<size_t>(Key::F12) + 1);

}  // namespace

std::string_view key_name(Key key) {
    return kKeyNames[static_cast<size_t>(key)];
}

std::optional<Key> key_from_name(std::string_view name) {
    const auto it = std::find(kKeyNames.begin(), kKeyNames.end(), name);
    if (it == kKeyNames.end()) return std::nullopt;
    return static_cast<Key>(it - kKeyNames.begin());
}

void Keyboard::dispatch() {
    pressed_.fill(false);
    released_.fill(false);
    std::vector<Change> changes;
    changes.swap(queue_);
    for (const Change& change : changes) {
        const size_t i = index(change.key);
        // A repeated down (the system's auto-repeat) is not a new press.
        if (change.down && !held_[i]) pressed_[i] = true;
        if (!change.down && held_[i]) released_[i] = true;
        // Updated after each change, so a down and an up in one batch mark the key both pressed
        // and released.
        held_[i] = change.down;
    }
}

Vec2 Keyboard::direction() const {
    auto axis = [this](Key minus_a, Key minus_b, Key plus_a, Key plus_b) {
        const bool minus = held(minus_a) || held(minus_b);
        const bool plus = held(plus_a) || held(plus_b);
        return static_cast<float>(plus) - static_cast<float>(minus);
    };
    const Vec2 raw{axis(Key::Left, Key::A, Key::Right, Key::D), axis(Key::Down, Key::S, Key::Up, Key::W)};
    const float length = raw.length();
    // Right and Up give (1, 1), about 1.414 long, scaled to about 0.707 each.
    return length > 1.0f ? raw * (1.0f / length) : raw;
}

}  // namespace gb

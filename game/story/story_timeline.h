#pragma once
// The timed chains of the story scenes (a pointer that slides, jumps back and fades; a walk
// whose end runs the next step), owned by the story engine and killed as a unit. It wraps
// the tween system's tweens and waits; an owned sequence of the tween engine can take its
// place without the chapter scripts changing.
#include <functional>
#include <vector>

#include "engine/tween/tween_handle.h"

namespace gb {
class Component;
class TweenSystem;
}  // namespace gb

namespace gb::game {

class StoryTimeline {
public:
    // The chains live as long as `owner`.
    StoryTimeline(gb::TweenSystem& tweens, gb::Component& owner) : tweens_(tweens), owner_(owner) {}

    // Runs `call` after `seconds` of game time.
    void After(float seconds, std::function<void()> call);
    // Keeps a tween a step started, so that Kill stops it and the step can wait for its end.
    gb::TweenHandle& Track(gb::TweenHandle tween);
    // Runs `call` `then_seconds` after the last tracked tween ends; false when none is running.
    // That tween's own completion is replaced, so a move a step waits on carries none.
    bool AfterLast(float then_seconds, std::function<void()> call);
    // Stops every chain without running what waits on it.
    void Kill();

private:
    void Prune();

    gb::TweenSystem& tweens_;
    gb::Component& owner_;
    std::vector<gb::TweenHandle> running_;
};

}  // namespace gb::game

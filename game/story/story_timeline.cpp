/*
 * Keeps handles to running tweens so that later steps can wait on the newest one and Kill can stop
 * them together.
 */
#include "game/story/story_timeline.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/tween/tween_system.h"

namespace gb::game {

void StoryTimeline::After(float seconds, std::function<void()> call) {
    Track(tweens_.wait(owner_, seconds).on_complete(std::move(call)));
}

gb::TweenHandle& StoryTimeline::Track(gb::TweenHandle tween) {
    // Finished tweens leave before the new one joins. The returned reference points into running_,
    // so use it before the next call that changes the list.
    Prune();
    running_.push_back(tween);
    return running_.back();
}

bool StoryTimeline::AfterLast(float then_seconds, std::function<void()> call) {
    Prune();
    if (running_.empty()) return false;
    running_.back().on_complete([this, then_seconds, call = std::move(call)]() mutable {
        // With no extra delay the call runs inside the completion itself.
        if (then_seconds <= 0.0f) {
            call();
            return;
        }
        After(then_seconds, std::move(call));
    });
    return true;
}

void StoryTimeline::Kill() {
    for (gb::TweenHandle& tween : running_)
        tween.kill();
    running_.clear();
}

void StoryTimeline::Prune() {
    std::erase_if(running_, [](const gb::TweenHandle& tween) { return !tween.alive(); });
}

}  // namespace gb::game

/*
 * Stores a part's steps in call order, so a step's number is its vector index, and records scene
 * names that could not be found.
 */
#include "game/story/story_part.h"

#include "engine/engine.h"

namespace gb::game {

StoryPart& StoryPart::step(std::function<void()> does, Handover next) {
    steps_.push_back({std::move(does), next});
    return *this;
}

StoryPart& StoryPart::empty_step() {
    steps_.push_back({nullptr, Handover::Window()});
    return *this;
}

const StoryStep* StoryPart::at(int32_t step) const {
    if (step < 0 || static_cast<size_t>(step) >= steps_.size()) return nullptr;
    const StoryStep& found = steps_[static_cast<size_t>(step)];
    // An empty step gives null just as an out-of-range number does. The pointer is into the
    // vector, so appending a step may invalidate it.
    return found.does ? &found : nullptr;
}

gb::Object* StoryCast::Need(std::string_view name) {
    gb::Object* found = engine_.find(name);
    if (!found) problems_.push_back(who_ + ": the scene has no " + std::string(name));
    return found;
}

}  // namespace gb::game

#pragma once
// A story person whose body lacks the townsperson component taken along by the hero: it glides
// each step the hero hands it, turned the way the hero went. It has no marker or walk animation
// of its own; its talk, where the person has one apart from the body, stops answering the check
// button while it follows, as a townsperson's does.
#include "engine/core/component.h"
#include "game/field/pet_follower.h"
#include "game/story/story_walker.h"

namespace gb::game {

class StoryFollower : public gb::Component, public PetFollower {
public:
    static constexpr float STEP_TIME = 0.5f;  // as a townsperson follows

    explicit StoryFollower(StoryWalker walker, PetFollower* talk = nullptr)
        : gb::Component("StoryFollower"), walker_(walker), talk_(talk) {}

    void PUB_PetMode(bool mode) override {
        if (talk_) talk_->PUB_PetMode(mode);
    }
    void PUB_Exit(bool, bool) override {}
    void PUB_FukidasiActive(bool) override {}
    void PUB_PetMove(gb::Vec3 PosPlayer, bool m_FlipX) override;
    gb::Object& PetObject() override { return walker_.body(); }

private:
    StoryWalker walker_;
    PetFollower* talk_;
};

}  // namespace gb::game

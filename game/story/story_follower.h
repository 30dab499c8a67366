#pragma once
// A story person without the townsperson component taken along by the hero: it glides each
// step the hero hands it, turned the way the hero went. It has no talk, marker or walk
// animation of its own.
#include "engine/core/component.h"
#include "game/field/pet_follower.h"
#include "game/story/story_walker.h"

namespace gb::game {

class StoryFollower : public gb::Component, public PetFollower {
public:
    static constexpr float STEP_TIME = 0.5f;  // as a townsperson follows

    explicit StoryFollower(StoryWalker walker) : gb::Component("StoryFollower"), walker_(walker) {}

    void PUB_PetMode(bool) override {}
    void PUB_Exit(bool, bool) override {}
    void PUB_FukidasiActive(bool) override {}
    void PUB_PetMove(gb::Vec3 PosPlayer, bool m_FlipX) override;
    gb::Object& PetObject() override { return walker_.body(); }

private:
    StoryWalker walker_;
};

}  // namespace gb::game

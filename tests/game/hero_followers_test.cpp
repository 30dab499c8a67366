// Townspeople taken along by the hero trail its path a step behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/pet_follower.h"
#include "tests/game/hero_fixture.h"

namespace gb::game {
namespace {

// A townsperson as the hero sees it: records what it is asked to do.
class FollowerProbe : public Component, public PetFollower {
public:
    // The recorded strings let the tests compare both which calls came and their order.
    FollowerProbe() : Component("FollowerProbe") {}
    void PUB_PetMode(bool mode) override { calls.push_back(mode ? "pet on" : "pet off"); }
    // Each digit is one flag, name first and white second, so "exit 00" means both were false.
    void PUB_Exit(bool nameActive, bool white) override {
        calls.push_back(std::string("exit ") + (nameActive ? "1" : "0") + (white ? "1" : "0"));
    }
    void PUB_FukidasiActive(bool mode) override { calls.push_back(mode ? "bubble on" : "bubble off"); }
    void PUB_PetMove(Vec3 to, bool flip) override {
        moves.push_back(to);
        flips.push_back(flip);
    }
    // Hands out the probe's own object, so the test can read the follower's position after the
    // hero places it.
    Object& PetObject() override { return object(); }

    std::vector<std::string> calls;
    std::vector<Vec3> moves;
    std::vector<bool> flips;
};

struct FollowerFixture : HeroFixture {
    FollowerProbe& Person(const char* name) {
        return engine.create_object(name).add_component<FollowerProbe>();
    }
};

TEST_F(FollowerFixture, TheFirstFollowerWalksToWhereTheHeroStoodAtThePreviousStep) {
    Build();
    FollowerProbe& brave = Person("Brave");
    hero->PUB_SetPetObj(brave);
    EXPECT_EQ(brave.calls, (std::vector<std::string>{"pet on", "exit 00", "bubble off"}));

    std::vector<Vec3> step_starts;
    Stick({-1.0f, 0.0f});
    for (int frame = 0; frame < 50; ++frame) {
        // The flag is sampled before the frame, so a step shows as the change from not waiting to
        // waiting. The position is read right after that frame, before a later step can overwrite
        // it.
        const bool was_waiting = hero->Flag_WaitMovePet;
        engine.run_frame();
        if (!was_waiting && hero->Flag_WaitMovePet) step_starts.push_back(hero->m_oldPosPlayerPetMove);
    }
    ReleaseStick();
    // A full deflection reaches 0.5 on the first frame; each step then waits 0.1 s.
    ASSERT_GE(step_starts.size(), 5u);
    // Each move uses the spot saved one step earlier: with steps at P0, P1 and P2 the moves are P0
    // and P1, one fewer, so moves[i] pairs with step_starts[i].
    ASSERT_EQ(brave.moves.size(), step_starts.size() - 1) << "the first step only remembers the spot";
    for (size_t i = 0; i < brave.moves.size(); ++i) {
        EXPECT_EQ(brave.moves[i], step_starts[i]);
        EXPECT_FALSE(brave.flips[i]) << "walking left, the hero stands left of the spot";
    }

    hero->PUB_MovePetObj({7.0f, 8.0f, 0.0f});
    EXPECT_EQ(brave.object().position(), (Vec3{7.0f, 8.0f, 0.0f}));
    hero->PUB_ClearPetObj();
    EXPECT_EQ(brave.calls.back(), "pet off");
    EXPECT_EQ(brave.calls[brave.calls.size() - 2], "bubble on");
    // The count is taken after the release, so another second of walking must add nothing to it.
    // The direct placement further down must have no effect either: the follower keeps (7, 8).
    const size_t moved = brave.moves.size();
    Stick({1.0f, 0.0f});
    engine.run_seconds(1.0);
    EXPECT_EQ(brave.moves.size(), moved) << "released followers stay put";
    hero->PUB_MovePetObj({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(brave.object().position(), (Vec3{7.0f, 8.0f, 0.0f}));
}

TEST_F(FollowerFixture, OnlyFourFollowersFitAndOnlyTheFirstOneWalks) {
    Build();
    std::vector<FollowerProbe*> people;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        people.push_back(&Person(name));
        hero->PUB_SetPetObj(*people.back());
    }
    EXPECT_TRUE(people[4]->calls.empty()) << "no fifth slot";
    Stick({0.0f, 1.0f});
    engine.run_seconds(1.0);
    EXPECT_FALSE(people[0]->moves.empty());
    // Starting at 1 skips A, who walks; B, C and D hold slots without moving, and E has none.
    for (size_t i = 1; i < people.size(); ++i)
        EXPECT_TRUE(people[i]->moves.empty());
}

}  // namespace
}  // namespace gb::game

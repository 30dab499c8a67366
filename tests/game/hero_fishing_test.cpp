/*
 * Drives the hero through fishing and sailing in a built scene and checks animator states,
 * positions and flags as frames pass. Fishing runs in a fixed order: enter the mode, reach the
 * stance, cast, wait with the float in the water, reel in, and return to the stance. The float is
 * thrown and pulled back by events at certain animation frames, so tests run until a named state
 * and then step frame by frame. The ship tests check what boarding and landing do to position,
 * layer, tag and the visible body.
 */
#include <cmath>

#include "engine/render/line_renderer.h"
#include "hero_fixture.h"

namespace gb::game {
namespace {

struct HeroFishingFixture : HeroFixture {
    Object& uki() const { return *hero->m_Uki; }
    Object& marker() const { return *hero->m_FishMaker; }
    // Reads 1 once the float lies in the water, 2 after a hit and 0 once the reel event has come.
    int uki_state() const { return hero->m_UkiAnimators.front()->get_int("State"); }
    // Leaves the hero still changing modes; a test that casts has to run on to FishStance first.
    void EnterFishing() {
        Build();
        hero->PUB_FishingMode(true);
        engine.run_frame();
    }
};

// Entering and leaving both pass through ModeChange. The rod and marker are there from the first
// frame on the way in, and are gone by the time the hero is idle on the way out.
TEST_F(HeroFishingFixture, ModeChangesSwitchTheAnimatorStates) {
    Build();
    hero->PUB_FishingMode(true);
    engine.run_frame();
    EXPECT_EQ(hero->m_Mode, EN_PRM_MODE::FISH);
    EXPECT_TRUE(body().is_in_state("ModeChange"));
    EXPECT_TRUE(hero->m_Rod->active_self());
    EXPECT_TRUE(marker().active_self());
    ASSERT_TRUE(RunUntilState("FishStance"));
    EXPECT_TRUE(hero->m_RodAnimator->is_in_state("FishStance"));

    hero->PUB_FishingMode(false);
    engine.run_frame();
    EXPECT_TRUE(body().is_in_state("ModeChange"));
    EXPECT_TRUE(RunUntilState("Idle"));
    EXPECT_FALSE(hero->m_Rod->active_self());
    EXPECT_FALSE(marker().active_self());
}

TEST_F(HeroFishingFixture, TheStickMovesTheMarkerNotTheHeroAndNoFurtherThanTheLimit) {
    EnterFishing();
    const Vec3 start = marker().position();
    Stick({1.0f, 0.0f});
    engine.run_frames(10);
    // The speed is per frame and not per second, so 10 frames at full stick move the marker 10
    // times m_RodSpeed.
    EXPECT_NEAR(marker().position().x - start.x, 10 * hero->m_RodSpeed, 1e-3f);
    EXPECT_EQ(at(), (Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(audio->m_RODSource->is_playing());
    engine.run_seconds(0.6);
    EXPECT_FLOAT_EQ(hero->object().local_scale().x, -2.0f);  // the marker is now to the right

    // Long enough to push the marker against its limit, which is a distance from the hero and not
    // from where the marker started.
    engine.run_seconds(5.0);
    const Vec3 far = marker().position() - at();
    EXPECT_NEAR(std::sqrt(far.x * far.x + far.y * far.y), MainPlayerController::FISHING_DIST_LIMIT, 1e-3f);
    ReleaseStick();
    engine.run_frame();
    EXPECT_FALSE(audio->m_RODSource->is_playing());
}

// Follows one cast through its flags: m_Waite is set from the call until the landing, m_Throw only
// during the flight, and m_FishOn from the landing on.
TEST_F(HeroFishingFixture, TheCastEventThrowsTheFloatAtItsFrameAndItLandsOnTheMarker) {
    EnterFishing();
    ASSERT_TRUE(RunUntilState("FishStance"));
    marker().set_position({-4.0f, 0.0f, 0.0f});
    hero->PUB_Fishing(true);
    EXPECT_TRUE(hero->m_Waite);
    ASSERT_TRUE(RunUntilState("Cast"));
    // The throw hangs on frame 3 of the Cast animation, not on the call, so the float must stay
    // hidden until then.
    while (body().current_frame() < 3) {
        EXPECT_FALSE(uki().active_self()) << "frame " << body().current_frame();
        engine.run_frame();
    }
    EXPECT_TRUE(uki().active_self());
    EXPECT_TRUE(hero->m_Throw);
    // The zones stay off during the flight and come on with the landing.
    EXPECT_FALSE(hero->m_UkiZones.front()->active_self());

    engine.run_seconds(0.45);  // 4 units fly in 0.4 s
    EXPECT_FLOAT_EQ(uki().position().x, -4.0f);
    EXPECT_TRUE(hero->m_FishOn);
    EXPECT_FALSE(hero->m_Throw);
    EXPECT_FALSE(hero->m_Waite);
    EXPECT_FALSE(marker().active_self());
    for (Object* zone : hero->m_UkiZones)
        EXPECT_TRUE(zone->active_self());
    EXPECT_EQ(uki_state(), 1);
    // Point 1 is the float's end of the line and has to follow it to where it landed.
    EXPECT_EQ(hero->m_Line->point(1), uki().position());
    // The float splashes where it lands; the splash plays once and is gone.
    Object* splash = engine.find("WaterSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_FLOAT_EQ(splash->position().x, -4.0f);
    EXPECT_TRUE(RunUntilState("FishWait"));
    engine.run_seconds(0.5);
    EXPECT_EQ(engine.find("WaterSplash"), nullptr);

    // The float in the water ignores the stick.
    Stick({1.0f, 0.0f});
    engine.run_frames(5);
    EXPECT_FLOAT_EQ(uki().position().x, -4.0f);
    ReleaseStick();

    hero->PUB_ANM_Hit();
    EXPECT_EQ(uki_state(), 2);
}

// The cast in reverse: m_Waite and m_Throw are raised again, and m_FishOn falls only once the
// float is back.
TEST_F(HeroFishingFixture, TheReelEventBringsTheFloatBackAfterAPause) {
    EnterFishing();
    ASSERT_TRUE(RunUntilState("FishStance"));
    marker().set_position({-3.0f, 1.0f, 0.0f});
    hero->PUB_Fishing(true);
    ASSERT_TRUE(RunUntilState("FishWait"));
    engine.run_seconds(0.5);
    ASSERT_TRUE(hero->m_FishOn);

    hero->PUB_Fishing(false);
    EXPECT_TRUE(hero->m_Waite);
    ASSERT_TRUE(RunUntilState("Reel"));
    // The float keeps its in-water state until frame 1 of Reel, where the event sets it to 0.
    while (body().current_frame() < 1) {
        EXPECT_EQ(uki_state(), 1);
        engine.run_frame();
    }
    EXPECT_EQ(uki_state(), 0);
    EXPECT_TRUE(hero->m_Throw);
    // m_Throw is already set here, yet the float has not moved from -3.
    engine.run_seconds(0.09);  // the pause before the float comes back
    EXPECT_FLOAT_EQ(uki().position().x, -3.0f);

    engine.run_seconds(0.5);
    EXPECT_FALSE(uki().active_self());
    EXPECT_FALSE(hero->m_FishOn);
    EXPECT_FALSE(hero->m_Throw);
    EXPECT_FALSE(hero->m_Waite);
    EXPECT_TRUE(marker().active_self());
    // With the float gone, both ends meet and the line has no length.
    EXPECT_EQ(hero->m_Line->point(0), hero->m_Line->point(1));
    EXPECT_TRUE(RunUntilState("FishStance"));
}

// Headings count clockwise from up in steps of 45 degrees: 90 is 0, 0 is 2 and -90 is 4. The other
// angles pin the borders: 22 still gives 2 while 23.5 gives 7, and 157 gives 7 while 158 gives 6.
TEST(HeroShipDirection, StickAnglesMapToTheEightHeadings) {
    const std::pair<float, int> cases[] = {
        {90.0f, 0},  {45.0f, 1},   {0.0f, 2},   {-45.0f, 3}, {-90.0f, 4}, {-135.0f, 5},
        {180.0f, 6}, {-170.0f, 6}, {135.0f, 7}, {68.5f, 7},  {23.5f, 7},  {-21.5f, 7},
        {157.5f, 7}, {-156.5f, 7}, {22.0f, 2},  {-22.0f, 3}, {157.0f, 7}, {158.0f, 6},
    };
    for (const auto& [angle, index] : cases)
        EXPECT_EQ(MainPlayerController::ShipDirectIndex(angle), index) << angle;
}

TEST_F(HeroFixture, BoardingInPlaceSailsOnTheShipLayerAndLandingInPlaceStaysPut) {
    engine.save().set_int("KeyImportantGetShip_0", 1);
    Build();
    hero->object().set_position({1.0f, 2.0f, 0.0f});
    // The last argument asks for a change in place, so the target of 9, 9 is ignored and the hero
    // stays at 1, 2.
    hero->PUB_ShipMode(true, {9.0f, 9.0f, 0.0f}, EN_ISLANDNUM::FIRSTISLAND, true);
    EXPECT_EQ(hero->m_Mode, EN_PRM_MODE::SHIP);
    EXPECT_EQ(hero->object().layer(), 8);
    EXPECT_EQ(hero->object().tag(), "Ship");
    EXPECT_FALSE(hero->m_WalkBody->active_self());
    EXPECT_TRUE(hero->m_ShipBody->active_self());
    EXPECT_TRUE(stick->object().active_self());

    hero->PUB_ShipMode(false, {9.0f, 9.0f, 0.0f}, EN_ISLANDNUM::FIRSTISLAND, true);
    // Landing gets half a second before the layer, tag and body are checked, while boarding in
    // place is checked at once.
    engine.run_seconds(0.5);
    EXPECT_EQ(at(), (Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(hero->object().layer(), MainPlayerController::LAND_LAYER);
    EXPECT_EQ(hero->object().tag(), "Player");
    EXPECT_TRUE(hero->m_WalkBody->active_self());
}

// Without the in-place argument the hero travels to the given point. The stick is hidden on the
// way, so the player cannot steer until the hero is aboard.
TEST_F(HeroFixture, BoardingMovesTheHeroOntoTheShipAndSailingSteersIt) {
    Build();
    hero->PUB_ShipMode(true, {-2.0f, 0.0f, 0.0f}, EN_ISLANDNUM::FIRSTISLAND, false);
    EXPECT_FALSE(stick->object().active_self());
    engine.run_seconds(0.5);
    EXPECT_EQ(at(), (Vec3{-2.0f, 0.0f, 0.0f}));
    // The walking body is back at its own origin, so the whole hero has moved and not just the
    // picture.
    EXPECT_EQ(hero->m_WalkBody->local_position(), (Vec3{}));
    EXPECT_TRUE(hero->m_ShipBody->active_self());
    EXPECT_TRUE(stick->object().active_self());

    // Half a second of full stick down covers about 2 units, so the ship sails at roughly 4 units
    // a second.
    Stick({0.0f, -1.0f});
    engine.run_seconds(0.5);
    EXPECT_NEAR(at().y, -2.0f, 0.1f);
}

}  // namespace
}  // namespace gb::game

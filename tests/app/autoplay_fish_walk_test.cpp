/*
 * Tests the planning of a walk to fishing water in a small physics scene built by hand. A yard
 * description decides whether the fence has a gap, is solid and on which layer it stands; the
 * planner then gets the engine and the hero and returns a path or nothing. The path holds
 * positions of the hero, while collisions concern his feet, a circle lower down, so the checks
 * shift each point before comparing it with the fence or the area.
 */
#include <gtest/gtest.h>

#include "app/automation/autoplay_fish_walk.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "game/field/fish_area_senser.h"

namespace gb {
namespace {

constexpr int kLand = 3;
constexpr int kShipWater = 8;
constexpr float kFeetRadius = 0.4f;  // in the world: 0.2 on a hero scaled by 2
constexpr float kFeetDrop = 0.8f;    // the feet sit this far below the hero's position

// A walled yard: the hero at the origin, a fence at x 2..3 with a gap at y 6..8 (unless
// closed), and beyond it a fishing area around (7, 0) with two spawn points.
struct Yard {
    // Without the gap the fence reaches from the south wall to the north wall and cuts the yard in
    // two.
    bool gap = true;
    bool fence_is_trigger = false;
    int fence_layer = kLand;
};

void box(Engine& e, const char* name, Vec2 centre, Vec2 size, int layer = kLand, bool trigger = false) {
    Object& o = e.create_object(name);
    o.set_layer(layer);
    o.set_position({centre.x, centre.y, 0.0f});
    o.add_component<BoxCollider2D>(size).set_trigger(trigger);
}

// The hero returned belongs to the engine's scene, so the engine must outlive every use of the
// pointer.
Object* build_yard(Engine& engine, const Yard& yard) {
    Object* hero = nullptr;
    engine.build_scene("Yard", [&](Engine& e) {
        box(e, "West", {-6.0f, 0.0f}, {1.0f, 26.0f});
        box(e, "East", {13.0f, 0.0f}, {1.0f, 26.0f});
        box(e, "South", {3.5f, -13.0f}, {20.0f, 1.0f});
        box(e, "North", {3.5f, 13.0f}, {20.0f, 1.0f});
        // With a gap the lower piece is centred at y -3.25 and 18.5 high, covering -12.5 to 6.
        // Closed, it is centred at 0 and 25 high, covering -12.5 to 12.5, flush with the inner
        // faces of both walls.
        const float gap_low = yard.gap ? 6.0f : 12.5f;
        box(e, "FenceLow", {2.5f, (gap_low - 12.5f) / 2.0f}, {1.0f, gap_low + 12.5f}, yard.fence_layer,
            yard.fence_is_trigger);
        if (yard.gap)
            box(e, "FenceHigh", {2.5f, 10.25f}, {1.0f, 4.5f}, yard.fence_layer, yard.fence_is_trigger);

        Object& area = e.create_object("0");
        area.set_position({7.0f, 0.0f, 0.0f});
        // Covers x 5 to 9 and y -2 to 2, the bounds the end of the path is tested against.
        area.add_component<BoxCollider2D>(Vec2{4.0f, 4.0f}).set_trigger(true);
        area.add_component<game::FishShadowAreaSenser>();
        e.create_object("0", &area).set_position({8.0f, 0.0f, 0.0f});
        e.create_object("1", &area).set_position({8.0f, 1.5f, 0.0f});

        hero = &e.create_object("Player");
        hero->set_layer(kLand);
        hero->set_local_scale({2.0f, 2.0f, 1.0f});
        hero->add_component<Rigidbody2D>(BodyType::Dynamic);
        // Radius and offset are halved because the hero's scale of 2 doubles them again in the
        // world.
        hero->add_component<CircleCollider2D>(kFeetRadius / 2.0f).set_offset({0.0f, -kFeetDrop / 2.0f});
    });
    engine.physics().set_layers_collide(kLand, kShipWater, false);
    return hero;
}

bool feet_in_fence(Vec2 hero) {
    const Vec2 feet{hero.x, hero.y - kFeetDrop};
    const bool beside = feet.x > 2.0f - kFeetRadius && feet.x < 3.0f + kFeetRadius;
    const bool in_gap = feet.y > 6.0f + kFeetRadius && feet.y < 8.0f - kFeetRadius;
    return beside && !in_gap;
}

TEST(FishWalk, GoesRoundTheFenceThroughItsGapAndEndsInTheAreaNearItsFish) {
    Engine engine;
    const Object* hero = build_yard(engine, {});
    const auto spot = app::plan_walk_to_water(engine, *hero);
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->area, engine.find("0"));
    ASSERT_GE(spot->path.size(), 2u);
    EXPECT_EQ(spot->path.front(), hero->position().xy());
    bool through_gap = false;
    for (size_t i = 0; i < spot->path.size(); ++i) {
        const Vec2 p = spot->path[i];
        EXPECT_FALSE(feet_in_fence(p)) << "waypoint " << i << " at " << p.x << ", " << p.y;
        if (i > 0) {
            // Short steps make checking the waypoints alone meaningful: the fence is 1 wide, so
            // steps of at most 0.75 cannot jump it without a waypoint between x 2 and 3.
            EXPECT_LE((p - spot->path[i - 1]).length(), 0.75f);
        }
        through_gap = through_gap || (p.x > 2.0f && p.x < 3.0f);
    }
    EXPECT_TRUE(through_gap);
    const Vec2 end = spot->path.back();
    const Vec2 feet{end.x, end.y - kFeetDrop};
    EXPECT_LT(std::abs(feet.x - 7.0f), 2.0f);
    EXPECT_LT(std::abs(feet.y), 2.0f);
    EXPECT_LE((Vec2{8.0f, 1.5f} - end).length(), 4.0f) << "ends where both spawn points are in easy reach";
}

TEST(FishWalk, OnlySolidsOfTheHerosLayersStandInTheWay) {
    struct Case {
        const char* name;
        Yard yard;
        bool reachable;
        bool straight;  // never climbs to the gap
    };
    const Case cases[] = {
        {"closed fence", {false, false, kLand}, false, false},
        {"closed fence that is only a trigger", {false, true, kLand}, true, true},
        {"closed fence on a layer the hero does not meet", {false, false, kShipWater}, true, true},
    };
    for (const Case& c : cases) {
        Engine engine;
        const Object* hero = build_yard(engine, c.yard);
        const auto spot = app::plan_walk_to_water(engine, *hero);
        EXPECT_EQ(spot.has_value(), c.reachable) << c.name;
        if (!spot) continue;
        // Starts below the whole yard, so the first waypoint always replaces it.
        float highest = -100.0f;
        for (const Vec2 p : spot->path)
            highest = std::max(highest, p.y);
        // Through the gap the hero must climb to at least y 7.2, while a direct walk to the area
        // needs no more than about 2.8, so 5 tells the two apart.
        EXPECT_EQ(highest < 5.0f, c.straight) << c.name;
    }
}

}  // namespace
}  // namespace gb

/*
 * Checks how bodies move and stop, how colliders follow their objects' transforms, what overlap
 * queries answer and how damaged values are handled. The motion tests share a yard with a hero and
 * a wall, set a velocity or write a position, and read the hero's place after some frames. Each
 * frame brings one fixed step, so distances are speed × frames × 0.02. The placement and query
 * tests ask the physics world directly after a change, without running a frame in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "tests/support/physics_fixture.h"

namespace gb {
namespace {

using test::put;
using test::Trace;

// Seconds in one fixed step.
constexpr float kStep = 0.02f;
// A stopped body rests this far short of the wall, give or take half of it.
constexpr float kSkin = 0.005f;

// A hero (circle of radius 0.5 at the origin) and a solid wall whose left face is at x = 2.5.
struct Yard {
    // Declared before the engine so that it is destroyed after it, as the hero built below is
    // given this trace.
    Trace trace;
    Engine engine;
    Object* hero = nullptr;
    Object* wall = nullptr;
    Rigidbody2D* body = nullptr;

    Yard() {
        engine.build_scene("Fixture", [&](Engine& e) {
            wall = &e.create_object("Wall");
            wall->set_position({3.0f, 0.0f, 0.0f});
            wall->add_component<BoxCollider2D>(Vec2{1.0f, 20.0f});
            hero = &test::make_hero(e, trace, {0.0f, 0.0f});
            body = hero->get_component<Rigidbody2D>();
        });
    }
    Vec2 at() const { return hero->position().xy(); }
};

TEST(PhysicsMotion, VelocityMovesADynamicBodyEachFixedStep) {
    Yard y;
    y.body->set_velocity({1.0f, -2.0f});
    y.engine.run_frames(10);
    EXPECT_NEAR(y.at().x, 10 * kStep * 1.0f, 1e-5f);
    EXPECT_NEAR(y.at().y, 10 * kStep * -2.0f, 1e-5f);
}

TEST(PhysicsMotion, ASolidStopsTheBodyAndItSlidesAlong) {
    Yard y;
    y.body->set_velocity({5.0f, 1.0f});
    y.engine.run_frames(100);  // 10 units of push at the wall, 2 units along it
    // The hero's centre can come no nearer than 2.5 - 0.5 = 2.0, less the skin: about 1.995.
    EXPECT_NEAR(y.at().x, 2.0f - kSkin, kSkin * 0.5f);
    EXPECT_NEAR(y.at().y, 100 * kStep * 1.0f, 1e-3f);
    EXPECT_NEAR(y.body->velocity().x, 0.0f, 1e-5f);  // the part into the wall is gone
    EXPECT_NEAR(y.body->velocity().y, 1.0f, 1e-5f);
}

TEST(PhysicsMotion, WhoMovesThroughTheWall) {
    // Each row changes one thing about the yard and says whether the hero then gets through the
    // wall.
    struct Row {
        const char* name;
        std::function<void(Yard&)> configure;
        bool passes;
    };
    const Row rows[] = {
        {"dynamic body", [](Yard&) {}, false},
        {"kinematic body", [](Yard& y) { y.body->set_body_type(BodyType::Kinematic); }, true},
        {"wall on a layer that does not meet",
         [](Yard& y) {
             // Switching off the pair of layers 0 and 8 parts the wall from the hero only while
             // the hero stays on layer 0.
             y.wall->set_layer(8);
             y.engine.physics().set_layers_collide(0, 8, false);
         },
         true},
        {"wall is a trigger", [](Yard& y) { y.wall->get_component<BoxCollider2D>()->set_trigger(true); },
         true},
        {"hero's collider is a trigger",
         [](Yard& y) { y.hero->get_component<CircleCollider2D>()->set_trigger(true); }, true},
        {"wall is an edge",
         [](Yard& y) {
             // The edge replaces the box at the same left face: -0.5 from the wall's centre at 3
             // is x = 2.5. With the box left on, the row would prove nothing about the edge.
             y.wall->get_component<BoxCollider2D>()->set_enabled(false);
             y.wall->add_component<EdgeCollider2D>(std::vector<Vec2>{{-0.5f, -10.0f}, {-0.5f, 10.0f}});
         },
         false},
        {"wall is a concave polygon",
         [](Yard& y) {
             // The notch is in the right side and the left face stays straight at x = 2.5, so the
             // hero must stop where the box would have stopped it.
             y.wall->get_component<BoxCollider2D>()->set_enabled(false);
             y.wall->add_component<PolygonCollider2D>(std::vector<Vec2>{
                 {-0.5f, -10.0f}, {0.5f, -10.0f}, {0.0f, 0.0f}, {0.5f, 10.0f}, {-0.5f, 10.0f}});
         },
         false},
    };
    for (const Row& r : rows) {
        Yard y;
        r.configure(y);
        y.body->set_velocity({10.0f, 0.0f});
        y.engine.run_frames(25);  // 5 units: well past the wall
        // The wall ends at 3.5, so a circle of radius 0.5 is wholly clear of it once its centre
        // passes 4.0. An unhindered hero gets to 5.0.
        EXPECT_EQ(y.at().x > 4.0f, r.passes) << r.name << " x=" << y.at().x;
        if (!r.passes) {
            EXPECT_LT(y.at().x, 2.0f) << r.name;
        }
    }
}

TEST(PhysicsMotion, PositionWritesAreNeverPushedBackAndABodyInsideASolidMovesFreely) {
    Yard y;
    // A scripted walk straight through the wall, one write per frame.
    for (int i = 1; i <= 40; ++i) {
        // Forty writes lead from 0.1 to 4.0, across both faces of the wall, and each must still
        // stand after its frame.
        put(*y.hero, {0.1f * static_cast<float>(i), 0.0f});
        y.engine.run_frame();
        ASSERT_FLOAT_EQ(y.at().x, 0.1f * static_cast<float>(i)) << "frame " << i;
    }
    put(*y.hero, {3.0f, 0.0f});  // inside the wall
    y.engine.run_frames(5);
    // An overlap is not resolved by itself: with no velocity the body stays where it was put.
    EXPECT_FLOAT_EQ(y.at().x, 3.0f);
    y.body->set_velocity({0.0f, 1.0f});
    y.engine.run_frames(10);
    EXPECT_FLOAT_EQ(y.at().x, 3.0f);
    EXPECT_NEAR(y.at().y, 10 * kStep, 1e-5f);
    // Once out, the wall holds again.
    y.body->set_velocity({-10.0f, 0.0f});
    y.engine.run_frames(10);
    // Ten frames at 10 units a second carry it 2 units, from 3.0 out to 1.0, though it began
    // inside the wall.
    EXPECT_NEAR(y.at().x, 1.0f, 1e-4f);
    y.body->set_velocity({10.0f, 0.0f});
    y.engine.run_frames(10);
    // The same push back would end at 3.0, but this time the body comes from outside and is
    // stopped at the face.
    EXPECT_NEAR(y.at().x, 2.0f - kSkin, kSkin * 0.5f);
}

TEST(PhysicsMotion, AForcePushesByItsMassAndIsSpentEachStep) {
    struct Pusher : Component {
        Pusher() : Component("Pusher") {}
        void FixedUpdate() override { object().get_component<Rigidbody2D>()->add_force({4.0f, 0.0f}); }
    };
    Yard y;
    y.body->set_mass(2.0f);
    y.hero->add_component<Pusher>();
    y.engine.run_frames(11);  // the pusher starts on the first frame, the push lands from then on
    // Each step adds 4 / 2 × 0.02 = 0.04, so 11 steps give 0.44. Were forces kept from step to
    // step, they would pile up to 66 shares, or 2.64.
    EXPECT_NEAR(y.body->velocity().x, 11 * kStep * 4.0f / 2.0f, 1e-5f);
}

// A box of 2 × 0.5 with offset (0.5, 0) on an object turned 90 degrees, below a parent at (10, 0)
// scaled by 2: its centre is at (10, 1) and it reaches 0.5 to each side and 2 up and down.
TEST(PhysicsPlacement, ACollidersShapeFollowsTheWholeTransformChain) {
    Trace trace;
    Engine engine;
    Object* parent = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        parent = &e.create_object("Parent");
        parent->set_position({10.0f, 0.0f, 0.0f});
        parent->set_local_scale({2.0f, 2.0f, 1.0f});
        Object& box = e.create_object("Box", parent);
        box.set_local_rotation(90.0f);
        box.add_component<BoxCollider2D>(Vec2{2.0f, 0.5f}).set_offset({0.5f, 0.0f});
    });
    PhysicsWorld& world = engine.physics();
    struct Probe {
        Vec2 point;
        bool inside;
    };
    // The points lie 0.1 to either side of the right, top and bottom edges, at x = 10.5, y = 3 and
    // y = -1, and the last lies just inside the left edge at 9.5. A wrong size, offset or turn
    // therefore flips at least one of them.
    const Probe probes[] = {{{10.0f, 1.0f}, true},   {{10.4f, 1.0f}, true},  {{10.6f, 1.0f}, false},
                            {{10.0f, 2.9f}, true},   {{10.0f, 3.1f}, false}, {{10.0f, -0.9f}, true},
                            {{10.0f, -1.1f}, false}, {{9.6f, 0.0f}, true}};
    auto check = [&](const char* when) {
        for (const Probe& p : probes) {
            EXPECT_EQ(world.overlap_point(p.point).size(), p.inside ? 1u : 0u)
                << when << " " << p.point.x << "," << p.point.y;
        }
    };
    check("as built");
    // Mirroring the parent (a character turning right) leaves this symmetric box in place.
    parent->set_local_scale({-2.0f, 2.0f, 1.0f});
    check("mirrored");
    // The half turn comes on top of the mirrored scale and swings the box's centre from (10, 1) to
    // (10, -1), so it now spans y from -3 to 1.
    parent->set_local_rotation(180.0f);
    EXPECT_EQ(world.overlap_point({10.0f, -2.9f}).size(), 1u);
    EXPECT_EQ(world.overlap_point({10.0f, 1.1f}).size(), 0u);
}

TEST(PhysicsPlacement, ACircleGrowsWithTheLargerScaleAxisAndAConcaveOutlineKeepsItsNotch) {
    Trace trace;
    Engine engine;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& ball = e.create_object("Ball");
        // The larger axis counts by its size without the sign, so -3 makes a radius of 3, which
        // the probes at 2.9 and 3.1 enclose.
        ball.set_local_scale({1.0f, -3.0f, 1.0f});
        ball.add_component<CircleCollider2D>(1.0f);
        Object& ell = e.create_object("Ell");
        ell.set_position({10.0f, 0.0f, 0.0f});
        ell.add_component<PolygonCollider2D>(std::vector<Vec2>{
            {0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 4.0f}, {0.0f, 4.0f}});
    });
    PhysicsWorld& world = engine.physics();
    EXPECT_EQ(world.overlap_point({2.9f, 0.0f}).size(), 1u);
    EXPECT_EQ(world.overlap_point({3.1f, 0.0f}).size(), 0u);
    EXPECT_EQ(world.overlap_point({13.5f, 0.5f}).size(), 1u);
    EXPECT_EQ(world.overlap_point({10.5f, 3.5f}).size(), 1u);
    // The convex hull of this outline would contain the point, so a collider that filled in the
    // notch fails here.
    EXPECT_EQ(world.overlap_point({12.0f, 2.0f}).size(), 0u);  // in the notch
}

TEST(PhysicsQueries, TheMarkerAsksWhichAreasItTouches) {
    Trace trace;
    Engine engine;
    Collider2D* marker = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& water = test::make_area(e, trace, "Water", {0.0f, 0.0f});
        water.set_tag("FishArea");
        test::make_area(e, trace, "Shore", {5.0f, 0.0f});
        Object& m = e.create_object("Marker");
        m.set_position({0.9f, 0.0f, 0.0f});
        marker = &m.add_component<CircleCollider2D>(0.2f);
    });
    PhysicsWorld& world = engine.physics();
    // Asks afresh on each call, so the same helper shows the answer before and after the marker
    // moves.
    auto tags = [&] {
        std::vector<std::string> out;
        for (Collider2D* c : world.overlapping(*marker))
            out.push_back(c->tag());
        return out;
    };
    EXPECT_EQ(tags(), std::vector<std::string>{"FishArea"});
    put(marker->object(), {4.0f, 0.0f});  // seen at once, no step needed
    EXPECT_EQ(tags(), std::vector<std::string>{""});
    marker->object().set_active(false);
    // A collider on an inactive object touches nothing, even though its position has not changed.
    EXPECT_TRUE(tags().empty());
}

TEST(PhysicsBadInput, DamagedValuesAreRefusedOrLeftOutWithoutHarm) {
    std::vector<std::string> errors;
    // Collects whatever is logged above Info, so refusals can be counted. The sink refers to the
    // local list, which is why the previous one is put back at the end.
    auto previous = log::set_sink([&](log::Level level, std::string_view line) {
        if (level != log::Level::Info) errors.emplace_back(line);
    });
    Yard y;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    y.body->set_velocity({nan, 1.0f});
    y.body->set_mass(0.0f);
    y.body->add_force({1.0f, std::numeric_limits<float>::infinity()});
    y.engine.physics().set_layers_collide(-1, 40, false);
    // The pair of layers out of range was refused without disturbing a valid pair.
    EXPECT_TRUE(y.engine.physics().layers_collide(0, 0));
    // One error for each of the four refused calls.
    EXPECT_EQ(errors.size(), 4u);
    y.engine.run_frames(3);
    // A velocity with one bad part is refused whole: its valid y of 1 would otherwise have moved
    // the hero 0.06 in three frames.
    EXPECT_EQ(y.at(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(y.body->mass(), 1.0f);

    // A hero thrown to a position that is not a number meets nothing and breaks nothing.
    test::make_area(y.engine, y.trace, "Area", {0.0f, 0.0f});
    put(*y.hero, {nan, 0.0f});
    y.engine.run_frames(2);
    EXPECT_TRUE(y.trace.empty());
    put(*y.hero, {0.0f, 0.0f});
    y.engine.run_frame();
    // Both sides hear of the contact only now, so the time spent at the invalid position left no
    // stale contact behind.
    EXPECT_EQ(y.trace, (Trace{"Hero:Enter(Area)", "Area:Enter(Hero)"}));

    // Outlines with too few points or crossing themselves still make usable colliders.
    Object& odd = y.engine.create_object("Odd");
    odd.add_component<PolygonCollider2D>(std::vector<Vec2>{});
    odd.add_component<PolygonCollider2D>(std::vector<Vec2>{{5.0f, 5.0f}});
    odd.add_component<EdgeCollider2D>(std::vector<Vec2>{});
    odd.add_component<PolygonCollider2D>(
        std::vector<Vec2>{{20.0f, 0.0f}, {22.0f, 2.0f}, {22.0f, 0.0f}, {20.0f, 2.0f}});  // a bow tie
    odd.add_component<BoxCollider2D>(Vec2{-2.0f, nan});
    // The single point still answers at its own place, and the empty polygon adds no second hit.
    EXPECT_EQ(y.engine.physics().overlap_point({5.0f, 5.0f}).size(), 1u);
    // The bow tie crosses itself at (21, 1), and this point lies in its left half.
    EXPECT_EQ(y.engine.physics().overlap_point({20.2f, 1.0f}).size(), 1u);
    // Stepping with all the odd shapes in place shows that the simulation copes with them as the
    // queries do.
    y.engine.run_frames(2);
    log::set_sink(previous);
}

}  // namespace
}  // namespace gb

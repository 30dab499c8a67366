/*
 * Checks which collider pairs report trigger callbacks, in which phase and in what order. The
 * first test calls the pair rules directly. The others build a small scene, run frames and compare
 * the lines that listeners wrote into a shared trace, such as "Area:Enter(Hero)" for the area
 * hearing that the hero came in. Traces are compared as whole sequences, so the delivery order is
 * tested along with the content. A frame runs one fixed step here, so a change made between frames
 * is looked for after the next run_frame, and the trace is cleared wherever only the later step
 * matters.
 */
#include <gtest/gtest.h>

#include "engine/physics/contact_rules.h"
#include "tests/support/physics_fixture.h"

namespace gb {
namespace {

using test::ContactLog;
using test::put;
using test::Trace;

// A pair reports a trigger when at least one side is a trigger, at least one side has a dynamic or
// kinematic body, the two do not share a body, and their layers meet. Blocking is a separate
// answer: it is expected here just for two solids on different bodies whose layers meet, so no row
// has both flags set.
TEST(PhysicsTriggerRules, WhichPairsReportTriggers) {
    const Rigidbody2D dynamic(BodyType::Dynamic);
    const Rigidbody2D kinematic(BodyType::Kinematic);
    const Rigidbody2D still(BodyType::Static);
    LayerMatrix layers;
    // Set in one order only, while the rows use both: layer 3 against 8 and layer 8 against 3. The
    // matrix therefore has to treat a pair of layers as unordered.
    layers.set(3, 8, false);
    struct Row {
        const char* name;
        // Each party is written as trigger flag, body and layer. Two parties belong to one body
        // when their pointers are equal, except that two null pointers mean no body rather than a
        // shared one: the row "two solids only block" has one null side and still blocks.
        ContactParty a, b;
        bool trigger;
        bool blocks;
    };
    const Row rows[] = {
        {"trigger and dynamic solid", {true, nullptr, 0}, {false, &dynamic, 0}, true, false},
        {"trigger on the dynamic body", {true, &dynamic, 0}, {false, nullptr, 0}, true, false},
        {"kinematic body counts", {true, nullptr, 0}, {false, &kinematic, 0}, true, false},
        {"static body counts as none", {true, nullptr, 0}, {false, &still, 0}, false, false},
        {"no body on either side", {true, nullptr, 0}, {true, nullptr, 0}, false, false},
        {"two solids only block", {false, nullptr, 0}, {false, &dynamic, 0}, false, true},
        {"parts of one body", {true, &dynamic, 0}, {false, &dynamic, 0}, false, false},
        {"solid parts of one body", {false, &dynamic, 0}, {false, &dynamic, 0}, false, false},
        {"layers that do not meet", {true, nullptr, 3}, {false, &dynamic, 8}, false, false},
        {"solids on layers that do not meet", {false, nullptr, 8}, {false, &dynamic, 3}, false, false},
        {"layer outside the matrix meets", {true, nullptr, 40}, {false, &dynamic, 8}, true, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(reports_trigger(r.a, r.b, layers), r.trigger) << r.name;
        // The rule must not depend on which collider the caller names first, so every row is asked
        // both ways round.
        EXPECT_EQ(reports_trigger(r.b, r.a, layers), r.trigger) << r.name << " (swapped)";
        EXPECT_EQ(blocks_motion(r.b, r.a, layers), r.blocks) << r.name;
    }
}

// The hero stands in the area; one frame (one fixed step) later the row's expectation holds.
struct Standing {
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;
    Object* areas = nullptr;
    Object* area = nullptr;
    Object* hero = nullptr;

    // By the end of the constructor the first step has run, so the trace already holds both Enter
    // lines and the contact is open. The area hangs under a parent so that rows can move or switch
    // it through that parent.
    Standing() {
        engine.build_scene("Fixture", [&](Engine& e) {
            areas = &e.create_object("Areas");
            area = &test::make_area(e, trace, "Area", {0.0f, 0.0f}, areas);
            hero = &test::make_hero(e, trace, {0.3f, 0.0f});
        });
        engine.run_frame();
    }
};

TEST(PhysicsTriggers, EnterStayAndExitFollowEveryWayAPairEnds) {
    struct Row {
        const char* name;
        // Applied once between two frames, after the Enter lines have been cleared. It gets the
        // whole fixture because some rows change the engine or the parent rather than the area or
        // the hero.
        std::function<void(Standing&)> act;
        int frames;
        Trace expected;
    };
    // The rows separate silence from separation. Deactivating or destroying an object ends the
    // contact and mutes that object's own listeners, so the other side alone hears the Exit.
    // Disabling just the collider, or changing body, layer or trigger flag, also ends the contact
    // but leaves both listeners able to hear it. The destroyed hero takes two frames: in the first
    // it still counts for the area's Stay but hears nothing itself, and in the second the area
    // gets its Exit.
    const Row rows[] = {
        {"stays every step",
         [](Standing&) {},
         2,
         {"Area:Stay(Hero)", "Hero:Stay(Area)", "Area:Stay(Hero)", "Hero:Stay(Area)"}},
        {"separation",
         [](Standing& s) {
             put(*s.hero, {5.0f, 0.0f});
         },
         1,
         {"Area:Exit(Hero)", "Hero:Exit(Area)"}},
        {"moving the parent away",
         [](Standing& s) {
             // The area is placed relative to its parent, so lifting the parent by 9 carries the
             // collider out of reach although the area's own position is unchanged.
             put(*s.areas, {0.0f, 9.0f});
         },
         1,
         {"Area:Exit(Hero)", "Hero:Exit(Area)"}},
        {"area deactivated: only the hero hears",
         [](Standing& s) { s.area->set_active(false); },
         1,
         {"Hero:Exit(Area)"}},
        {"hero destroyed: it is gone at the end of the frame, the area hears at the next step",
         [](Standing& s) { s.engine.destroy(*s.hero); },
         2,
         {"Area:Stay(Hero)", "Area:Exit(Hero)"}},
        {"collider disabled: both hear",
         [](Standing& s) { s.area->get_component<BoxCollider2D>()->set_enabled(false); },
         1,
         {"Area:Exit(Hero)", "Hero:Exit(Area)"}},
        {"layer pair switched off",
         [](Standing& s) {
             // Two changes are needed: the hero leaves its old layer for 3, then the pair 0 and 3
             // is switched off. Moving the hero instead of switching off layer 0 against itself
             // leaves the other pairs of the matrix alone.
             s.hero->set_layer(3);
             s.engine.physics().set_layers_collide(0, 3, false);
         },
         1,
         {"Area:Exit(Hero)", "Hero:Exit(Area)"}},
        {"parent switched off and on again",
         [](Standing& s) {
             // No step runs between the two calls, yet the old contact must not simply continue.
             // The next step closes it and opens a new one, with both Exit lines ahead of both
             // Enter lines.
             s.areas->set_active(false);
             s.areas->set_active(true);
         },
         1,
         {"Area:Exit(Hero)", "Hero:Exit(Area)", "Area:Enter(Hero)", "Hero:Enter(Area)"}},
        {"trigger turned solid",
         [](Standing& s) { s.area->get_component<BoxCollider2D>()->set_trigger(false); },
         1,
         {"Area:Exit(Hero)", "Hero:Exit(Area)"}},
        {"body disabled leaves a bare collider",
         [](Standing& s) { s.hero->get_component<Rigidbody2D>()->set_enabled(false); },
         1,
         {"Area:Exit(Hero)", "Hero:Exit(Area)"}},
        {"static body counts as none",
         [](Standing& s) { s.hero->get_component<Rigidbody2D>()->set_body_type(BodyType::Static); },
         1,
         {"Area:Exit(Hero)", "Hero:Exit(Area)"}},
        {"kinematic body still meets",
         [](Standing& s) { s.hero->get_component<Rigidbody2D>()->set_body_type(BodyType::Kinematic); },
         1,
         {"Area:Stay(Hero)", "Hero:Stay(Area)"}},
        {"disabled component hears nothing",
         [](Standing& s) { s.area->get_component<ContactLog>()->set_enabled(false); },
         1,
         {"Hero:Stay(Area)"}},
    };
    for (const Row& r : rows) {
        // A fresh engine for each row, so no row inherits contacts or layer settings from the one
        // before. The check that follows proves the contact is open; without it, a row expecting
        // an Exit could fail for the wrong reason.
        Standing s;
        ASSERT_EQ(s.trace, (Trace{"Area:Enter(Hero)", "Hero:Enter(Area)"})) << r.name;
        s.trace.clear();
        r.act(s);
        s.engine.run_frames(r.frames);
        EXPECT_EQ(s.trace, r.expected) << r.name;
    }
}

TEST(PhysicsTriggers, AnAreaSwitchedOnAroundTheHeroReportsHimAgain) {
    Standing s;
    s.areas->set_active(false);
    // This frame delivers the Exit to the hero, which is why the trace is cleared after it. The
    // following frame must then be silent, showing that an ended contact is reported once.
    s.engine.run_frame();
    s.trace.clear();
    s.engine.run_frame();
    EXPECT_TRUE(s.trace.empty());
    s.areas->set_active(true);
    s.engine.run_frame();
    EXPECT_EQ(s.trace, (Trace{"Area:Enter(Hero)", "Hero:Enter(Area)"}));
}

TEST(PhysicsTriggers, TwoBareCollidersNeverMeet) {
    Trace trace;
    Engine engine;
    engine.build_scene("Fixture", [&](Engine& e) {
        test::make_area(e, trace, "A", {0.0f, 0.0f});
        test::make_area(e, trace, "B", {0.5f, 0.0f});
    });
    engine.run_frames(3);
    EXPECT_TRUE(trace.empty());
}

// The hero's body has its collider on the child "Feet", so each contact is heard by the area, the
// feet and then the hero's own listener. The pair with "Late" leads because that area was created
// first, even though it becomes active after the others exist.
TEST(PhysicsTriggers, CallbacksGoByCreationOrderAndAlsoToTheBodyOfAChildCollider) {
    Trace trace;
    Engine engine;
    Object* late = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        late = &test::make_area(e, trace, "Late", {0.0f, 1.0f});
        late->set_active(false);  // created first, joins the world last
        test::make_area(e, trace, "First", {0.0f, 0.0f});
        Object& hero = e.create_object("Hero");
        hero.add_component<Rigidbody2D>(BodyType::Kinematic);
        hero.add_component<ContactLog>(trace, "Hero");
        Object& feet = e.create_object("Feet", &hero);
        feet.add_component<CircleCollider2D>(0.2f);
        feet.add_component<ContactLog>(trace, "Feet");
    });
    late->set_active(true);
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"Late:Enter(Feet)", "Feet:Enter(Late)", "Hero:Enter(Late)", "First:Enter(Feet)",
                            "Feet:Enter(First)", "Hero:Enter(First)"}));
}

// A wall of bare colliders hears nothing, step after step, until a component that listens
// joins it; from then on that component hears every phase.
TEST(PhysicsTriggers, AWallOfBareCollidersHearsOnceAListenerJoinsIt) {
    Trace trace;
    Engine engine;
    Object* wall = nullptr;
    Object* hero = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        wall = &e.create_object("Wall");
        // Three colliders on one object make three separate pairs with the hero. That is why the
        // single listener added later hears each phase three times per step.
        for (int i = 0; i < 3; ++i)
            wall->add_component<BoxCollider2D>(Vec2{2.0f, 2.0f}).set_trigger(true);
        hero = &e.create_object("Hero");
        hero->add_component<Rigidbody2D>();
        hero->add_component<CircleCollider2D>(0.5f);
    });
    engine.run_frames(3);
    // The contacts were open long before this listener arrived, so its first lines are Stay and
    // not Enter. Joining late does not replay the beginning of a contact.
    wall->add_component<ContactLog>(trace, "Wall");
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"Wall:Stay(Hero)", "Wall:Stay(Hero)", "Wall:Stay(Hero)"}));
    trace.clear();
    put(*hero, {5.0f, 0.0f});
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"Wall:Exit(Hero)", "Wall:Exit(Hero)", "Wall:Exit(Hero)"}));
    trace.clear();
    put(*hero, {0.0f, 0.0f});
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"Wall:Enter(Hero)", "Wall:Enter(Hero)", "Wall:Enter(Hero)"}));
}

// The hero stands still for a few steps beside an area, or in it; then the area alone
// changes, and the very next step reports it.
TEST(PhysicsTriggers, AHeroStandingStillSeesEveryChangeOfTheAreasAroundHim) {
    struct Row {
        const char* name;
        Vec2 area_at;  // the hero stands at the origin
        bool area_on;
        std::function<void(Engine&, Object& area, Trace&)> change;
        Trace expected;
    };
    const Vec2 beside{5.0f, 0.0f};
    const Vec2 on_him{0.5f, 0.0f};
    const Trace entered{"Area:Enter(Hero)", "Hero:Enter(Area)"};
    // In "grown to reach him" the area stays centred at x = 5; a width of 12 reaches back to x =
    // -1, past the hero at the origin. The new area is created after the hero, so the hero's line
    // comes first in that row, whereas the original area was created before him and leads in the
    // others.
    const Row rows[] = {
        {"moved onto him", beside, true, [](Engine&, Object& a, Trace&) { put(a, {0.5f, 0.0f}); }, entered},
        {"grown to reach him", beside, true,
         [](Engine&, Object& a, Trace&) { a.get_component<BoxCollider2D>()->set_size({12.0f, 2.0f}); }, entered},
        {"switched on around him", on_him, false, [](Engine&, Object& a, Trace&) { a.set_active(true); }, entered},
        {"a new one made on him", beside, true,
         [](Engine& e, Object&, Trace& trace) { test::make_area(e, trace, "New", {0.0f, 0.0f}); },
         {"Hero:Enter(New)", "New:Enter(Hero)"}},
        {"moved off him", on_him, true, [](Engine&, Object& a, Trace&) { put(a, {5.0f, 0.0f}); },
         {"Area:Exit(Hero)", "Hero:Exit(Area)"}},
        {"switched off", on_him, true, [](Engine&, Object& a, Trace&) { a.set_active(false); },
         {"Hero:Exit(Area)"}},
    };
    for (const Row& r : rows) {
        Trace trace;
        Engine engine;
        Object* area = nullptr;
        engine.build_scene("Fixture", [&](Engine& e) {
            area = &test::make_area(e, trace, "Area", r.area_at);
            area->set_active(r.area_on);
            test::make_hero(e, trace, {0.0f, 0.0f});
        });
        // Several unchanged steps let the situation settle, so the test would catch a step that
        // skips a hero who has not moved and thereby misses a change in the area.
        engine.run_frames(3);
        trace.clear();
        r.change(engine, *area, trace);
        engine.run_frame();
        // Stay lines are dropped so that each row lists just the contacts that begin or end.
        std::erase_if(trace, [](const std::string& line) { return line.find(":Stay(") != std::string::npos; });
        EXPECT_EQ(trace, r.expected) << r.name;
    }
}

TEST(PhysicsTriggers, CallbacksThatDestroyAndDeactivateDuringDispatchAreSafe) {
    Trace trace;
    Engine engine;
    Object* hero = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& a = test::make_area(e, trace, "A", {0.0f, 0.0f});
        Object& b = test::make_area(e, trace, "B", {0.5f, 0.0f});
        hero = &test::make_hero(e, trace, {0.3f, 0.0f});
        // Runs in the middle of dispatch, while the hero's contact with B and the hero's own Enter
        // are still to be delivered. Whatever has been switched off or destroyed by then must be
        // skipped, which leaves A's line as the only one.
        a.get_component<ContactLog>()->on_enter = [&e, &b](Collider2D& other) {
            b.set_active(false);
            e.destroy(other.object());
        };
    });
    engine.run_frame();
    // The hero, destroyed by A's callback, hears nothing more; B, switched off, neither.
    EXPECT_EQ(trace, (Trace{"A:Enter(Hero)"}));
    trace.clear();
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"A:Exit(Hero)"}));
    trace.clear();
    engine.run_frame();
    EXPECT_TRUE(trace.empty());
}

// Contacts are found before callbacks go out, so an area made inside a callback has to wait one
// step. In that step its Enter lines precede the Stay lines of the older contact, although A was
// created first.
TEST(PhysicsTriggers, ATriggerCreatedDuringDispatchMeetsAtTheNextStep) {
    Trace trace;
    Engine engine;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& a = test::make_area(e, trace, "A", {0.0f, 0.0f});
        test::make_hero(e, trace, {0.3f, 0.0f});
        a.get_component<ContactLog>()->on_enter = [&e, &trace](Collider2D&) {
            test::make_area(e, trace, "Spawned", {0.0f, 0.0f});
        };
    });
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"A:Enter(Hero)", "Hero:Enter(A)"}));
    trace.clear();
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"Hero:Enter(Spawned)", "Spawned:Enter(Hero)", "A:Stay(Hero)", "Hero:Stay(A)"}));
}

TEST(PhysicsTriggers, ASceneTornDownWithOpenContactsReportsNothing) {
    Trace trace;
    Engine engine;
    engine.register_scene("Next", [&](Engine& e) { test::make_area(e, trace, "Fresh", {0.0f, 0.0f}); });
    engine.build_scene("Fixture", [&](Engine& e) {
        test::make_area(e, trace, "Area", {0.0f, 0.0f});
        test::make_hero(e, trace, {0.3f, 0.0f});
    });
    engine.run_frame();
    // Loading the next scene must drop this pending Exit along with the old contacts. Both scenes
    // record into the same trace, so a leftover line would show.
    engine.find("Area")->set_active(false);  // leaves an exit pending
    trace.clear();
    engine.load_scene("Next");
    engine.run_frames(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(engine.physics().overlap_point({0.3f, 0.0f}).size(), 1u);  // only the new scene's area
}

}  // namespace
}  // namespace gb

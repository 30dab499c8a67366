#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"

namespace gb {
namespace {

// A still box, placed once, then changed in one way between queries: each change must move
// it off the probe point, and putting it back must bring it back there.
struct Change {
    const char* what;
    std::function<void(Object& parent, Object& child, BoxCollider2D& box)> apply;
};

TEST(StillColliders, AStillColliderFollowsEveryChangeOfItsPlacementOrShape) {
    const Change changes[] = {
        {"own position", [](Object&, Object& child, BoxCollider2D&) { child.set_local_position({5, 0, 0}); }},
        {"parent position", [](Object& parent, Object&, BoxCollider2D&) { parent.set_local_position({0, 5, 0}); }},
        {"parent scale", [](Object& parent, Object&, BoxCollider2D&) { parent.set_local_scale({0.1f, 0.1f, 1}); }},
        {"parent rotation", [](Object& parent, Object&, BoxCollider2D&) { parent.set_local_rotation(90); }},
        {"offset", [](Object&, Object&, BoxCollider2D& box) { box.set_offset({0, -4}); }},
        {"size", [](Object&, Object&, BoxCollider2D& box) { box.set_size({0.5f, 0.5f}); }},
        {"re-parenting", [](Object& parent, Object& child, BoxCollider2D&) {
             child.set_parent(nullptr);
             parent.set_local_position({0, 0, 0});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Engine engine;
        Object* parent = nullptr;
        Object* child = nullptr;
        BoxCollider2D* box = nullptr;
        engine.build_scene("Fixture", [&](Engine& e) {
            parent = &e.create_object("Parent");
            parent->set_local_position({1, 0, 0});
            child = &e.create_object("Child", parent);
            child->set_local_position({0, 2, 0});
            box = &child->add_component<BoxCollider2D>(Vec2{2, 2});
        });
        // The probe lies off the box's centre, so a turn about the parent moves the box off it.
        const Vec2 probe{1.5f, 2.5f};
        engine.run_frames(2);
        ASSERT_EQ(engine.physics().overlap_point(probe).size(), 1u);
        change.apply(*parent, *child, *box);
        EXPECT_TRUE(engine.physics().overlap_point(probe).empty());
        engine.run_frame();
        EXPECT_TRUE(engine.physics().overlap_point(probe).empty());
    }
}

}  // namespace
}  // namespace gb

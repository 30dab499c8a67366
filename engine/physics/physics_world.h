#pragma once
// 2D physics of the scene: bodies, colliders and trigger contacts.
//
// Box2D serves for geometry only (its broad-phase tree and distance tests); motion is ours. The
// object's transform is the single truth: each fixed step reads every collider's placement from
// its transform, so teleports, tweens and position writes simply count. A dynamic body then
// moves by its velocity with a swept test against solid colliders that stops it at a contact
// and slides it along; a body placed inside a solid by a write is neither pushed out nor held.
// Kinematic bodies move by velocity through everything. No contact ever moves what a write put.
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_rules.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/trigger_tracker.h"

namespace gb {

class Engine;
class Object;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: move bodies, then report trigger exits, enters and stays.
    void step(float dt);

    // Which layer pairs meet, for solids and triggers; all do by default. Layers outside 0..31
    // are refused with an error.
    void set_layers_collide(int a, int b, bool collide);
    bool layers_collide(int a, int b) const { return layers_.collide(a, b); }

    // Queries on the current transforms, answered in creation order.
    // Colliders whose shape holds the point (an edge holds none), on the layers of the mask.
    std::vector<Collider2D*> overlap_point(Vec2 point, uint32_t layer_mask = ~uint32_t{0});
    // Colliders touching this one, solid or trigger, on layers that meet its layer; none of its own body.
    std::vector<Collider2D*> overlapping(const Collider2D& collider);

    // Forgets the contacts of a scene that was torn down, without reporting them.
    void clear_contacts() { triggers_.clear(); }

    // Called by colliders and bodies.
    uint64_t next_order() { return ++last_order_; }
    void add_collider(Collider2D& collider);
    void remove_collider(Collider2D& collider);
    void add_body(Rigidbody2D& body);
    void remove_body(Rigidbody2D& body);
    // The nearest enabled body on the object or above it.
    Rigidbody2D* body_of(const Object& object) const;

private:
    void map_body(Rigidbody2D& body);
    void place_all();
    void link_bodies();
    Rigidbody2D* body_now(const Collider2D& collider) const;
    void place(Collider2D& collider);
    static bool placed_as_now(const Collider2D& collider);
    static void remember_placement(Collider2D& collider);
    void move_bodies(float dt);
    void slide(Rigidbody2D& body, b2Vec2 motion);
    void translate(Rigidbody2D& body, b2Vec2 motion);
    // Every pair that meets now, into meeting_.
    void collect_meeting_pairs();
    static bool shapes_meet(Collider2D& mover, const Collider2D& other);
    void dispatch(const std::vector<TriggerTracker::Event>& events) const;
    void notify(Collider2D& self, Collider2D& other, TriggerTracker::Phase phase) const;
    static void call_hook(Component& c, Collider2D& other, TriggerTracker::Phase phase);
    ContactParty party(const Collider2D& collider) const;
    static bool created_before_collider(const Collider2D* x, const Collider2D* y);
    static bool created_before_body(const Rigidbody2D* x, const Rigidbody2D* y);
    static bool on_moving_body(const Collider2D& collider);

    // Calls visit(Collider2D&) for every collider whose tree box touches the box.
    template <class Visit>
    void query(const b2AABB& box, Visit visit) const {
        struct Callback {
            const b2DynamicTree& tree;
            Visit& visit;
            bool QueryCallback(int32 proxy) {
                visit(*static_cast<Collider2D*>(tree.GetUserData(proxy)));
                return true;
            }
        } callback{tree_, visit};
        tree_.Query(&callback, box);
    }

    Engine& engine_;
    LayerMatrix layers_;
    b2DynamicTree tree_;
    std::vector<Collider2D*> colliders_;  // in the world, by creation order
    std::vector<Rigidbody2D*> bodies_;    // in the world, by creation order
    std::unordered_map<const Object*, Rigidbody2D*> body_by_object_;
    std::vector<std::unordered_map<const Object*, Rigidbody2D*>::node_type> spare_body_nodes_;
    TriggerTracker triggers_;
    std::vector<TriggerTracker::Pair> meeting_;
    // A moving collider and a solid it may run into this step; reused by every slide.
    struct Obstacle {
        const Collider2D* mover;
        const Collider2D* solid;
    };
    std::vector<Obstacle> obstacles_;
    uint64_t last_order_ = 0;
    uint64_t last_registration_ = 0;
    uint64_t last_placement_ = 0;
    // Bodies and colliders joining or leaving, and the scene tree, as of the last linking.
    uint64_t membership_version_ = 0;
    uint64_t linked_membership_ = ~uint64_t{0};
    uint64_t linked_tree_ = ~uint64_t{0};
};

}  // namespace gb

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine.h"

namespace gb {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}

void PhysicsWorld::step(float dt) {
    place_all();
    move_bodies(dt);
    collect_meeting_pairs();
    dispatch(triggers_.advance(meeting_).events);
    triggers_.release_step();
}

void PhysicsWorld::set_layers_collide(int a, int b, bool collide) {
    if (!layers_.set(a, b, collide)) {
        log::error("PhysicsWorld: layers " + std::to_string(a) + " and " + std::to_string(b) +
                   " are not both within 0..31; the layer matrix is unchanged");
    }
}

void PhysicsWorld::add_collider(Collider2D& collider) {
    if (collider.registration_ != 0) return;
    collider.registration_ = ++last_registration_;
    ++membership_version_;
    colliders_.insert(
        std::upper_bound(colliders_.begin(), colliders_.end(), &collider, created_before_collider),
        &collider);
}

void PhysicsWorld::remove_collider(Collider2D& collider) {
    if (collider.registration_ != 0) {
        std::erase(colliders_, &collider);
        ++membership_version_;
        if (collider.proxy_ != b2_nullNode) tree_.DestroyProxy(collider.proxy_);
        collider.proxy_ = b2_nullNode;
        collider.registration_ = 0;
        collider.placed_ = false;
        collider.reshaped();
        collider.body_ = nullptr;
    }
    triggers_.depart(collider);
}

void PhysicsWorld::add_body(Rigidbody2D& body) {
    if (body.registered_) return;
    if (body_by_object_.contains(&body.object())) {
        log::warning("Rigidbody2D: " + body.object().name() +
                     " already has a body; the second one is ignored");
        return;
    }
    map_body(body);
    body.registered_ = true;
    ++membership_version_;
    bodies_.insert(std::upper_bound(bodies_.begin(), bodies_.end(), &body, created_before_body), &body);
}

void PhysicsWorld::remove_body(Rigidbody2D& body) {
    if (!body.registered_) return;
    body.registered_ = false;
    ++membership_version_;
    body.colliders_.clear();
    std::erase(bodies_, &body);
    spare_body_nodes_.push_back(body_by_object_.extract(&body.object()));
}

// A body that comes and goes with its object's activation (the float, a shadow) takes the map
// entry a removed one left, so it allocates nothing once warm.
void PhysicsWorld::map_body(Rigidbody2D& body) {
    if (spare_body_nodes_.empty()) {
        body_by_object_.emplace(&body.object(), &body);
        return;
    }
    auto node = std::move(spare_body_nodes_.back());
    spare_body_nodes_.pop_back();
    node.key() = &body.object();
    node.mapped() = &body;
    body_by_object_.insert(std::move(node));
}

Rigidbody2D* PhysicsWorld::body_of(const Object& object) const {
    for (const Object* o = &object; o; o = o->parent()) {
        if (auto it = body_by_object_.find(o); it != body_by_object_.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::place_all() {
    link_bodies();
    for (Collider2D* c : colliders_)
        place(*c);
}

// Which body carries which collider changes only when one joins or leaves, or the tree changes.
void PhysicsWorld::link_bodies() {
    if (linked_membership_ == membership_version_ && linked_tree_ == engine_.tree_version()) return;
    linked_membership_ = membership_version_;
    linked_tree_ = engine_.tree_version();
    for (Rigidbody2D* body : bodies_)
        body->colliders_.clear();
    for (Collider2D* c : colliders_) {
        c->body_ = body_of(c->object());
        if (c->body_) c->body_->colliders_.push_back(c);
    }
}

namespace {

ShapeFrame local_frame(const Object& object) {
    const Transform& t = object.transform();
    const b2Rot turn(t.local_rotation * kDegToRad);
    const Vec3 s = t.local_scale;
    return {s.x * turn.GetXAxis(), s.y * turn.GetYAxis(), b2Vec2(t.local_position.x, t.local_position.y), {}};
}

ShapeFrame world_frame(const Object& object, Vec2 offset) {
    ShapeFrame frame = local_frame(object);
    for (const Object* o = object.parent(); o; o = o->parent())
        frame = frame.within(local_frame(*o));
    frame.offset = offset;
    return frame;
}

}  // namespace

// The link made at the step's start, unless a callback has changed what it was made of since.
Rigidbody2D* PhysicsWorld::body_now(const Collider2D& c) const {
    const bool linked = linked_membership_ == membership_version_ && linked_tree_ == engine_.tree_version();
    return linked && c.registration_ != 0 ? c.body_ : body_of(c.object());
}

// Placement is a pure function of these: the same values, bit for bit, place the same shape.
bool PhysicsWorld::placed_as_now(const Collider2D& c) {
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (c.placed_chain_.empty() || !same(c.offset_, c.placed_offset_)) return false;
    size_t i = 0;
    for (const Object* o = &c.object(); o; o = o->parent(), ++i) {
        if (i == c.placed_chain_.size() || !same(o->transform(), c.placed_chain_[i])) return false;
    }
    return i == c.placed_chain_.size();
}

void PhysicsWorld::remember_placement(Collider2D& c) {
    c.placed_chain_.clear();
    for (const Object* o = &c.object(); o; o = o->parent())
        c.placed_chain_.push_back(o->transform());
    c.placed_offset_ = c.offset_;
}

// Still colliders keep their shape until their object, a parent or the shape changes.
void PhysicsWorld::place(Collider2D& c) {
    if (placed_as_now(c)) return;
    remember_placement(c);
    c.pieces_.clear();
    c.build_pieces(world_frame(c.object(), c.offset_), c.pieces_);
    c.bounds_ = shape_bounds(c.world_shape());
    c.placement_ = ++last_placement_;
    // A transform or shape that is not finite keeps the collider out of every contact.
    c.placed_ = c.bounds_.IsValid();
    if (!c.placed_) return;
    if (c.proxy_ == b2_nullNode) {
        c.proxy_ = tree_.CreateProxy(c.bounds_, &c);
    } else {
        tree_.MoveProxy(c.proxy_, c.bounds_, b2Vec2_zero);
    }
}

bool PhysicsWorld::created_before_collider(const Collider2D* x, const Collider2D* y) {
    return x->order_ < y->order_;
}
bool PhysicsWorld::created_before_body(const Rigidbody2D* x, const Rigidbody2D* y) {
    return x->order_ < y->order_;
}
bool PhysicsWorld::on_moving_body(const Collider2D& c) {
    return c.placed_ && c.body_ && c.body_->moves();
}

ContactParty PhysicsWorld::party(const Collider2D& c) const {
    return {c.trigger_, c.body_, c.object().layer()};
}

void PhysicsWorld::collect_meeting_pairs() {
    std::vector<TriggerTracker::Pair>& pairs = meeting_;
    pairs.clear();
    for (Collider2D* c : colliders_) {
        if (!on_moving_body(*c)) continue;
        const ContactParty own = party(*c);
        query(c->bounds_, [&](Collider2D& other) {
            if (&other == c || !other.placed_) return;
            // Two moving sides: the one created first looks for both.
            if (on_moving_body(other) && other.order_ < c->order_) return;
            if (!reports_trigger(own, party(other), layers_)) return;
            if (shapes_meet(*c, other)) pairs.push_back(TriggerTracker::pair_of(*c, other));
        });
        std::swap(c->met_, c->meeting_now_);
        c->meeting_now_.clear();
    }
}

// The overlap test is a pure function of both shapes: a pair placed as at the last step
// meets as it did then.
bool PhysicsWorld::shapes_meet(Collider2D& mover, const Collider2D& other) {
    const auto same = [&](const Collider2D::Met& m) {
        return m.other == &other && m.own_placement == mover.placement_ && m.other_placement == other.placement_;
    };
    const auto known = std::find_if(mover.met_.begin(), mover.met_.end(), same);
    const bool overlap =
        known != mover.met_.end() ? known->overlap : shapes_overlap(mover.world_shape(), other.world_shape());
    mover.meeting_now_.push_back({&other, mover.placement_, other.placement_, overlap});
    return overlap;
}

// Callbacks may destroy, deactivate or create objects: the events are a snapshot, objects are
// only torn down at the end of the frame, and every recipient is checked when its turn comes.
void PhysicsWorld::dispatch(const std::vector<TriggerTracker::Event>& events) const {
    for (const auto& e : events) {
        notify(*e.a, *e.b, e.phase);
        notify(*e.b, *e.a, e.phase);
    }
}

namespace {

ComponentHook hook_of(TriggerTracker::Phase phase) {
    switch (phase) {
        case TriggerTracker::Phase::Exit:
            return ComponentHook::TriggerExit;
        case TriggerTracker::Phase::Enter:
            return ComponentHook::TriggerEnter;
        case TriggerTracker::Phase::Stay:
            break;
    }
    return ComponentHook::TriggerStay;
}

}  // namespace

// Every active and enabled component of the collider's object hears it, and those of the
// body's object when the collider sits below its body. An object none of whose components
// has the hook (a wall of colliders) is passed over.
void PhysicsWorld::notify(Collider2D& self, Collider2D& other, TriggerTracker::Phase phase) const {
    Object& own = self.object();
    if (own.destroyed()) return;
    const ComponentHook hook = hook_of(phase);
    auto tell = [&](Object& object) {
        if (object.lacks_hook(hook)) return;
        const auto& components = object.components();
        const size_t count = components.size();
        // Whether the object is active changes only with the tree: ask again only then.
        uint64_t asked_at = ~engine_.tree_version();
        bool active = false;
        bool all_lack = true;
        for (size_t i = 0; i < count && i < components.size(); ++i) {
            Component* c = components[i].get();
            if (asked_at != engine_.tree_version()) {
                asked_at = engine_.tree_version();
                active = !object.torn_down() && object.active_in_hierarchy();
            }
            if (active && c->enabled()) call_hook(*c, other, phase);
            all_lack = all_lack && c->hook_unused(hook);
        }
        if (all_lack && count == components.size()) object.note_lacks_hook(hook);
    };
    tell(own);
    if (Rigidbody2D* body = body_now(self); body && &body->object() != &own) tell(body->object());
}

void PhysicsWorld::call_hook(Component& c, Collider2D& other, TriggerTracker::Phase phase) {
    switch (phase) {
        case TriggerTracker::Phase::Exit:
            c.OnTriggerExit2D(other);
            break;
        case TriggerTracker::Phase::Enter:
            c.OnTriggerEnter2D(other);
            break;
        case TriggerTracker::Phase::Stay:
            c.OnTriggerStay2D(other);
            break;
    }
}

std::vector<Collider2D*> PhysicsWorld::overlap_point(Vec2 point, uint32_t layer_mask) {
    place_all();
    const b2Vec2 p(point.x, point.y);
    std::vector<Collider2D*> found;
    query(b2AABB{p, p}, [&](Collider2D& c) {
        const int layer = c.object().layer();
        const bool in_mask = !LayerMatrix::valid(layer) || ((layer_mask >> layer) & 1u);
        if (c.placed_ && in_mask && shape_contains(c.world_shape(), p)) found.push_back(&c);
    });
    std::sort(found.begin(), found.end(), created_before_collider);
    return found;
}

std::vector<Collider2D*> PhysicsWorld::overlapping(const Collider2D& collider) {
    place_all();
    std::vector<Collider2D*> found;
    if (collider.registration_ == 0 || !collider.placed_) return found;
    query(collider.bounds_, [&](Collider2D& other) {
        if (&other == &collider || !other.placed_) return;
        if (collider.body_ && collider.body_ == other.body_) return;
        if (!layers_.collide(collider.object().layer(), other.object().layer())) return;
        if (shapes_overlap(collider.world_shape(), other.world_shape())) found.push_back(&other);
    });
    std::sort(found.begin(), found.end(), created_before_collider);
    return found;
}

}  // namespace gb

/*
 * Keeps the scene tree, in which a parent shares ownership of its children and the engine lists
 * the objects without a parent. Active state and world placement are worked out by walking the
 * parents on each call, so a change to an ancestor shows at once. Changes to the tree or to an
 * active flag are reported to the engine, and components are notified only when their effective
 * state flips.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/engine.h"

namespace gb {
namespace {

// Positive degrees turn x towards y: (1, 0) by 90 gives about (0, 1).
Vec2 rotate(Vec2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Object::Object(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Object::~Object() = default;

bool Object::active_in_hierarchy() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!o->active_self_) return false;
    }
    return true;
}

void Object::set_active(bool active) {
    if (active_self_ == active) return;
    // Read before the flag changes. Under an inactive parent both readings are false, so nothing
    // is propagated.
    const bool was = active_in_hierarchy();
    active_self_ = active;
    engine_.note_tree_changed();
    const bool now = active_in_hierarchy();
    if (was != now) propagate_activation(now);
}

void Object::propagate_activation(bool now_active) {
    // Indexing and rereading the size keeps both loops valid if a callback appends to the vector.
    for (size_t i = 0; i < components_.size(); ++i)
        engine_.on_activation_changed(*components_[i], now_active);
    for (size_t i = 0; i < children_.size(); ++i) {
        // A child switched off itself was inactive before and stays so, which lets its whole
        // subtree be skipped.
        if (children_[i]->active_self_) children_[i]->propagate_activation(now_active);
    }
}

Object* Object::child(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name && !c->destroyed()) return c.get();
    }
    return nullptr;
}

// Takes one name per turn: "a/b" finds child a, then b below it. A missing step gives null, and so
// does an empty path, never this object itself.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        at = at->child(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at == this ? nullptr : at);
}

Object* Object::find_descendant(std::string_view name) const {
    // Each child's subtree is searched before its next sibling, and a destroyed child hides
    // everything below it.
    for (const auto& c : children_) {
        if (c->destroyed()) continue;
        if (c->name_ == name) return c.get();
        if (Object* deeper = c->find_descendant(name)) return deeper;
    }
    return nullptr;
}

void Object::set_parent(Object* parent, bool keep_world_position) {
    if (parent == parent_) return;
    const Vec3 world = position();
    const bool was_active = active_in_hierarchy();
    // Keeps the object alive between leaving the old list and joining the new one, as the old list
    // may hold the last reference.
    std::shared_ptr<Object> self = shared_from_this();
    if (parent_) {
        std::erase_if(parent_->children_, [&](const auto& c) { return c.get() == this; });
    } else {
        engine_.detach_root(*this);
    }
    parent_ = parent;
    engine_.note_tree_changed();
    engine_.note_world_order_changed();
    if (parent_) {
        parent_->children_.push_back(self);
    } else {
        engine_.attach_root(self);
    }
    // Only the position is restored; world rotation and scale follow the new parent.
    if (keep_world_position) set_position(world);
    const bool now_active = active_in_hierarchy();
    if (!torn_down_ && was_active != now_active) propagate_activation(now_active);
}

int Object::sibling_index() const {
    const auto& siblings = parent_ ? parent_->children_ : engine_.roots();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void Object::set_sibling_index(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    std::shared_ptr<Object> self = *it;
    siblings.erase(it);
    // The index counts positions after the object is taken out: in A, B, C, moving A to 1 gives B,
    // A, C. Out-of-range values go to the nearest end.
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    engine_.note_tree_changed();
    engine_.note_world_order_changed();
}

void Object::set_as_last_sibling() {
    set_sibling_index(static_cast<int>(parent_ ? parent_->children_.size() : 0));
}

// Scales, turns, then shifts, and hands the result up to the parent. With scale 2, rotation 90 and
// position (5, 0), local (1, 0) becomes about (5, 2).
Vec3 Object::transform_point(Vec3 local) const {
    const Vec3& s = transform_.local_scale;
    const Vec2 turned = rotate({local.x * s.x, local.y * s.y}, transform_.local_rotation);
    const Vec3 in_parent = transform_.local_position + Vec3{turned.x, turned.y, local.z * s.z};
    return parent_ ? parent_->transform_point(in_parent) : in_parent;
}

// Undoes transform_point in reverse, starting from the outermost parent. An axis with zero scale
// gives 0 instead of a division by zero.
Vec3 Object::inverse_transform_point(Vec3 world) const {
    const Vec3 in_parent = parent_ ? parent_->inverse_transform_point(world) : world;
    const Vec3 offset = in_parent - transform_.local_position;
    const Vec2 turned = rotate(offset.xy(), -transform_.local_rotation);
    const Vec3& s = transform_.local_scale;
    auto divide = [](float v, float by) { return by == 0.0f ? 0.0f : v / by; };
    return {divide(turned.x, s.x), divide(turned.y, s.y), divide(offset.z, s.z)};
}

// The object's own scale and rotation don't move its origin, so the conversion starts at the
// parent.
Vec3 Object::position() const {
    return parent_ ? parent_->transform_point(transform_.local_position) : transform_.local_position;
}

void Object::set_position(Vec3 world) {
    transform_.local_position = parent_ ? parent_->inverse_transform_point(world) : world;
}

float Object::rotation() const {
    float degrees = 0.0f;
    for (const Object* o = this; o; o = o->parent_)
        degrees += o->transform_.local_rotation;
    return normalized_degrees(degrees);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below a turned parent
// with uneven scale.
Vec3 Object::lossy_scale() const {
    Vec3 scale = transform_.local_scale;
    for (const Object* o = parent_; o; o = o->parent_) {
        scale = {scale.x * o->transform_.local_scale.x, scale.y * o->transform_.local_scale.y,
                 scale.z * o->transform_.local_scale.z};
    }
    return scale;
}

RectTransform& Object::make_rect() {
    if (!rect_) rect_ = std::make_unique<RectTransform>();
    return *rect_;
}

void Object::note_lacks_hook(ComponentHook hook) {
    // Bits learnt at another component count are dropped, since a newer component may have the
    // hook.
    if (lacked_at_count_ != components_.size()) {
        lacked_hooks_ = 0;
        lacked_at_count_ = components_.size();
    }
    lacked_hooks_ |= static_cast<uint8_t>(hook);
}

void Object::attach_component(std::shared_ptr<Component> component) {
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // A cached null may be wrong once this component is added, so lookups are cleared before the
    // engine hears of it.
    lookups_.clear();
    engine_.on_component_attached(ref);
}

}  // namespace gb

#pragma once
// Small physics scenes for tests: a trigger area and a hero walking body, with a component that
// records trigger callbacks as "label:Enter(OtherObject)" lines.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/support/trace.h"

namespace gb::test {

class ContactLog : public Component {
public:
    ContactLog(Trace& trace, std::string label)
        : Component("ContactLog"), trace_(trace), label_(std::move(label)) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        record("Enter", other);
        if (on_enter) on_enter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override { record("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { record("Exit", other); }

    std::function<void(Collider2D&)> on_enter;

private:
    void record(const char* what, Collider2D& other) {
        trace_.push_back(label_ + ":" + what + "(" + other.object().name() + ")");
    }
    Trace& trace_;
    std::string label_;
};

inline Object& make_area(Engine& e, Trace& trace, const std::string& name, Vec2 at,
                         Object* parent = nullptr) {
    Object& area = e.create_object(name, parent);
    area.set_position({at.x, at.y, 0.0f});
    area.add_component<BoxCollider2D>(Vec2{2.0f, 2.0f}).set_trigger(true);
    area.add_component<ContactLog>(trace, name);
    return area;
}

inline Object& make_hero(Engine& e, Trace& trace, Vec2 at) {
    Object& hero = e.create_object("Hero");
    hero.set_tag("Player");
    hero.set_position({at.x, at.y, 0.0f});
    hero.add_component<Rigidbody2D>();
    hero.add_component<CircleCollider2D>(0.5f);
    hero.add_component<ContactLog>(trace, "Hero");
    return hero;
}

// A kinematic trigger named and tagged `tag`: what sensors that tell colliders apart by tag see.
inline Object& make_tagged_mover(Engine& e, const std::string& tag, Vec3 at) {
    Object& o = e.create_object(tag);
    o.set_tag(tag);
    o.set_position(at);
    o.add_component<Rigidbody2D>(BodyType::Kinematic);
    o.add_component<CircleCollider2D>(0.3f).set_trigger(true);
    return o;
}

inline void put(Object& o, Vec2 at) {
    o.set_position({at.x, at.y, o.position().z});
}

}  // namespace gb::test

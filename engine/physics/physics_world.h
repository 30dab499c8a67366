#pragma once
// 2D physics of the scene: bodies, colliders and trigger contacts.
namespace gb {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine_(engine) {}
    // One fixed step: move bodies, then report trigger enter, stay and exit.
    void step(float dt);

private:
    Engine& engine_;
};

}  // namespace gb

#include "engine/physics/physics_world.h"

namespace gb {

void PhysicsWorld::step(float /*dt*/) { (void)engine_; }

}  // namespace gb

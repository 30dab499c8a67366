#include "game/field/collision_layers.h"

#include "engine/physics/physics_world.h"

namespace gb::game {

void SeparateFieldSolidLayers(gb::PhysicsWorld& physics) {
    for (int a : FIELD_SOLID_LAYERS) {
        for (int b : FIELD_SOLID_LAYERS) {
            if (a != b) physics.set_layers_collide(a, b, false);
        }
    }
}

}  // namespace gb::game

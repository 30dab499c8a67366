/*
 * Switches off collisions pair by pair in the physics world it is given. Both functions skip the
 * pair of a layer with itself, so that setting stays as it was.
 */
#include "game/field/collision_layers.h"

#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "game/field/fishing_world_builder.h"

namespace gb::game {

void SeparateFieldSolidLayers(gb::PhysicsWorld& physics) {
    for (int a : FIELD_SOLID_LAYERS) {
        for (int b : FIELD_SOLID_LAYERS) {
            if (a != b) physics.set_layers_collide(a, b, false);
        }
    }
}

void KeepFishWaterApart(gb::PhysicsWorld& physics) {
    for (int layer = 0; layer < gb::LayerMatrix::kLayerCount; ++layer) {
        if (layer != FISH_WATER_LAYER) physics.set_layers_collide(FISH_WATER_LAYER, layer, false);
    }
}

}  // namespace gb::game

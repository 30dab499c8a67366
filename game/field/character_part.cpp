/*
 * Creates a child object, places it relative to its parent and gives it a sprite renderer on the
 * shared layer. No picture is set here; the returned renderer lets the caller do that.
 */
#include "game/field/character_part.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace gb::game {

gb::SpriteRenderer& CharacterPart(gb::Engine& engine, std::string name, gb::Object& parent, gb::Vec3 at,
                                  int order) {
    gb::Object& part = engine.create_object(std::move(name), &parent);
    part.set_local_position(at);
    auto& sprite = part.add_component<gb::SpriteRenderer>();
    sprite.set_sorting_layer(CHARACTER_LAYER);
    sprite.set_sorting_order(order);
    return sprite;
}

}  // namespace gb::game

#pragma once
// A part of a character's picture (the hero, a townsperson): a sprite on the characters'
// sorting layer, placed at `at` under `parent`, drawn by `order` among the other parts.
#include <string>

#include "engine/core/math.h"

namespace gb {
class Engine;
class Object;
class SpriteRenderer;
}  // namespace gb

namespace gb::game {

inline constexpr const char* CHARACTER_LAYER = "Character";

gb::SpriteRenderer& CharacterPart(gb::Engine& engine, std::string name, gb::Object& parent, gb::Vec3 at,
                                  int order);

}  // namespace gb::game

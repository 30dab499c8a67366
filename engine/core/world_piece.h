#pragma once
// What a component is to the drawing of the world, declared by its own class, so that the
// renderer knows its pieces without casting and the engine can tell it when they change.
#include <cstdint>

namespace gb {

enum class WorldPiece : uint8_t { None, Sprite, Tiles, Line, Particles, Light, Look, SortingGroup };

}  // namespace gb

#pragma once
// The pieces the world pass draws, found again only when the engine's world version moves
// (a piece made, torn down, activated or enabled, an object moved in the tree), so a frame
// walks no tree and casts nothing. The lists keep their storage from frame to frame.
#include <cstdint>
#include <vector>

#include "engine/render/draw_order.h"

namespace gb {
class ColorLook;
class Engine;
class Light2D;
class LineRenderer;
class Object;
class ParticleEmitter;
class SortingGroup;
class SpriteRenderer;
class TileLayer;
}  // namespace gb

namespace gb::sdl {

// A sprite with the outermost enabled sorting group above it, if any.
struct GroupedSprite {
    SpriteRenderer* sprite;
    const SortingGroup* group;
};

// A sprite or a whole tile layer, in the order the world is drawn; `found` breaks ties in the
// order the pieces stand in the tree.
struct WorldPicture {
    DrawKey key;
    uint32_t found;
    SpriteRenderer* sprite;
    TileLayer* tiles;
};

class WorldParts {
public:
    // Finds the pieces again when the world changed since the last call.
    void refresh(const Engine& engine);
    // This frame's sprites and tile layers that show, in drawing order.
    const std::vector<WorldPicture>& pictures_in_order();

    const std::vector<LineRenderer*>& lines() const { return lines_; }
    const std::vector<ParticleEmitter*>& particles() const { return particles_; }
    const std::vector<Light2D*>& lights() const { return lights_; }
    const std::vector<ColorLook*>& looks() const { return looks_; }

private:
    void collect(const Object& object, const SortingGroup* group);

    // The version counts one engine's changes only.
    const Engine* engine_ = nullptr;
    uint64_t version_ = 0;
    std::vector<GroupedSprite> sprites_;
    std::vector<TileLayer*> tiles_;
    std::vector<LineRenderer*> lines_;
    std::vector<ParticleEmitter*> particles_;
    std::vector<Light2D*> lights_;
    std::vector<ColorLook*> looks_;
    std::vector<WorldPicture> pictures_;
};

}  // namespace gb::sdl

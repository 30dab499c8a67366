#pragma once
// The order world pictures (sprites and tile layers) are drawn in: sorting layer, then
// order within it; the sprites of one sorting group stay together as one block, sorted
// among themselves by their own order.
#include <cstdint>
#include <string_view>

namespace gb {

class SpriteRenderer;
class SortingGroup;

struct DrawKey {
    std::string_view sorting_layer;
    int sorting_order = 0;
    uint32_t block = 0;   // a group, or a lone picture, numbered in the order they were found
    int inner_order = 0;  // a sprite's own order inside its group
};

// Sorting layers from back to front; a layer not named here draws after "Default", by name.
int sorting_layer_rank(std::string_view layer);
bool draws_before(const DrawKey& a, const DrawKey& b);

// A sprite's key: its group's layer and order when it has a group, its own otherwise.
DrawKey sprite_draw_key(const SpriteRenderer& sprite, const SortingGroup* group, uint32_t block);

}  // namespace gb

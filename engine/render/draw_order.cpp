/*
 * Builds and compares the keys that put world pictures in back-to-front order. A key only views
 * the layer name held by its sprite or group, so it must not outlive that component or a change of
 * its layer.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <array>

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace gb {
namespace {
constexpr std::array<std::string_view, 3> kSortingLayers{"Background", "Default", "Foreground"};
}  // namespace

int sorting_layer_rank(std::string_view layer) {
    auto it = std::find(kSortingLayers.begin(), kSortingLayers.end(), layer);
    // Doubling gives 0, 2 and 4, which leaves 3 free for unlisted layers.
    if (it != kSortingLayers.end()) return static_cast<int>(it - kSortingLayers.begin()) * 2;
    return 3;  // between "Default" and "Foreground"
}

bool draws_before(const DrawKey& a, const DrawKey& b) {
    const int rank_a = sorting_layer_rank(a.sorting_layer);
    const int rank_b = sorting_layer_rank(b.sorting_layer);
    if (rank_a != rank_b) return rank_a < rank_b;
    // Unlisted layers share rank 3, so their names keep them apart.
    if (a.sorting_layer != b.sorting_layer) return a.sorting_layer < b.sorting_layer;
    if (a.sorting_order != b.sorting_order) return a.sorting_order < b.sorting_order;
    // Comparing the block before the inner order stops equal-ordered groups from interleaving.
    if (a.block != b.block) return a.block < b.block;
    return a.inner_order < b.inner_order;
}

DrawKey sprite_draw_key(const SpriteRenderer& sprite, const SortingGroup* group, uint32_t block) {
    if (!group) return {sprite.sorting_layer(), sprite.sorting_order(), block, 0};
    return {group->sorting_layer(), group->sorting_order(), block, sprite.sorting_order()};
}

}  // namespace gb

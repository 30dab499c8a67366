/*
 * Packs sprites into one square image and records by name where each landed. pack_atlas measures
 * the sprites with their padding, tries squares until stb_rect_pack places them all, then copies
 * the pixels in. A failure returns a message and no atlas.
 */
#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/render/sprite_library.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace gb {
namespace {

constexpr int kSmallestSide = 16;

// Places every padded rectangle in a square of `side`; false when they do not all fit.
bool try_pack(std::vector<stbrp_rect>& rects, int side) {
    // One node per column, so that stb_rect_pack does not run short of them. The context points
    // into this vector, which must outlive the packing.
    std::vector<stbrp_node> nodes(static_cast<size_t>(side));
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

void copy_sprite(Atlas& atlas, const SpriteFrame& frame, const AtlasRect& rect) {
    for (int y = 0; y < frame.height; ++y) {
        // Rows are copied one by one because the atlas may be wider than the sprite: in an atlas
        // 16 wide, a sprite at (3, 2) starts at 2 × 16 + 3 = 35.
        const auto source = frame.pixels.begin() + static_cast<std::ptrdiff_t>(y * frame.width);
        const auto target =
            atlas.pixels.begin() + static_cast<std::ptrdiff_t>((rect.y + y) * atlas.width + rect.x);
        std::copy(source, source + frame.width, target);
    }
}

std::string no_fit_message(const std::vector<NamedSprite>& sprites, long long area, int side) {
    return std::to_string(sprites.size()) + " sprites (" + std::to_string(area) +
           " padded pixels) do not fit in an atlas of " + std::to_string(side) + " x " + std::to_string(side);
}

}  // namespace

// The result points into this atlas's own table and must not outlive it; null for an unknown name.
const AtlasRect* Atlas::find(std::string_view sprite_name) const {
    auto it = rects.find(sprite_name);
    return it == rects.end() ? nullptr : &it->second;
}

AtlasResult pack_atlas(const std::vector<NamedSprite>& sprites, const AtlasOptions& options) {
    const int padding = std::max(options.padding, 0);
    const int limit = options.fixed_size > 0 ? options.fixed_size : options.max_size;
    if (limit <= 0 || limit > (1 << 15)) return {std::nullopt, "atlas size must be from 1 to 32768"};
    std::vector<stbrp_rect> rects(sprites.size());
    long long area = 0;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteFrame& frame = *sprites[i].frame;
        if (frame.width + padding > limit || frame.height + padding > limit)
            return {std::nullopt, "sprite '" + sprites[i].name + "' is larger than the atlas"};
        // The id leads back to the sprite after packing, whatever order the rectangles are in.
        rects[i].id = static_cast<int>(i);
        rects[i].w = frame.width + padding;
        rects[i].h = frame.height + padding;
        area += static_cast<long long>(rects[i].w) * rects[i].h;
    }
    // The packing area leaves one padding strip at the top and left, so that
    // every sprite has padding on all four sides.
    int side = options.fixed_size > 0 ? options.fixed_size : std::min(kSmallestSide, limit);
    if (side - padding < 1) return {std::nullopt, "atlas size leaves no room inside its padding"};
    // The side doubles up to the limit: a max_size of 100 tries 16, 32, 64 and 100. A fixed size
    // gets one try.
    while (!try_pack(rects, side - padding)) {
        if (options.fixed_size > 0 || side >= limit)
            return {std::nullopt, no_fit_message(sprites, area, side)};
        side = std::min(side * 2, limit);
    }
    Atlas atlas;
    atlas.width = side;
    atlas.height = side;
    atlas.pixels.assign(static_cast<size_t>(side) * static_cast<size_t>(side), kTransparent);
    for (const stbrp_rect& placed : rects) {
        const NamedSprite& sprite = sprites[static_cast<size_t>(placed.id)];
        // Shifted past the strip at the top and left. With padding 1, a sprite 10 wide placed at 0
        // covers columns 1 to 10, and a neighbour placed at 11 starts at 12, which leaves column
        // 11 clear.
        const AtlasRect rect{placed.x + padding, placed.y + padding, sprite.frame->width,
                             sprite.frame->height};
        copy_sprite(atlas, *sprite.frame, rect);
        atlas.rects.emplace(sprite.name, rect);
    }
    return {std::move(atlas), {}};
}

// Takes the names from the library, so Atlas::find answers to the same ones.
AtlasResult pack_atlas(const SpriteLibrary& library, const AtlasOptions& options) {
    std::vector<NamedSprite> sprites;
    sprites.reserve(library.sprites().size());
    for (const auto& [name, frame] : library.sprites())
        sprites.push_back({name, frame});
    return pack_atlas(sprites, options);
}

}  // namespace gb

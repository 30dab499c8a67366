/*
 * Paints a map into a pixel buffer on the CPU. draw_map walks the visible layers in order, drawing
 * a layer's cells and then its tile objects before moving on, so later layers cover earlier ones.
 * Each tile goes through Painter, which finds its sprite, scales and flips it, and blends it into
 * the picture pixel by pixel. Sprites that can't be found are noted by name and skipped.
 */
#include "engine/world/map_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_library.h"

namespace gb {
namespace {

Rgba blend(Rgba under, Rgba over, float opacity) {
    // The pixel's own alpha and the layer opacity multiply into one weight. An opaque pixel at
    // opacity 0.5 over an opaque one mixes 100 and 200 into 150.
    const float a = (static_cast<float>(over.a) / 255.0f) * opacity;
    auto mix = [a](uint8_t below, uint8_t above) {
        return static_cast<uint8_t>(
            std::lround(static_cast<float>(below) * (1.0f - a) + static_cast<float>(above) * a));
    };
    const float out_alpha = a + static_cast<float>(under.a) / 255.0f * (1.0f - a);
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b),
            static_cast<uint8_t>(std::lround(std::min(out_alpha, 1.0f) * 255.0f))};
}

// Keeps references to the map and the library, so both must outlive it.
class Painter {
public:
    Painter(const TiledMap& map, const SpriteLibrary& sprites) : map_(map), sprites_(sprites) {
        picture_.width = map.width * map.tile_width;
        picture_.height = map.height * map.tile_height;
        picture_.pixels.assign(static_cast<size_t>(picture_.width) * static_cast<size_t>(picture_.height),
                               Rgba{});
    }

    // A cell's picture with its bottom-left corner at (left, bottom), stretched to the given size.
    void draw(uint32_t cell, int left, int bottom, int width, int height, float opacity) {
        const TiledTile* tile = map_.tile_for(cell);
        // A cell with no tile draws nothing and isn't counted as missing.
        if (!tile) return;
        const SpriteFrame* frame = sprites_.sprite(tile->sprite);
        if (!frame) {
            if (std::find(picture_.missing.begin(), picture_.missing.end(), tile->sprite) ==
                picture_.missing.end())
                picture_.missing.push_back(tile->sprite);
            return;
        }
        if (frame->width <= 0 || frame->height <= 0 || width <= 0 || height <= 0) return;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Undo the flips in reverse: mirrors first, then the diagonal swap.
                int u = (cell & kTileFlipHorizontal) ? width - 1 - x : x;
                int v = (cell & kTileFlipVertical) ? height - 1 - y : y;
                if (cell & kTileFlipDiagonal) std::swap(u, v);
                // Picks the nearest source pixel with whole-number scaling: a 16-pixel frame drawn
                // 32 wide maps u = 31 to 31 * 16 / 32 = 15.
                const int sx = std::clamp(u * frame->width / width, 0, frame->width - 1);
                const int sy = std::clamp(v * frame->height / height, 0, frame->height - 1);
                // `bottom` is one past the last row drawn, so y = height - 1 lands on bottom - 1.
                put(left + x, bottom - height + y, frame->pixel(sx, sy), opacity);
            }
    }

    // Moves the picture out, so nothing may be drawn afterwards.
    MapPicture finish() { return std::move(picture_); }

private:
    void put(int x, int y, Rgba colour, float opacity) {
        // Layer offsets and object positions can put tiles partly off the map; those pixels are
        // dropped here, which keeps the index below in range.
        if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height || colour.a == 0) return;
        Rgba& target = picture_.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture_.width) +
                                       static_cast<size_t>(x)];
        target = blend(target, colour, opacity);
    }

    const TiledMap& map_;
    const SpriteLibrary& sprites_;
    MapPicture picture_;
};

}  // namespace

MapPicture draw_map(const TiledMap& map, const SpriteLibrary& sprites) {
    Painter painter(map, sprites);
    for (const TiledLayer& layer : map.layers) {
        if (!layer.visible) continue;
        const int ox = static_cast<int>(std::lround(layer.offset.x)),
                  oy = static_cast<int>(std::lround(layer.offset.y));
        // Cells are placed by their bottom edge, hence row + 1 in the call below: with 16-pixel
        // tiles and no offset, row 0 has its bottom at 16 and fills pixel rows 0 to 15.
        for (int row = 0; row < layer.height; ++row)
            for (int column = 0; column < layer.width; ++column)
                painter.draw(layer.cell(column, row), ox + column * map.tile_width,
                             oy + (row + 1) * map.tile_height, map.tile_width, map.tile_height,
                             layer.opacity);
        for (const TiledObject& object : layer.objects)
            if (object.shape == MapShape::Tile && object.visible)
                painter.draw(object.tile, ox + static_cast<int>(std::lround(object.position.x)),
                             oy + static_cast<int>(std::lround(object.position.y)),
                             static_cast<int>(std::lround(object.size.x)),
                             static_cast<int>(std::lround(object.size.y)), layer.opacity);
    }
    return painter.finish();
}

}  // namespace gb

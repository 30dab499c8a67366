#pragma once
// The whole map drawn into one picture at one art pixel per map pixel, for review and map
// previews: visible tile layers in order, then tile objects, with flips and layer opacity.
#include <string>
#include <vector>

#include "engine/render/palette.h"
#include "engine/world/tiled_map.h"

namespace gb {

class SpriteLibrary;

struct MapPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;          // row-major, top row first
    std::vector<std::string> missing;  // sprite names the library lacks, each once
    Rgba pixel(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

MapPicture draw_map(const TiledMap& map, const SpriteLibrary& sprites);

}  // namespace gb

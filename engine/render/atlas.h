#pragma once
// Packs sprites into one RGBA texture, each with a transparent border so that
// nearest-neighbour sampling never picks up a neighbour's pixels.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/palette.h"
#include "engine/render/sprite_sheet.h"

namespace gb {

class SpriteLibrary;

struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Atlas {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // row-major
    std::map<std::string, AtlasRect, std::less<>> rects;

    const AtlasRect* find(std::string_view sprite_name) const;
    Rgba pixel(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

struct AtlasOptions {
    int padding = 1;      // transparent pixels around every sprite
    int fixed_size = 0;   // a square of exactly this size when above 0
    int max_size = 4096;  // otherwise the smallest power-of-two square up to this size
};

struct AtlasResult {
    std::optional<Atlas> atlas;
    std::string error;  // why nothing was packed
};

struct NamedSprite {
    std::string name;
    const SpriteFrame* frame = nullptr;
};

AtlasResult pack_atlas(const std::vector<NamedSprite>& sprites, const AtlasOptions& options = {});
AtlasResult pack_atlas(const SpriteLibrary& library, const AtlasOptions& options = {});

}  // namespace gb

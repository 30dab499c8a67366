// Draws a whole map to PNG for review.
//   gb_render_map MAP.tmj OUT.png [--sprites DIR] [--scale N] [--objects] [--region COLUMN ROW WIDTH HEIGHT]
// --objects outlines the map's objects over the tiles: shapes in white, points as crosses.
// --region draws only that block of tiles.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/world/map_picture.h"
#include "engine/world/tiled_loader.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr gb::Rgba kOutline{255, 255, 255, 255};
constexpr gb::Rgba kPoint{251, 242, 54, 255};

int fail(const std::string& message) {
    std::cerr << "gb_render_map: " << message << "\n";
    return 2;
}

// Drops pixels outside the picture, so callers may draw shapes that run over its edge. Pixels are
// stored row by row: in a picture 320 wide, (5, 2) is index 2 * 320 + 5 = 645.
void mark(gb::MapPicture& picture, int x, int y, gb::Rgba colour) {
    if (x >= 0 && y >= 0 && x < picture.width && y < picture.height)
        picture.pixels[static_cast<size_t>(y * picture.width + x)] = colour;
}

void line(gb::MapPicture& picture, gb::Vec2 a, gb::Vec2 b, gb::Rgba colour) {
    // One step more than the longer axis keeps samples less than a pixel apart, so the line has no
    // gaps: (0,0) to (6,0) takes 7 steps and touches columns 0 to 6. It also keeps the division
    // below from being 0 / 0 when both ends are equal.
    const int steps = static_cast<int>(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const gb::Vec2 p = gb::lerp(a, b, static_cast<float>(i) / static_cast<float>(steps));
        mark(picture, static_cast<int>(p.x), static_cast<int>(p.y), colour);
    }
}

// Works in unscaled pixels of the whole map, so it has to run before the region is cut out and
// enlarged.
void outline_objects(gb::MapPicture& picture, const gb::TiledMap& map) {
    for (const gb::TiledLayer& layer : map.layers)
        for (const gb::TiledObject& object : layer.objects) {
            const gb::Vec2 at = object.position + layer.offset;
            std::vector<gb::Vec2> ring;
            if (object.shape == gb::MapShape::Point) {
                // Three pixels each way from the centre, so each arm of the cross spans seven.
                line(picture, at - gb::Vec2{3, 0}, at + gb::Vec2{3, 0}, kPoint);
                line(picture, at - gb::Vec2{0, 3}, at + gb::Vec2{0, 3}, kPoint);
                continue;
            }
            // Points are relative to the object's position. A polygon repeats its first point to
            // close the ring, while a polyline stays open.
            if (object.shape == gb::MapShape::Polygon || object.shape == gb::MapShape::Polyline) {
                for (gb::Vec2 p : object.points)
                    ring.push_back(at + p);
                if (object.shape == gb::MapShape::Polygon) ring.push_back(ring.front());
            } else {
                const gb::Vec2 s = object.size;
                // Every other shape is drawn as its bounding box: at (10,20) with size (30,40) the
                // corners are (10,20), (40,20), (40,60) and (10,60), then back to the start.
                ring = {at, at + gb::Vec2{s.x, 0}, at + s, at + gb::Vec2{0, s.y}, at};
            }
            for (size_t i = 1; i < ring.size(); ++i)
                line(picture, ring[i - 1], ring[i], kOutline);
        }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    std::string sprites = GB_DEFAULT_SPRITES;
    int scale = 1;
    bool objects = false;
    // Column, row, width and height in tiles. A width or height of zero means up to the picture's
    // edge, so the defaults draw the whole map.
    int region[4] = {0, 0, 0, 0};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--objects") {
            objects = true;
        } else if (arg == "--region" && i + 4 < argc) {
            for (int& value : region) {
                const std::string text = argv[++i];
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                // Parsing stops at the first character that is not part of a number, so the end
                // check is what refuses "12x".
                if (error != std::errc{} || end != text.data() + text.size() || value < 0)
                    return fail("--region needs four whole numbers: column, row, width and height in tiles");
            }
        } else if ((arg == "--sprites" || arg == "--scale") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--sprites") {
                sprites = value;
            } else {
                auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
                if (error != std::errc{} || end != value.data() + value.size() || scale < 1 || scale > 16)
                    return fail("--scale needs a whole number from 1 to 16");
            }
        } else if (arg.rfind("--", 0) == 0) {
            // An option without enough values after it also ends up here, such as --scale as the
            // last argument.
            return fail("unknown or incomplete option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2)
        return fail(
            "usage: gb_render_map MAP.tmj OUT.png [--sprites DIR] [--scale N] [--objects] [--region C R W "
            "H]");
    const gb::MapLoadResult loaded = gb::load_tiled_map(positional[0]);
    for (const std::string& warning : loaded.warnings)
        std::cerr << warning << "\n";
    for (const std::string& error : loaded.errors)
        std::cerr << error << "\n";
    // Reported errors alone do not stop the drawing; only the lack of a map does.
    if (!loaded.map) return 1;
    gb::SpriteLibrary library;
    library.load_folder(sprites);
    gb::MapPicture picture = gb::draw_map(*loaded.map, library);
    for (const std::string& name : picture.missing)
        std::cerr << "gb_render_map: no sprite named " << name << "\n";
    if (objects) outline_objects(picture, *loaded.map);
    const gb::TiledMap& map = *loaded.map;
    // A start beyond the map is pulled back to its last column or row: with 20 columns of 16
    // pixels, column 25 becomes 19 and left is 304.
    const int left = std::min(region[0], map.width - 1) * map.tile_width;
    const int top = std::min(region[1], map.height - 1) * map.tile_height;
    // The width is cut at the picture's right edge: 5 tiles of 16 pixels from left = 288 in a
    // picture 320 wide give min(80, 32) = 32. The height follows the same rule.
    const int width =
        region[2] > 0 ? std::min(region[2] * map.tile_width, picture.width - left) : picture.width - left;
    const int height =
        region[3] > 0 ? std::min(region[3] * map.tile_height, picture.height - top) : picture.height - top;
    std::vector<gb::Rgba> scaled(static_cast<size_t>(width * scale) * static_cast<size_t>(height * scale));
    // Integer division repeats each source pixel scale times both ways: at scale 3, output columns
    // 0 to 2 read left and 3 to 5 read left + 1.
    for (int y = 0; y < height * scale; ++y)
        for (int x = 0; x < width * scale; ++x)
            scaled[static_cast<size_t>(y * width * scale + x)] =
                picture.pixel(left + x / scale, top + y / scale);
    // Four channels a pixel, and the last argument is the length of a row in bytes.
    if (!stbi_write_png(positional[1].c_str(), width * scale, height * scale, 4, scaled.data(),
                        width * scale * 4))
        return fail("cannot write " + positional[1]);
    // A missing sprite gives exit code 1 even though the picture has been written.
    return picture.missing.empty() ? 0 : 1;
}

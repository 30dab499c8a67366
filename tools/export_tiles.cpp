// Writes the tile sheets a map's tilesets name as their image, drawn from the sprite sources,
// so the map editor shows the tiles the game draws. Run it after changing a tile's sprite;
// a test checks that the sheets in content/ are in step.
//   gb_export_tiles MAP.tmj [--sprites DIR]
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/render/sprite_library.h"
#include "engine/world/tile_sheet.h"
#include "engine/world/tiled_loader.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

int fail(const std::string& message) {
    std::cerr << "gb_export_tiles: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string sprites_dir = GB_DEFAULT_SPRITES;
    std::filesystem::path map_file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sprites" && i + 1 < argc) {
            sprites_dir = argv[++i];
        } else if (map_file.empty() && !arg.starts_with("--")) {
            map_file = arg;
        } else {
            return fail("usage: gb_export_tiles MAP.tmj [--sprites DIR]");
        }
    }
    if (map_file.empty()) return fail("usage: gb_export_tiles MAP.tmj [--sprites DIR]");
    const gb::MapLoadResult loaded = gb::load_tiled_map(map_file);
    if (!loaded.ok()) return fail(loaded.errors.front());
    gb::SpriteLibrary sprites;
    const gb::SpriteLoadReport report = sprites.load_folder(sprites_dir);
    if (!report.ok()) return fail(report.errors.front().to_string());
    for (const gb::TiledTileset& tileset : loaded.map->tilesets) {
        if (tileset.image.empty()) continue;
        const gb::MapPicture sheet = gb::draw_tile_sheet(tileset, sprites);
        if (!sheet.missing.empty()) return fail(tileset.name + ": no sprite " + sheet.missing.front());
        if (sheet.width == 0) return fail(tileset.name + ": the tileset has no columns");
        const std::filesystem::path folder =
            (map_file.parent_path() / std::filesystem::path(tileset.source).parent_path());
        const std::filesystem::path out = folder / tileset.image;
        if (!stbi_write_png(out.string().c_str(), sheet.width, sheet.height, 4, sheet.pixels.data(),
                            sheet.width * 4))
            return fail("cannot write " + out.string());
        std::cout << out.string() << "\n";
    }
    return 0;
}

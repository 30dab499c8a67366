// The shipped maps as the map editor sees them: their tile sheets show the sprites the game
// draws, and the editor reads and writes each map without changing a layer or an object.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/world/tile_sheet.h"
#include "engine/world/tiled_loader.h"
#include "tests/support/temp_folder.h"
#include "tests/support/files.h"

namespace gb {
namespace {

using gb::test::kContent;

// Finds the maps by their extension, so a new one is tested without being listed here. The check
// for an empty result matters because the callers loop over it and would otherwise pass without
// testing anything.
std::vector<std::filesystem::path> shipped_maps() {
    std::vector<std::filesystem::path> maps;
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "maps"))
        if (entry.path().extension() == ".tmj") maps.push_back(entry.path());
    EXPECT_FALSE(maps.empty());
    return maps;
}

// Reports the loader's errors but still returns the result, so callers must assert ok() before
// they touch the map.
MapLoadResult load_or_fail(const std::filesystem::path& file) {
    MapLoadResult loaded = load_tiled_map(file);
    for (const std::string& error : loaded.errors)
        ADD_FAILURE() << error;
    return loaded;
}

// Writes the properties as name=value; pairs in one string. The visitor is generic, so any type
// the value can hold needs a stream output operator.
std::string text_of(const MapProperties& properties) {
    std::ostringstream out;
    for (const auto& [name, value] : properties.all()) {
        out << name << "=";
        std::visit([&out](const auto& v) { out << v; }, value);
        out << ";";
    }
    return out.str();
}

// Everything the game reads of a layer, one line per object, so a difference reads at a glance.
std::string text_of(const TiledLayer& layer) {
    // Numbers are printed with the stream's default six significant digits, so a rounding
    // difference beyond those does not count as a change.
    std::ostringstream out;
    out << layer.name << " kind " << static_cast<int>(layer.kind) << " visible " << layer.visible
        << " opacity " << layer.opacity << " offset " << layer.offset.x << "," << layer.offset.y << " size "
        << layer.width << "x" << layer.height << " {" << text_of(layer.properties) << "}\n";
    for (uint32_t cell : layer.cells)
        out << cell << ",";
    out << "\n";
    for (const TiledObject& o : layer.objects) {
        out << o.id << " '" << o.name << "' " << o.type << " shape " << static_cast<int>(o.shape) << " at "
            << o.position.x << "," << o.position.y << " size " << o.size.x << "," << o.size.y << " turned "
            << o.rotation << " tile " << o.tile << " visible " << o.visible << " points";
        for (Vec2 p : o.points)
            out << " " << p.x << "," << p.y;
        out << " {" << text_of(o.properties) << "}\n";
    }
    return out.str();
}

struct Png {
    int width = 0, height = 0;
    // The pixels come from stb_image and have to go back through its own free function, hence the
    // custom deleter.
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, &stbi_image_free};
};

Png read_png(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds, so each pixel takes four bytes.
    // A file that cannot be read leaves pixels null, which the caller has to check.
    png.pixels.reset(stbi_load(file.string().c_str(), &png.width, &png.height, &channels, 4));
    return png;
}

TEST(MapEditor, EveryTileSheetShowsTheSpritesItsTilesName) {
    SpriteLibrary sprites;
    ASSERT_TRUE(sprites.load_folder(kContent / "sprites").ok());
    for (const std::filesystem::path& file : shipped_maps()) {
        const MapLoadResult loaded = load_or_fail(file);
        ASSERT_TRUE(loaded.ok());
        for (const TiledTileset& tileset : loaded.map->tilesets) {
            SCOPED_TRACE(tileset.name);
            ASSERT_FALSE(tileset.image.empty()) << "the editor would show an empty grid";
            const MapPicture drawn = draw_tile_sheet(tileset, sprites);
            EXPECT_TRUE(drawn.missing.empty());
            // The image path is relative to the tileset file, and the tileset's source is relative
            // to the map. A source of "../tiles/a.tsj" with image "a.png" therefore leads to
            // "../tiles/a.png" beside the map's folder.
            const std::filesystem::path image =
                file.parent_path() / std::filesystem::path(tileset.source).parent_path() / tileset.image;
            const Png png = read_png(image);
            ASSERT_NE(png.pixels, nullptr) << image << " cannot be read";
            // Both sizes must match before the loop, which indexes the file's pixels by the drawn
            // sheet's count and would otherwise read past the end or compare shifted rows.
            ASSERT_EQ(png.width, drawn.width);
            ASSERT_EQ(png.height, drawn.height);
            // Differences are counted and reported once per sheet, not once per pixel.
            int differing = 0;
            for (size_t i = 0; i < drawn.pixels.size(); ++i) {
                const Rgba p = drawn.pixels[i];
                // Pixel i starts at byte i * 4, so pixel 10 has its red at byte 40 and its alpha
                // at byte 43.
                const unsigned char* q = png.pixels.get() + i * 4;
                // A fully transparent pixel shows no colour, so whatever red, green and blue it
                // carries may differ.
                if (p.a == 0 && q[3] == 0) continue;
                if (p.r != q[0] || p.g != q[1] || p.b != q[2] || p.a != q[3]) ++differing;
            }
            EXPECT_EQ(differing, 0) << image << " is out of step with the sprites: run gb_export_tiles "
                                    << file.filename();
        }
    }
}

bool editor_installed() {
    // The shell exits with 0 only when it finds the command, and the redirections keep its output
    // out of the test log.
    return std::system("command -v tiled >/dev/null 2>&1") == 0;
}

TEST(MapEditor, EveryMapComesBackFromTheEditorWithItsLayersAndObjectsUnchanged) {
    if (!editor_installed())
        GTEST_SKIP() << "the map editor (Debian's tiled) is not installed; tools/install-deps";
    const test::TempFolder out;
    for (const std::filesystem::path& file : shipped_maps()) {
        SCOPED_TRACE(file.filename().string());
        const std::filesystem::path copy = out / file.filename().string();
        // The offscreen platform lets the Qt program run on a machine without a display. The
        // quotes keep a path with spaces as one argument.
        const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map json '" + file.string() +
                                    "' '" + copy.string() + "' >/dev/null 2>&1";
        // system waits for the editor to finish, so the copy is complete when it is loaded below.
        ASSERT_EQ(std::system(command.c_str()), 0) << "the editor could not open or write " << file;
        const MapLoadResult original = load_or_fail(file);
        const MapLoadResult again = load_or_fail(copy);
        ASSERT_TRUE(original.ok() && again.ok());
        EXPECT_EQ(text_of(again.map->properties), text_of(original.map->properties));
        // Fatal, because the loop below uses one map's layer count to index both.
        ASSERT_EQ(again.map->layers.size(), original.map->layers.size());
        for (size_t i = 0; i < original.map->layers.size(); ++i)
            EXPECT_EQ(text_of(again.map->layers[i]), text_of(original.map->layers[i]));
        // Tilesets are compared only by their number and by how many tiles each has; layers and
        // objects are compared in full.
        ASSERT_EQ(again.map->tilesets.size(), original.map->tilesets.size());
        for (size_t i = 0; i < original.map->tilesets.size(); ++i)
            EXPECT_EQ(again.map->tilesets[i].tiles.size(), original.map->tilesets[i].tiles.size());
    }
}

}  // namespace
}  // namespace gb

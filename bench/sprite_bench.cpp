// Start-up cost of the game's pictures: reading every sheet source and packing the atlas.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/render/atlas.h"
#include "engine/render/sprite_library.h"

namespace gb {
namespace {

// GB_CONTENT_DIR has to be defined by the build, as the folder is fixed at compile time.
const std::filesystem::path kSprites = std::filesystem::path(GB_CONTENT_DIR) / "sprites";

void BM_LoadAllSheets(benchmark::State& state) {
    for (auto _ : state) {
        // A new library each round, so no round starts with sheets that an earlier one loaded.
        SpriteLibrary library;
        benchmark::DoNotOptimize(library.load_folder(kSprites).sheets_loaded);
    }
}
BENCHMARK(BM_LoadAllSheets)->Unit(benchmark::kMillisecond);

// Times loading and packing together; the difference from BM_LoadAllSheets is roughly the cost of
// packing.
void BM_LoadAndPackAtlas(benchmark::State& state) {
    for (auto _ : state) {
        SpriteLibrary library;
        library.load_folder(kSprites);
        const AtlasResult atlas = pack_atlas(library);
        benchmark::DoNotOptimize(atlas.atlas->pixels.data());
    }
}
BENCHMARK(BM_LoadAndPackAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gb

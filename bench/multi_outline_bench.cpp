// Rebuilding an outlined text, as the UI does whenever its geometry changes: a long
// label with an eight-copy outline.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/ui_anim/multi_outline.h"

namespace gb::game {
namespace {

void BM_RebuildOutlinedText(benchmark::State& state) {
    Engine engine;
    Object& canvas = engine.create_object("Canvas");
    canvas.add_component<Canvas>();
    Object& label = engine.create_object("Label", &canvas);
    label.make_rect().size_delta = {600.0f, 200.0f};
    auto& text = label.add_component<Text>("The tide is turning. Cast near the rocks\nfor the bigger fish!");
    auto& outline = label.add_component<MultiOutline>();
    outline._amount = 8;
    outline._offset = 2.0f;
    for (auto _ : state) {
        text.set_mesh_dirty();
        benchmark::DoNotOptimize(text.mesh().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(text.character_count()));
}
BENCHMARK(BM_RebuildOutlinedText);

}  // namespace
}  // namespace gb::game

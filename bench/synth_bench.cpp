// Rendering every sound of the game once, as start-up does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/sound_bank.h"

namespace gb::synth {
namespace {

// Every description in the content folder, by name.
std::vector<std::string> names_in(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    // Looks at this folder only, not at those below it, and in no particular order. A missing
    // folder throws.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // The stem drops the extension, so a file wave.json is listed as wave.
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    return names;
}

void BM_RenderWholeSoundBank(benchmark::State& state) {
    Resources resources;
    resources.set_content_dir(GB_CONTENT_DIR);
    const std::vector<std::string> effect_names = names_in(resources.content_dir() / "audio/se");
    const std::vector<std::string> music_names = names_in(resources.content_dir() / "audio/bgm");
    // The views point into the strings of effect_names and music_names, so both vectors must stay
    // unchanged for as long as the views are used.
    const std::vector<std::string_view> effects(effect_names.begin(), effect_names.end());
    const std::vector<std::string_view> music(music_names.begin(), music_names.end());
    double seconds = 0.0;
    for (auto _ : state) {
        SoundBank bank;
        bank.load(resources, effects, music);
        // Checked before the sums below, which use each looked-up sound without testing that it is
        // there.
        if (!bank.errors().empty()) {
            state.SkipWithError(bank.errors().front().c_str());
            break;
        }
        // Starts again each round, so the counter gives the length of one bank and not a total
        // that grows with the iterations.
        seconds = 0.0;
        for (std::string_view name : music)
            seconds += bank.music(name)->seconds();
        for (std::string_view name : effects)
            seconds += bank.effect(name)->seconds();
        benchmark::DoNotOptimize(bank);
    }
    state.counters["audio_seconds"] = seconds;
}
BENCHMARK(BM_RenderWholeSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gb::synth

// The cost of flushing and loading a store of 2,000 keys, the game's order of size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/save/data_folder.h"
#include "engine/save/save_store.h"

namespace gb {
namespace {

constexpr int kKeys = 2000;

// Owns a temporary folder for as long as the object lives. The path stays empty when the folder
// could not be made, so a benchmark has to check it before use.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gillbound-bench-XXXXXX").string();
        // mkdtemp writes the real name over the X characters in place, so the pattern is a usable
        // path only after it succeeds.
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~BenchFolder() {
        // The error code overload reports file system failures instead of throwing them out of the
        // destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Keys shaped like the game's: counts, sizes, flags and a few texts, all slotted.
void fill(SaveStore& store) {
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "KeyBench" + std::to_string(i) + "_0";
        // Every kind gets 500 of the 2,000 keys. Key 6 is a bool and true, since 6 % 3 is 0, while
        // key 7 is the text INFO_CP7.
        switch (i % 4) {
            case 0:
                store.set_int(key, i);
                break;
            case 1:
                store.set_float(key, static_cast<float>(i) * 0.5f);
                break;
            case 2:
                store.set_bool(key, i % 3 == 0);
                break;
            default:
                store.set_string(key, "INFO_CP" + std::to_string(i));
                break;
        }
    }
}

void BM_SaveStoreFlush2000Keys(benchmark::State& state) {
    BenchFolder folder;
    if (folder.path().empty()) return state.SkipWithError("no temporary folder");
    SaveStore store(save_file_in(folder.path()));
    fill(store);
    store.flush();  // from here on every flush also keeps a backup, as in play
    for (auto _ : state) {
        store.set_int("KeyBench0_0", static_cast<int32_t>(state.iterations()));
        if (!store.flush()) state.SkipWithError("flush failed");
    }
    // One flush counts as 2,000 items, though the loop sets a single key, so the rate reads as
    // stored keys per second.
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_SaveStoreFlush2000Keys)->Unit(benchmark::kMicrosecond);

void BM_SaveStoreLoad2000Keys(benchmark::State& state) {
    BenchFolder folder;
    if (folder.path().empty()) return state.SkipWithError("no temporary folder");
    SaveStore writer(save_file_in(folder.path()));
    fill(writer);
    writer.flush();
    // A second store on the same file, so the values it reports come from loading and not from
    // what the writer holds in memory. The writer has to flush before this can load.
    SaveStore reader(save_file_in(folder.path()));
    for (auto _ : state) {
        if (reader.load() != LoadSource::Store) state.SkipWithError("load fell back");
        benchmark::DoNotOptimize(reader.values().size());
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_SaveStoreLoad2000Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb

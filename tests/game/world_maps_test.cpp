// The game scene's stages come from the world file: every map it lists, each at its offset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/engine.h"
#include "game/scenes/island_map.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/files.h"

namespace gb::game {
namespace {

using gb::test::kContent;

// Every root of the scene named FIRSTISLAND, in build order.
std::vector<Object*> Islands(Engine& engine) {
    std::vector<Object*> found;
    for (const auto& root : engine.roots())
        if (root->name() == "FIRSTISLAND") found.push_back(root.get());
    return found;
}

// Builds the scene from a temporary world whose middle entry has no file, so the third map shows
// that loading carries on past a failure.
TEST(WorldMaps, EveryListedMapIsBuiltAtItsOffsetAndAMissingOneStopsTheSceneNamingIt) {
    const gb::test::TempFolder content;
    // Works on a copy of the maps, so the extra map and the world file never land in the game's
    // own content.
    std::filesystem::copy(kContent / "maps", content / "maps");
    // The first island again, 2000 pixels right and its top 3000 pixels above the first's.
    std::filesystem::copy_file(kContent / "maps" / "FIRSTISLAND.tmj", content / "maps" / "COPY.tmj");
    // The unnamed stream is flushed and closed at the end of this statement, before the engine
    // reads the file.
    std::ofstream(content / "maps" / "two.world") << R"({"type": "world", "maps": [
        {"fileName": "FIRSTISLAND.tmj", "x": 0, "y": 0},
        {"fileName": "GONE.tmj", "x": 0, "y": 4000},
        {"fileName": "COPY.tmj", "x": 2000, "y": -3000}]})";
    // Takes the place of the sink that fails a test on an error line, since this test expects one.
    // Declared before the engine, it also outlives it.
    gb::test::LogCapture log;
    Engine engine;
    engine.resources().set_content_dir(content.path());
    Object* first = nullptr;
    Object* camera = nullptr;
    engine.build_scene("Game", [&](Engine& e) {
        camera = &e.create_object("Main Camera");
        first = BuildWorldMaps(e, "maps/two.world", *camera);
    });
    const std::vector<Object*> islands = Islands(engine);
    EXPECT_TRUE(log.contains("GONE.tmj: cannot be read"));
    // An assertion rather than an expectation, because the next line dereferences the optional.
    // The size check below guards the indexing in the same way.
    ASSERT_TRUE(engine.resources().unusable().has_value()) << "a listed map that cannot load stops the scene";
    EXPECT_NE(engine.resources().unusable()->find("GONE.tmj"), std::string::npos);
    ASSERT_EQ(islands.size(), 2u) << "the maps that load are still placed at their offsets";
    EXPECT_EQ(first, islands[0]);
    EXPECT_EQ(islands[0]->position(), (Vec3{0, 0, 0}));
    // The world file's y grows downwards and the scene's grows upwards, so -3000 becomes +187.5,
    // and 2000 / 16 gives 125 across.
    EXPECT_EQ(islands[1]->position(), (Vec3{125, 187.5f, 0})) << "(1024 + 3000 - 1024) / 16 up";
    const Object* start = first->find_descendant(PLAYER_START);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(camera->position().x, start->position().x) << "the camera starts over the first island";
}

// With no world file there is no map to place, so the builder must return null, log the file and
// mark the resources unusable.
TEST(WorldMaps, AWorldFileThatCannotBeReadLeavesTheFieldWithoutAnIsland) {
    gb::test::LogCapture log;
    Engine engine;
    engine.resources().set_content_dir(kContent);
    // Starts as a real object so that the null check below can only pass if the builder's result
    // was assigned.
    Object* first = &engine.create_object("placeholder");
    engine.build_scene("Game", [&](Engine& e) {
        first = BuildWorldMaps(e, "maps/none.world", e.create_object("Main Camera"));
    });
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(Islands(engine).empty());
    EXPECT_TRUE(log.contains("none.world: cannot be read"));
    ASSERT_TRUE(engine.resources().unusable().has_value());
}

}  // namespace
}  // namespace gb::game

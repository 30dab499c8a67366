// Content a scene needs and cannot use stops that scene: it gives way to the error screen,
// which names the file and the problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/text.h"
#include "game/scenes/content_error_scene.h"
#include "game/scenes/game_scene.h"
#include "tests/game/title_fixture.h"
#include "tests/support/files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace gb::game {
namespace {

// The game's content copied, with one file damaged: cut to its first half, or replaced.
struct DamagedContent {
    explicit DamagedContent(const std::string& file, const char* replacement = nullptr) {
        std::filesystem::copy(GB_CONTENT_DIR, folder / "content", std::filesystem::copy_options::recursive);
        const std::filesystem::path damaged = folder / "content" / file;
        const std::string bytes = gb::test::read_file_bytes(damaged);
        gb::test::write_file_bytes(damaged, replacement ? std::string(replacement) : bytes.substr(0, bytes.size() / 2));
    }
    std::filesystem::path dir() const { return folder / "content"; }
    gb::test::TempFolder folder;
};

std::string ShownText(Engine& engine, const char* name) {
    Object* o = engine.find(name);
    return o && o->active_in_hierarchy() ? o->get_component<Text>()->text() : std::string("(not shown)");
}

// Joins the screen's broken lines again, to compare with the one line.
std::string Unbroken(std::string text) {
    std::erase(text, '\n');
    return text;
}

TEST(UnusableContent, ASceneThatNeedsADamagedFileGivesWayToAScreenNamingIt) {
    struct Case {
        const char* file;
        const char* replacement;  // nothing: cut short
        std::string_view scene;
        const char* way_out;
    };
    const Case cases[] = {
        {"maps/FIRSTISLAND.tmj", nullptr, GAME_SCENE, "Back to the title"},
        {"scenes/game.json", nullptr, GAME_SCENE, "Back to the title"},
        {"anim/hero.json", nullptr, GAME_SCENE, "Back to the title"},
        {"scenes/title.json", "[1, 2", TITLE_SCENE, "Quit"},
        {"text/GillboundStrings.csv", "KEY,ENGLISH\nBTN_OK,OK\n", TITLE_SCENE, "Quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        gb::test::LogCapture log;
        DamagedContent content(c.file, c.replacement);
        test::TitleFixture title;
        RegisterScenes(title.engine);  // the real game scene, not the fixture's stand-in
        title.engine.resources().set_content_dir(content.dir());
        title.engine.load_scene(std::string(c.scene));
        title.engine.run_frame();
        title.engine.run_frame();
        EXPECT_EQ(title.engine.scene_name(), CONTENT_ERROR_SCENE);
        const std::optional<std::string>& line = title.engine.resources().unusable();
        ASSERT_TRUE(line.has_value());
        EXPECT_NE(line->find(std::filesystem::path(c.file).filename().string()), std::string::npos) << *line;
        EXPECT_EQ(Unbroken(ShownText(title.engine, "ErrorText")), *line);
        EXPECT_EQ(ShownText(title.engine, "ErrorBtnText"), c.way_out);

        // The way out: the title again (with the damage still there, it stops again), or quitting.
        title.Press(std::string("ContentErrorScreen.") + (c.scene == TITLE_SCENE ? "BTN_Quit" : "BTN_BackTitle"));
        title.engine.run_frame();
        if (c.scene == TITLE_SCENE) {
            EXPECT_TRUE(title.engine.quit_requested());
        } else {
            EXPECT_EQ(title.engine.scene_name(), TITLE_SCENE);
            EXPECT_FALSE(title.engine.resources().unusable().has_value());
        }
    }
}

}  // namespace
}  // namespace gb::game

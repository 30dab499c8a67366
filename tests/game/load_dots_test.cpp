#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/scenes/game_scene.h"
#include "tests/game/title_fixture.h"

namespace gb::game {
namespace {

// The sprites a cover's dots show over a second, each change once.
std::vector<std::string> DotsOverASecond(Engine& engine, const std::string& dots) {
    std::vector<std::string> shown;
    for (int frame = 0; frame < 50; ++frame) {
        engine.run_frame();
        Object* o = engine.find(dots);
        if (!o || !o->active_in_hierarchy()) {
            ADD_FAILURE() << dots << " is not showing";
            break;
        }
        const std::string& sprite = o->get_component<Image>()->sprite();
        if (shown.empty() || shown.back() != sprite) shown.push_back(sprite);
    }
    return shown;
}

// Both scenes start under their loading cover; its light steps along the three dots.
TEST(LoadingCover, TheDotsStepTheirLightAlongWhileTheCoverShows) {
    const std::vector<std::string> stepping = {"title/loading/dots_0", "title/loading/dots_1",
                                               "title/loading/dots_2", "title/loading/dots_0"};
    {
        test::TitleFixture title;
        title.Start();
        EXPECT_EQ(DotsOverASecond(title.engine, "LoadDots"), stepping);
    }
    test::TitleFixture game;  // the same services, loading the game scene instead
    game.engine.build_scene(std::string(GAME_SCENE), BuildGameScene);
    EXPECT_EQ(DotsOverASecond(game.engine, "DispMoveDots"), stepping);
}

}  // namespace
}  // namespace gb::game

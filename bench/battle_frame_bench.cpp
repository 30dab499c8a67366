// One frame of the frog battle at its busiest: the battle started from its restart point, the
// frog at its chain and all 30 of its acid balls out, homing slowly on a hero who circles far
// down the temple's hall (so none reaches him during the run): the game's own work alone, then
// with the frame drawn by SDL's software renderer at the window's default size.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "game/battle/acid_ball_pool.h"
#include "game/battle/ball_sprites.h"
#include "game/battle/homing_controller.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/register_scenes.h"
#include "game/story/story_manager.h"
#include "platform/sdl/render_assets.h"
#include "platform/sdl/scene_renderer.h"

namespace gb {
namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr int kFrames = 2000;
constexpr float kHeroFar = 45.0f;        // below the pond, out of the balls' reach for the run
constexpr float kSlowThrust = 2.0f;
constexpr float kSlowLimit = 0.5f;

bool RunUntil(Engine& engine, const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 50.0); ++frame) {
        if (done()) return true;
        engine.run_frame();
    }
    return done();
}

// The battle's story part from the portal to the battle's start, then every ball out.
struct Battle {
    explicit Battle(Engine& running) : engine(running) {
        engine.resources().set_content_dir(GB_CONTENT_DIR);
        game::RegisterScenes(engine);
        engine.save().set_int("KeyFinEvCPNum_0", 12);
        engine.save().set_int("KeyStoryOldMap_0", 5);
        engine.load_scene(std::string(game::GAME_SCENE));
        engine.run_seconds(4.0);
        story = engine.find("StoryManager")->get_component<game::StoryManager>();
        hero = engine.find("Player");
        hero->set_position(engine.find("CP5_2_KaiteiShindenPortal_storyStartSenser")->position());
        if (!RunUntil(engine, [this] { return story->m_CntSequence == 9; }, 10.0)) return;
        engine.run_seconds(3.0);
        story->BTN_StorySeq();
        if (!RunUntil(engine, [this] { return story->m_CntSequence == 11; }, 2.0)) return;
        far = hero->position() + Vec3{0.0f, -kHeroFar, 0.0f};
        pool = engine.find("AcidBallOya")->get_component<game::AcidBallPool>();
        const Vec3 frog = engine.find("CP5_2_VSFlog_BattleFlagController")->position();
        for (int i = 0; i < game::AcidBallPool::MAX_ACIDBALL; ++i) {
            const float angle = static_cast<float>(i) * 0.21f;
            const Vec3 at = frog + Vec3{std::cos(angle) * 4.0f, std::sin(angle) * 2.0f, 0.0f};
            if (game::homingController* ball = pool->Take(at, i % 5 < 3 ? game::BALL_ACID : game::BALL_SUPER))
                ball->PUB_SET_ON_FlagHoming(nullptr, kSlowThrust, kSlowLimit, 1.0e6f);
        }
    }
    bool ready() const { return pool && pool->PUB_AliveCount() == game::AcidBallPool::MAX_ACIDBALL; }
    void frame() {
        t += 0.02f;
        hero->set_position(far + Vec3{std::cos(t) * 3.0f, std::sin(t) * 3.0f, 0.0f});
        engine.run_frame();
    }

    Engine& engine;
    game::StoryManager* story = nullptr;
    Object* hero = nullptr;
    game::AcidBallPool* pool = nullptr;
    Vec3 far{};
    float t = 0.0f;
};

void BM_BattleFrameHeadless(benchmark::State& state) {
    Engine engine;
    Battle battle(engine);
    if (!battle.ready()) {
        state.SkipWithError("the battle did not start with every ball out");
        return;
    }
    for (auto _ : state)
        battle.frame();
    if (!battle.ready()) state.SkipWithError("a ball went back during the run");
}
BENCHMARK(BM_BattleFrameHeadless)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameRendered(benchmark::State& state) {
    Engine engine;
    Battle battle(engine);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!battle.ready() || !renderer) {
        state.SkipWithError("no battle with every ball out, or no software renderer");
    } else {
        sdl::RenderAssets assets;
        sdl::load_render_assets(engine.resources().content_dir(), assets);
        sdl::SceneRenderer scene(renderer, assets.sprites, assets.font);
        const sdl::PixelRect area = sdl::fit_letterbox(kWindowWidth, kWindowHeight);
        sdl::FrameStats stats;
        for (auto _ : state) {
            battle.frame();
            stats = scene.draw(engine, area);
            SDL_RenderFlush(renderer);
        }
        state.counters["draw_calls"] = stats.draw_calls;
        if (!battle.ready()) state.SkipWithError("a ball went back during the run");
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}
BENCHMARK(BM_BattleFrameRendered)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb

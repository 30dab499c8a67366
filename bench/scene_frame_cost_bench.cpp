// What one engine frame of the game scene on the first island costs, headless: standing idle,
// with the built-in angler fishing, and with what later stages and menus add while hidden
// (closed windows and inactive people), which should cost next to nothing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/automation/autoplay_fish_angler.h"
#include "app/game_session.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/save/data_folder.h"
#include "engine/save/save_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/register_scenes.h"
#include "platform/headless/headless_front_end.h"

namespace gb {
namespace {

constexpr int kHiddenWindows = 30;
constexpr int kNodesPerWindow = 50;
constexpr int kHiddenPeople = 40;
constexpr int kSpritesPerPerson = 7;

class Pacer : public Component {
public:
    Pacer() : Component("Pacer") {}
    void Update() override { ++steps; }
    int64_t steps = 0;
};

// A closed window: an inactive root with a frame, rows of captions and buttons.
void AddClosedWindow(Engine& engine, Object& canvas, int index) {
    Object& root = engine.create_object("HiddenWindow" + std::to_string(index), &canvas);
    root.make_rect();
    root.add_component<Image>("window");
    root.add_component<WindowControl>("HiddenWindow" + std::to_string(index));
    for (int i = 1; i < kNodesPerWindow; ++i) {
        Object& node = engine.create_object("Row" + std::to_string(i), &root);
        node.make_rect();
        if (i % 3 == 0) {
            node.add_component<Image>("button");
            node.add_component<Button>();
        } else {
            node.add_component<Text>("row " + std::to_string(i));
        }
    }
    root.set_active(false);
}

// An inactive person: seven sprites, an animator, a collider and a walking component.
void AddInactivePerson(Engine& engine, int index) {
    Object& person = engine.create_object("HiddenPerson" + std::to_string(index));
    person.set_position({static_cast<float>(index), 30.0f, 0.0f});
    for (int i = 0; i < kSpritesPerPerson; ++i)
        engine.create_object("Part" + std::to_string(i), &person).add_component<SpriteRenderer>("hero");
    person.add_component<Animator>();
    person.add_component<BoxCollider2D>(Vec2{0.8f, 0.8f});
    person.add_component<Pacer>();
    person.set_active(false);
}

// The game scene, with the hidden windows and people built with it when `hidden` is set.
void LoadIsland(Engine& engine, bool hidden) {
    engine.resources().set_content_dir(GB_CONTENT_DIR);
    engine.register_scene("IslandBench", [hidden](Engine& e) {
        game::BuildGameScene(e);
        if (!hidden) return;
        Object* canvas = e.find("FieldCanvas");
        for (int i = 0; i < kHiddenWindows && canvas; ++i)
            AddClosedWindow(e, *canvas, i);
        for (int i = 0; i < kHiddenPeople; ++i)
            AddInactivePerson(e, i);
    });
    engine.load_scene("IslandBench");
    engine.run_seconds(4.0);
}

void BM_IslandFrameIdle(benchmark::State& state) {
    Engine engine(7);
    game::RegisterScenes(engine);
    LoadIsland(engine, state.range(0) != 0);
    for (auto _ : state)
        engine.run_frame();
}
BENCHMARK(BM_IslandFrameIdle)->ArgName("hidden")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
};

// The angler fishes a free field: a save whose story is over, as the fishing scripts use.
void EndStory(const std::filesystem::path& data_dir) {
    std::filesystem::create_directories(data_dir);
    SaveStore save(save_file_in(data_dir));
    save.set_int("KeyFinEvCPNum_0", 15);
    save.flush();
}

// The built-in angler lands one fish per iteration; the time per frame is the figure.
void BM_IslandFrameFishing(benchmark::State& state) {
    NullBuffer null_buffer;
    std::ostream quiet(&null_buffer);
    headless::HeadlessFrontEnd front_end;
    const std::string data_dir = "/tmp/gb-bench-fishing-" + std::to_string(::getpid());
    EndStory(data_dir);
    app::GameSession session({7, data_dir, GB_CONTENT_DIR, std::string(game::GAME_SCENE), "en"}, front_end,
                             game::RegisterScenes);
    session.start();
    session.run_seconds(4.0);
    int64_t frames = 0;
    for (auto _ : state) {
        app::FishGoal goal;
        goal.catches = 1;
        app::FishAngler angler(session, goal, app::frames_in(600.0), quiet);
        if (!angler.play()) {
            state.SkipWithError("the angler could not land a fish");
            break;
        }
        frames += angler.frames_played();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    session.quit();
    std::filesystem::remove_all(data_dir);
}
BENCHMARK(BM_IslandFrameFishing)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace gb

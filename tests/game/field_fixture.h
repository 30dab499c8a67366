#pragma once
// The real game scene on an engine whose save store the test may fill first, with a
// recorder of the sounds it plays and presses through the pointer path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "game/field/fish_gage_controller.h"
#include "game/ui_anim/ani_move_hol.h"
#include "game/field/game_ui_controller.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/register_scenes.h"
#include "tests/game/title_fixture.h"
#include "tests/support/press.h"

namespace gb::game::test {

class FieldFixture {
public:
    static constexpr const char* FIN_KEY = "KeyFinEvCPNum_0";
    static constexpr int LAST_CHAPTER = 15;  // CP6_1 finished

    FieldFixture() {
        engine.resources().set_content_dir(GB_CONTENT_DIR);
        engine.audio().set_backend(&sounds);
        RegisterScenes(engine);
        // A save whose story is over, so the field stands free of story scenes; a test of the
        // story's start asks for a new story.
        engine.save().set_int(FIN_KEY, LAST_CHAPTER);
    }
    void NewStory() { engine.save().erase(FIN_KEY); }
    ~FieldFixture() { engine.audio().set_backend(nullptr); }

    // Builds the scene and runs its first frame, so the controller has started.
    GameUiController& Start() {
        engine.build_scene(std::string(GAME_SCENE), BuildGameScene);
        engine.run_frame();
        Object* systems = engine.find("Systems");
        EXPECT_NE(systems, nullptr);
        ui = systems ? systems->get_component<GameUiController>() : nullptr;
        EXPECT_NE(ui, nullptr);
        return *ui;
    }
    // Start, then let the loading cover lift so the field's buttons can be pressed.
    GameUiController& StartAndSettle() {
        Start();
        engine.run_seconds(3.6);
        sounds.clips.clear();
        return *ui;
    }

    // Taps the one reachable button bound to the handler; fails the test when there is none.
    void Press(const std::string& handler) { gb::test::PressHandler(engine, handler); }

    bool Played(const std::string& clip) const {
        return std::find(sounds.clips.begin(), sounds.clips.end(), clip) != sounds.clips.end();
    }
    int SlotInt(const std::string& key, int fallback = -12345) {
        return engine.save().get_int(key + "_0", fallback);
    }
    Object& Find(const std::string& path) {
        Object* o = engine.find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    float X(const std::string& path) { return Find(path).rect()->anchored_position.x; }

    // Until `done` holds, at most `seconds`; false if it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 50.0); ++frame) {
            if (done()) return true;
            engine.run_frame();
        }
        return done();
    }
    FishGageController& Gage() { return *ui->m_FishGage; }
    // Strikes with the bar just inside (or well outside) the hit area, once the gauge takes strikes.
    void Strike(bool inside) {
        RunUntil([this] { return !Gage().m_Flag_GageUpdStop; }, 3.0);
        Object& bar = Gage().m_FishBar->object();
        engine.tweens().kill(&bar);
        const RectTransform& area = *Gage().m_HitArea->rect();
        bar.rect()->anchored_position.x =
            inside ? area.anchored_position.x + 1.0f : area.anchored_position.x + area.size_delta.x + 40.0f;
        Press("GameUiController.BTN_FS_Fishing");
    }

    Engine engine;
    ClipRecorder sounds;
    GameUiController* ui = nullptr;
};

}  // namespace gb::game::test

/*
 * Sets up an engine with the scenes registered but none built, so a test can still change the
 * save, the preferences or the content folder before Start. After that a test answers through the
 * analytics and backend pointers, moves time with the engine and looks objects up by name. Opened
 * links and started clips are collected in members that the engine's callbacks write to, so the
 * fixture must stay at the address where it was constructed.
 */
#pragma once
// The real title scene on an engine with test doubles for the device, the backend and
// analytics, a recorder of the sounds it plays, and presses through the pointer path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/engine.h"
#include "engine/platform/local_device.h"
#include "engine/services/fake_analytics.h"
#include "engine/services/fake_backend.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/window_control.h"
#include "game/scenes/register_scenes.h"
#include "game/scenes/title_scene.h"
#include "game/title/char_make_window.h"
#include "game/title/title_config_window.h"
#include "game/title/title_manager.h"
#include "tests/support/press.h"

namespace gb::game::test {

// Records clip names in the order they start. Stops, pauses and volume changes leave no trace, so
// the list tells what was started, not what is still sounding.
class ClipRecorder : public AudioBackend {
public:
    void start_voice(const VoiceStart& start) override { clips.emplace_back(start.clip); }
    void stop_voice(VoiceId) override {}
    void pause_voice(VoiceId) override {}
    void resume_voice(VoiceId) override {}
    void set_voice_volume(VoiceId, float) override {}
    std::vector<std::string> clips;
};

class TitleFixture {
public:
    explicit TitleFixture(std::string device_language = "en", std::string app_version = "1.9") {
        engine.resources().set_content_dir(GB_CONTENT_DIR);
        // The services take ownership and hand back a reference, so the stored pointers are plain
        // views that must not be deleted. The link callback captures this fixture.
        device = &engine.services().install(std::make_unique<LocalDevice>(
            DeviceSettings{std::move(device_language), std::move(app_version),
                           [this](const std::string& url) { opened_links.push_back(url); }}));
        backend = &engine.services().install(std::make_unique<FakeBackend>(engine));
        analytics = &engine.services().install(std::make_unique<FakeAnalytics>(engine));
        engine.audio().set_backend(&sounds);
        RegisterScenes(engine);
        // A scene with one object is enough for a test to see that the switch to the game took
        // place.
        engine.register_scene("Game", [](Engine& e) { e.create_object("GameRoot"); });
    }
    // The recorder is declared after the engine and so is destroyed before it; detaching it here
    // keeps the engine from calling a dead backend while it shuts down.
    ~TitleFixture() { engine.audio().set_backend(nullptr); }

    // Leaves analytics unanswered, so the first-start set-up and the login are still to come.
    void Start() { engine.build_scene(std::string(TITLE_SCENE), BuildTitleScene); }
    // Start, then let analytics answer and the loading cover fade away.
    void StartAndSettle(bool analytics_available = true) {
        Start();
        analytics->answer_ready(analytics_available);
        // The cover blocks presses until it has faded, which takes a little over 3 s at most.
        engine.run_seconds(3.2);
    }

    // Taps the one reachable button bound to the handler; fails the test when there is none.
    void Press(const std::string& handler) { gb::test::PressHandler(engine, handler); }
    // Unlike Press, this only asks and never fails the test, so it can also check that a button is
    // blocked.
    bool Reachable(const std::string& handler) {
        for (const PressCandidate& c : engine.ui().press_candidates(handler)) {
            if (c.status == PressStatus::Reachable) return true;
        }
        return false;
    }

    // A missing object or component throws, since there is no valid reference to return; the
    // exception ends the test there.
    template <class T>
    T& Find(const std::string& object) {
        Object* o = engine.find(object);
        EXPECT_NE(o, nullptr) << object;
        T* found = o ? o->get_component<T>() : nullptr;
        if (!found) throw std::runtime_error("no component on " + object);
        return *found;
    }
    TitleManager& Title() { return Find<TitleManager>("Systems"); }
    bool WindowOpen(const std::string& name) { return Find<WindowControl>(name).is_open(); }
    // An object that does not exist counts as invisible, so a misspelt name would satisfy an
    // expectation of false.
    bool Visible(const std::string& name) {
        Object* o = engine.find(name);
        return o && o->active_in_hierarchy();
    }
    SaveStore& Save() { return engine.save(); }
    // A missing rect fails the test but still returns a zero vector, so the remaining checks can
    // run.
    Vec2 Anchored(const std::string& name) {
        Object* o = engine.find(name);
        EXPECT_TRUE(o && o->rect()) << name;
        return o && o->rect() ? o->rect()->anchored_position : Vec2{};
    }

    Engine engine;
    LocalDevice* device = nullptr;
    FakeBackend* backend = nullptr;
    FakeAnalytics* analytics = nullptr;
    ClipRecorder sounds;
    std::vector<std::string> opened_links;
};

}  // namespace gb::game::test

#pragma once
// A small scene to drive through the command line: a counter button that saves, plays an
// effect and updates a label, a dimmed button, a covered button, one that appears after a
// second, a window with its opener, an on-screen stick and a label of random draws. It
// registers as "Title", the scene the game starts in.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/audio_manager.h"
#include "tests/app/run_cli.h"
#include "tests/support/temp_folder.h"

namespace gb::test {

class FixtureLogic : public Component {
public:
    FixtureLogic() : Component("FixtureLogic") {
        bind_method("BTN_Plus", [this] { BTN_Plus(); });
        bind_method("BTN_Locked", [] {});
        bind_method("BTN_Hidden", [] {});
        bind_method("BTN_Twin", [] {});
        bind_method("BTN_Late", [this] { engine().save().set_bool("lateTapped", true); });
        bind_method("ShowLate", [this] { late->set_active(true); });
        bind_method("BTN_Music", [this] { audio->PUB_PlayBGM(game::EN_BGM::E02_PM_MAP, 1.0f); });
    }

    void Start() override { Invoke("ShowLate", 1.0f); }

    void BTN_Plus() {
        ++count;
        counter->set_text(std::to_string(count));
        // Written, not flushed: the session's quit is what saves it.
        engine().save().set_int("KeyCount_0", count);
        sound->play_one_shot("E01_CLICK");
    }

    void Update() override {
        // While held: the deflection in hundredths, and for how many frames.
        if (stick->held()) {
            const Vec2 d = stick->direction();
            ++held_frames;
            stick_label->set_text(std::to_string(std::lround(d.x * 100.0f)) + " " +
                                  std::to_string(std::lround(d.y * 100.0f)) + " x" +
                                  std::to_string(held_frames));
        }
        if (engine().keyboard().pressed_this_frame(Key::Space)) ++space_presses;
        keys_label->set_text("space " + std::to_string(space_presses) +
                             (engine().keyboard().held(Key::Space) ? " held" : ""));
        if (engine().clock().frame() % 25 == 0)
            luck->set_text(std::to_string(engine().random().range_int(0, 1000000)));
    }

    void OnDestroy() override { engine().save().set_string("lastWords", "bye"); }

    int count = 0;
    int space_presses = 0;
    int held_frames = 0;
    Text* counter = nullptr;
    Text* stick_label = nullptr;
    Text* keys_label = nullptr;
    Text* luck = nullptr;
    Joystick* stick = nullptr;
    AudioSource* sound = nullptr;
    game::AudioManager* audio = nullptr;
    Object* late = nullptr;
};

inline Object& fixture_box(Engine& e, const std::string& name, Vec2 centre, Vec2 size, Object* parent) {
    Object& o = e.create_object(name, parent);
    RectTransform& r = o.make_rect();
    r.anchor_min = r.anchor_max = {0.0f, 0.0f};
    r.anchored_position = centre;
    r.size_delta = size;
    return o;
}

inline Button& fixture_button(Engine& e, const std::string& name, Vec2 centre, Object* parent,
                              FixtureLogic& logic, const std::string& method) {
    Object& o = fixture_box(e, name, centre, {200, 100}, parent);
    o.add_component<Image>();
    Button& button = o.add_component<Button>();
    button.bind_click(logic, method);
    return button;
}

inline Text& fixture_label(Engine& e, const std::string& name, Vec2 centre, Object* parent,
                           std::string text) {
    return fixture_box(e, name, centre, {400, 60}, parent).add_component<Text>(std::move(text));
}

// A caption inside the button, as the game's labelled buttons have.
inline Button& captioned(Button& button, std::string text) {
    Engine& e = button.object().engine();
    fixture_box(e, "Caption", {100, 50}, {200, 100}, &button.object()).add_component<Text>(std::move(text));
    return button;
}

inline void build_fixture_scene(Engine& e) {
    Object& canvas = e.create_object("Canvas");
    canvas.add_component<Canvas>();
    auto& logic = e.create_object("Logic").add_component<FixtureLogic>();
    logic.sound = &e.create_object("Sound").add_component<AudioSource>();
    Object& audio = e.create_object("AudioManager");
    logic.audio = &audio.add_component<game::AudioManager>();
    logic.audio->m_BGMSource = &audio.add_component<AudioSource>();
    for (const auto& [bgm, name] : game::EnumNames<game::EN_BGM>::names) {
        if (bgm != game::EN_BGM::E00_NULL) logic.audio->m_BGMClips.emplace_back(name);
    }

    // The stick first, so every button lies on top of it.
    Object& stick = fixture_box(e, "Stick", {540, 300}, {1080, 600}, &canvas);
    logic.stick = &stick.add_component<Joystick>(100.0f);

    logic.counter = &fixture_label(e, "Counter", {540, 1800}, &canvas, "0");
    logic.stick_label = &fixture_label(e, "StickLabel", {540, 1700}, &canvas, "");
    logic.keys_label = &fixture_label(e, "KeysLabel", {540, 1600}, &canvas, "");
    logic.luck = &fixture_label(e, "Luck", {540, 1500}, &canvas, "");
    fixture_button(e, "Plus", {300, 1200}, &canvas, logic, "BTN_Plus");
    fixture_button(e, "Music", {780, 1400}, &canvas, logic, "BTN_Music");
    // Two buttons with one handler: a press cannot tell which is meant.
    captioned(fixture_button(e, "TwinA", {150, 800}, &canvas, logic, "BTN_Twin"), "Twin");
    captioned(fixture_button(e, "TwinB", {450, 800}, &canvas, logic, "BTN_Twin"), "Twin");
    captioned(fixture_button(e, "Locked", {780, 1200}, &canvas, logic, "BTN_Locked"), "Locked")
        .set_interactable(false);
    fixture_button(e, "Hidden", {300, 1000}, &canvas, logic, "BTN_Hidden");
    fixture_box(e, "Cover", {300, 1000}, {300, 200}, &canvas).add_component<Image>();
    logic.late = &fixture_button(e, "Late", {780, 1000}, &canvas, logic, "BTN_Late").object();
    logic.late->set_active(false);

    Object& menu = fixture_box(e, "Menu", {540, 960}, {1080, 400}, &canvas);
    menu.add_component<Image>();
    auto& window = menu.add_component<WindowControl>("MenuWindow");
    fixture_label(e, "Title", {540, 300}, &menu, "Menu \"one\"");
    Object& close = fixture_box(e, "Close", {100, 100}, {100, 100}, &menu);
    close.add_component<Image>();
    window.add_close_button(close.add_component<Button>());
    menu.set_active(false);
    Object& open = fixture_box(e, "Open", {540, 1400}, {200, 100}, &canvas);
    open.add_component<Image>();
    window.add_open_button(open.add_component<Button>());
}

// A script in its own folder, with the data folder beside it.
struct FixtureRun {
    TempFolder folder;

    std::filesystem::path write_script(const std::string& text, const std::string& name = "play.txt") const {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
    std::string data_dir() const { return (folder / "data").string(); }

    // Runs the game headless on the fixture scene with the script, seed 7 unless given.
    CliResult run(const std::string& script, std::vector<std::string> extra = {}) const {
        std::vector<std::string> args = {
            "--headless", "--script", write_script(script).string(), "--data-dir", data_dir(), "--seed", "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, err;
        app::GamePlatform platform{[](Engine& e) { e.register_scene("Title", build_fixture_scene); }, {}, {}};
        const int status = app::run(args, out, err, platform);
        return {status, out.str(), err.str()};
    }
};

}  // namespace gb::test

/*
 * Runs a GameSession in-process against a front end that plays events at chosen poll numbers and
 * records what the session asks of it. Saving is judged from the file: a separate store loads it
 * from the data folder, so a value still only in the session's memory does not count. The last
 * test leaves the session aside and calls the script conditions' comparison directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/automation/condition.h"
#include "app/game_session.h"
#include "engine/save/data_folder.h"
#include "tests/app/fixture_scene.h"

namespace gb {
namespace {

// A windowed front end as the platform drives it: events arrive at set frames.
class WindowDouble : public FrontEnd {
public:
    bool headless() const override { return false; }
    void attach(Engine&) override {}
    AudioBackend* audio_backend() override { return nullptr; }
    std::function<void(const std::string&)> link_opener() override { return {}; }
    void poll_events(FrontEndHost& host) override {
        // Counted before the callback runs, so the callback sees 1 on the first poll, which
        // start() already makes.
        ++polls;
        if (on_poll) on_poll(host, polls);
    }
    void present(Engine&) override {}
    bool take_screenshot(Engine&, const std::filesystem::path& file, std::string&) override {
        // Keeps the bare file name and writes no image; returning true tells the session that the
        // shot succeeded.
        shots.push_back(file.filename().string());
        return true;
    }
    void toggle_fullscreen() override { ++fullscreen_toggles; }

    std::function<void(FrontEndHost&, int)> on_poll;
    int polls = 0;
    int fullscreen_toggles = 0;
    std::vector<std::string> shots;
};

// Member order matters: session is built from folder and window, so both must be declared above it
// and outlive it.
struct SessionFixture {
    test::TempFolder folder;
    WindowDouble window;
    app::GameSession session{{7, folder / "data", GB_CONTENT_DIR, "Title", "ja"}, window, [](Engine& e) {
                                 e.register_scene("Title", test::build_fixture_scene);
                             }};

    std::optional<SaveValue> on_disk(const std::string& key) const {
        SaveStore store(save_file_in(folder / "data"));
        store.load();
        return store.get(key);
    }
};

TEST(GameSession, SavesWhenTheWindowClosesAndWhenTheAppGoesToTheBackground) {
    SessionFixture f;
    f.session.start();
    EXPECT_EQ(f.session.engine().device().device_language(), "ja");
    f.session.engine().save().set_int("KeyGold_0", 10);
    f.window.on_poll = [](FrontEndHost& host, int) { host.set_in_background(true); };
    f.session.step();
    EXPECT_EQ(f.on_disk("KeyGold_0"), SaveValue(10));

    f.session.engine().save().set_int("KeyGold_0", 20);
    f.window.on_poll = [](FrontEndHost& host, int) { host.set_in_background(false); };
    f.session.step();
    EXPECT_EQ(f.on_disk("KeyGold_0"), SaveValue(10));  // coming back writes nothing

    f.session.engine().save().set_int("KeyGold_0", 30);
    // start() and the two steps used polls 1 to 3, so poll 5 is the second frame of the ten
    // seconds asked for.
    f.window.on_poll = [](FrontEndHost& host, int poll) {
        if (poll == 5) host.request_quit();
    };
    f.session.run_seconds(10.0);
    EXPECT_TRUE(f.session.quit_requested());
    EXPECT_EQ(f.window.polls, 5);  // no frame runs after the window closed
    EXPECT_EQ(f.on_disk("KeyGold_0"), SaveValue(30));
    EXPECT_EQ(f.on_disk("lastWords"), std::nullopt);  // the scene is still up
    // Tearing down the scene runs OnDestroy, which sets "lastWords"; finding it on disk shows that
    // quit() saves after the teardown, not before.
    EXPECT_TRUE(f.session.quit());
    EXPECT_EQ(f.on_disk("lastWords"), SaveValue(std::string("bye")));
}

TEST(GameSession, DesktopKeysReachTheGameAndF11AndF12ReachTheFrontEnd) {
    SessionFixture f;
    f.session.start();  // the first frame: poll 1
    f.window.on_poll = [](FrontEndHost& host, int poll) {
        if (poll == 2) host.key_event(Key::Space, true);
        if (poll == 4) host.key_event(Key::Space, false);
        if (poll == 5) host.key_event(Key::F11, true);
        if (poll == 6) host.key_event(Key::F12, true);
    };
    // Polls 2 and 3: Space goes down in the first and stays down in the second, yet counts as one
    // press.
    f.session.run_frames(2);
    EXPECT_EQ(f.session.engine().find("KeysLabel")->get_component<Text>()->text(), "space 1 held");
    f.session.run_frames(4);
    EXPECT_EQ(f.session.engine().find("KeysLabel")->get_component<Text>()->text(), "space 1");
    EXPECT_EQ(f.window.fullscreen_toggles, 1);
    // F12 arrives in poll 6, but the name carries 5: the frame number in it runs one behind the
    // poll count.
    EXPECT_EQ(f.window.shots, std::vector<std::string>{"frame-5.png"});
}

TEST(Conditions, NumbersCompareAsNumbersAndEverythingElseAsText) {
    using app::CompareOp;
    struct Case {
        const char* found;
        CompareOp op;
        const char* expected;
        bool holds;
    };
    // Both sides must read wholly as numbers to compare as such: "10" > "9" holds, while "12cm"
    // stays text and differs from "12". Ordering has no text fallback, so "abc" < "abd" fails.
    // "nan" equals itself as text but has no order. Contains works on the text even of numbers,
    // and an empty needle is found in anything.
    const Case cases[] = {
        {"10", CompareOp::Greater, "9", true},
        {"1.0", CompareOp::Equal, "1", true},
        {"-2.5", CompareOp::Less, "-2", true},
        {"250", CompareOp::GreaterEqual, "250", true},
        {"abc", CompareOp::Less, "abd", false},
        {"", CompareOp::Less, "1", false},
        {"", CompareOp::Equal, "", true},
        {"true", CompareOp::NotEqual, "false", true},
        {"12cm", CompareOp::Equal, "12", false},
        {"nan", CompareOp::Equal, "nan", true},
        {"nan", CompareOp::LessEqual, "nan", false},
        {"Menu one", CompareOp::Contains, "u o", true},
        {"10", CompareOp::Contains, "1", true},
        {"E01_CLICK", CompareOp::Contains, "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::holds(c.found, c.op, c.expected), c.holds) << c.found << " " << c.expected;
    }
}

}  // namespace
}  // namespace gb

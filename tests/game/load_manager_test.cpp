// The covers of the game scene, stepped frame by frame (0.02 s each): how long each lasts,
// what is typed on the black one and when, the joystick under them, and the way back
// to the title.
#include "game/title/load_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/foundation/load_time.h"
#include "tests/support/temp_folder.h"

namespace gb::game {
namespace {

// The story engine as the covers see it: a named method to call.
class StoryStub : public Component {
public:
    // The call is bound by name, and the counter shows a second call as well as a lacking one.
    StoryStub() : Component("StoryManager") {
        bind_method("PUB_StorySeq", [this] { ++steps; });
    }
    int steps = 0;
};

// Builds a small game scene with three covers, the black cover's text, a joystick and the story
// stub, all wired to a real LoadManager. Each test gets a fresh fixture, so its clock starts with
// the scene-start cover up; tests of other covers call Settle first to get past it.
struct LoadManagerFixture : ::testing::Test {
    Engine engine;
    LoadManager* load = nullptr;
    CanvasGroup* move = nullptr;
    CanvasGroup* black = nullptr;
    CanvasGroup* white = nullptr;
    Text* text = nullptr;
    Joystick* joystick = nullptr;
    StoryStub* story = nullptr;

    void SetUp() override {
        engine.build_scene("Game", [this](Engine& e) { BuildGame(e); });
    }

    void BuildGame(Engine& e) {
        Object& canvas = e.create_object("Canvas");
        canvas.add_component<Canvas>();
        // Covers start inactive and at alpha 0, so whatever a test sees of one was brought up by
        // the LoadManager.
        auto cover = [&](const char* name) {
            Object& o = e.create_object(name, &canvas);
            o.make_rect();
            o.set_active(false);
            return &o.add_component<CanvasGroup>(0.0f);
        };
        move = cover("MoveImage");
        black = cover("BlackImage");
        white = cover("WhiteImage");
        Object& label = e.create_object("BlackText", &black->object());
        label.make_rect();
        // The leftover text makes the first test's check for an empty string meaningful: the
        // LoadManager has to clear it.
        text = &label.add_component<Text>("left in the scene");
        // No field below hands over this joystick, so the LoadManager has to find it in the scene
        // by itself.
        Object& stick = e.create_object("Floating Joystick", &canvas);
        stick.make_rect().size_delta = {400.0f, 400.0f};
        joystick = &stick.add_component<Joystick>();
        story = &e.create_object("Story").add_component<StoryStub>();
        // The fields are filled inside the build callback because the loading cover is already up
        // when build_scene returns; the first test checks that before running a frame.
        load = &e.create_object("LoadManager").add_component<LoadManager>();
        load->m_DispMoveImage = move;
        load->m_DispBlackImage = black;
        load->m_DispWhiteImage = white;
        load->m_Text_DispBlackImage = text;
        load->m_StoryManager = story;
    }

    static bool Shown(const CanvasGroup* cover) { return cover->object().active_self(); }
    bool StickShown() const { return joystick->object().active_self(); }
    // Past the scene-start cover.
    void Settle() { engine.run_seconds(4.0); }

    // What a player sees of the black message, each time it changes, with its time from now.
    struct Seen {
        double at;
        std::string text;
        bool cover;
        bool stick;
        int story_steps;
        // Compares the time as well, exactly, which is why ExpectSeen evens out the times before
        // using it.
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    std::vector<Seen> Watch(double seconds) {
        std::vector<Seen> seen;
        const int64_t start = engine.clock().frame();
        // Adding 0.5 rounds to the nearest whole frame; without it a quotient a hair under 300
        // would be cut to 299.
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            engine.run_frame();
            // The time comes from the frame count rather than a running sum, so rounding errors do
            // not build up.
            Seen now{static_cast<double>(engine.clock().frame() - start) * 0.02, text->text(), Shown(black),
                     StickShown(), story->steps};
            // The first frame is recorded as a baseline; after that a row is added when something
            // other than the time differs.
            if (seen.empty() || now.text != seen.back().text || now.cover != seen.back().cover ||
                now.stick != seen.back().stick || now.story_steps != seen.back().story_steps)
                seen.push_back(now);
        }
        return seen;
    }
};

// GoogleTest finds this by its name and argument type and uses it to print rows in failure
// messages.
void PrintTo(const LoadManagerFixture::Seen& s, std::ostream* os) {
    *os << s.at << "s \"" << s.text << "\" cover " << s.cover << " stick " << s.stick << " story "
        << s.story_steps;
}

void ExpectSeen(const std::vector<LoadManagerFixture::Seen>& seen,
                const std::vector<LoadManagerFixture::Seen>& expected) {
    // Stops here on a length mismatch, so the loop cannot index past the shorter list.
    ASSERT_EQ(seen.size(), expected.size()) << ::testing::PrintToString(seen);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].at, expected[i].at, 1e-6) << i;
        auto same_but_time = expected[i];
        // The time has been checked with a tolerance just above, so it is copied over and the
        // exact comparison covers the remaining fields.
        same_but_time.at = seen[i].at;
        EXPECT_EQ(seen[i], same_but_time) << i;
    }
}

TEST_F(LoadManagerFixture, SceneStartsUnderTheLoadingImageForThreeSecondsThenFadesItOut) {
    EXPECT_TRUE(Shown(move));
    EXPECT_EQ(move->alpha(), 1.0f);
    EXPECT_EQ(text->text(), "");
    engine.run_seconds(3.0);
    EXPECT_EQ(move->alpha(), 1.0f);
    // The fade takes 0.5 s: at 3.48 s a little alpha is left, and the frame that reaches 3.5 s
    // hides the cover.
    engine.run_seconds(0.48);
    EXPECT_GT(move->alpha(), 0.0f);
    EXPECT_TRUE(Shown(move));
    engine.run_frame();
    EXPECT_FALSE(Shown(move));
}

// The loading image ignores the seconds passed in and lasts the standard time, while the black
// cover uses them; both add 0.5 s, so black for 4 s lasts 4.5. Leaving out the second argument
// picks the loading image.
TEST_F(LoadManagerFixture, CoversLastTheStandardLoadTimeOrTheirOwnAndHideTheJoystickMeanwhile) {
    struct Case {
        const char* what;
        std::function<void(LoadManager&)> call;
        CanvasGroup* LoadManagerFixture::*cover;
        double lasts;  // fade in, hold, fade out
    };
    const double standard = GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME) + 0.5;
    const Case cases[] = {
        {"a warp's 4 s", [](LoadManager& l) { l.PUB_DispMoveImage(4.0f, true); }, &LoadManagerFixture::move,
         standard},
        {"one argument", [](LoadManager& l) { l.PUB_DispMoveImage(4.0f); }, &LoadManagerFixture::move,
         standard},
        {"black for 4 s", [](LoadManager& l) { l.PUB_DispMoveImage(4.0f, false); },
         &LoadManagerFixture::black, 4.5},
        {"black for 0 s", [](LoadManager& l) { l.PUB_DispMoveImage(0.0f, false); },
         &LoadManagerFixture::black, 0.5},
    };
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CanvasGroup* cover = this->*c.cover;
        // The stick is held and pushed to the right when the cover comes, so the checks show that
        // the covering drops a live input, not just that an idle stick stays idle.
        const int held = joystick->press({100.0f, 100.0f});
        joystick->drag(held, {150.0f, 100.0f});
        c.call(*load);
        EXPECT_FALSE(StickShown());
        EXPECT_EQ(joystick->direction(), (Vec2{}));
        EXPECT_TRUE(Shown(cover));
        // The 0.5 s cover has no hold in which to check full alpha, so it takes the other branch.
        // Both branches stop one frame before the end: for 4.5 s that is 0.5 + 3.98 = 4.48.
        if (c.lasts > 1.0) {
            engine.run_seconds(0.5);
            EXPECT_EQ(cover->alpha(), 1.0f);
            engine.run_seconds(c.lasts - 0.52);
        } else {
            engine.run_seconds(c.lasts - 0.02);
        }
        EXPECT_TRUE(Shown(cover));
        EXPECT_FALSE(StickShown());
        engine.run_frame();
        EXPECT_FALSE(Shown(cover));
        EXPECT_TRUE(StickShown());
        // The stick comes back released, so the hero does not walk on from the old press, and the
        // next case can press it afresh.
        EXPECT_FALSE(joystick->held());
    }
}

TEST_F(LoadManagerFixture, BlackMessageTypesOnePageThenClosesAndAdvancesTheStory) {
    Settle();
    // With 0.02 s frames the second letter, due at 2.15, shows at 2.16. Its own 0.15 s ends at
    // 2.30, and the 1 s hold and 1 s fade lead to 4.30, where text, cover, joystick and story all
    // change in one frame.
    load->PUB_DispBLACKMessage("ab", true, "");
    EXPECT_TRUE(Shown(black));
    EXPECT_FALSE(StickShown());
    // Typing starts 1 s after the 1 s fade-in, one character per 0.15 s (frames are 0.02 s);
    // the complete page stays 1 s, fades out over 1 s, and the story moves on once.
    ExpectSeen(Watch(6.0), {{0.02, "", true, false, 0},
                            {2.00, "a", true, false, 0},
                            {2.16, "ab", true, false, 0},
                            {4.30, "", false, true, 1}});
    EXPECT_FALSE(load->DispBLACKMessage_FlagStoryMove);
}

TEST_F(LoadManagerFixture, BlackMessageShowsItsSecondPageAfterAPauseAndLeavesTheStoryAloneWhenAsked) {
    Settle();
    // The last character takes several bytes in UTF-8 but must appear whole in a single step. The
    // second page runs like the first: from its first letter at 5.82 to the close at 8.12 is 2.30
    // s, as from 2.00 to 4.30 on a single page.
    load->PUB_DispBLACKMessage("ab", false, "c釣");
    // After the first page 1.5 s, then the page is cleared, and 2 s later the second is typed.
    ExpectSeen(Watch(10.0), {{0.02, "", true, false, 0},
                             {2.00, "a", true, false, 0},
                             {2.16, "ab", true, false, 0},
                             {3.82, "", true, false, 0},
                             {5.82, "c", true, false, 0},
                             {5.98, "c釣", true, false, 0},
                             {8.12, "", false, true, 0}});
    // The second page's text must be gone afterwards, or it could turn up behind a later message.
    EXPECT_TRUE(load->DispBLACKMessage_STR2.empty());
}

TEST_F(LoadManagerFixture, EmptyBlackMessageStartsFadingOneSecondAfterItsFirstTypingStep) {
    Settle();
    load->PUB_DispBLACKMessage("", false, "");
    engine.run_seconds(2.0);  // the first typing step: nothing to type
    // Now at 2.98 s, one frame before the fade; the next 0.04 s crosses 3.00, and the final second
    // passes its end at 4.00.
    engine.run_seconds(0.98);
    EXPECT_EQ(black->alpha(), 1.0f);
    engine.run_seconds(0.04);
    EXPECT_LT(black->alpha(), 1.0f);
    EXPECT_TRUE(Shown(black));
    engine.run_seconds(1.0);
    EXPECT_FALSE(Shown(black));
    EXPECT_TRUE(StickShown());
}

TEST_F(LoadManagerFixture, BlackMessageWithoutAStoryEngineStillCloses) {
    Settle();
    // The message still asks for a story step, so this takes the path where there is no one to
    // call. Six seconds is ample, since even two letters close at 4.30.
    load->m_StoryManager = nullptr;
    load->PUB_DispBLACKMessage("a", true, "");
    engine.run_seconds(6.0);
    EXPECT_FALSE(Shown(black));
    EXPECT_TRUE(StickShown());
}

TEST_F(LoadManagerFixture, WhiteFlashBlinksThreeTimesHoldsAndFadesWithoutGivingTheJoystickBack) {
    Settle();
    load->PUB_DispWHITEFlash();
    struct Mark {
        double at;
        float alpha;
    };
    // Each rise or fall takes 0.3 s, so full white comes at 0.3, 0.9 and 1.5 s and is then held
    // for 2 s, until 3.5.
    const Mark marks[] = {{0.3, 1.0f}, {0.6, 0.0f}, {0.9, 1.0f}, {1.2, 0.0f}, {1.5, 1.0f}, {3.5, 1.0f}};
    double now = 0.0;
    for (const Mark& m : marks) {
        // run_seconds counts from the present, so only the gap since the last mark is run.
        engine.run_seconds(m.at - now);
        now = m.at;
        EXPECT_NEAR(white->alpha(), m.alpha, 1e-5f) << m.at;
    }
    // The final fade lasts 1.5 s: the flash still shows at 4.98 s and is gone at 5.00.
    engine.run_seconds(1.48);
    EXPECT_TRUE(Shown(white));
    engine.run_frame();
    EXPECT_FALSE(Shown(white));
    engine.run_seconds(1.0);
    EXPECT_FALSE(StickShown());
}

TEST(LoadManagerBackTitle, WritesTheSaveStoreOutBeforeTheTitleSceneLoads) {
    gb::test::TempFolder folder;
    // Declared before the engine, which is given a pointer to it, so the store is destroyed after
    // the engine.
    SaveStore store(folder / "save.dat");
    std::vector<std::string> trace;
    store.set_flush_step_hook([&](FlushStep step) {
        // Noting just this step gives one entry per completed flush, and the shared trace shows
        // its order against the scene load.
        if (step == FlushStep::FolderSynced) trace.push_back("flushed");
        return true;
    });
    Engine engine;
    engine.set_save_store(&store);
    engine.register_scene("Title", [&](Engine&) { trace.push_back("Title"); });
    LoadManager* load = nullptr;
    CanvasGroup* move = nullptr;
    engine.build_scene("Game", [&](Engine& e) {
        Object& cover = e.create_object("MoveImage");
        cover.make_rect();
        move = &cover.add_component<CanvasGroup>(0.0f);
        load = &e.create_object("LoadManager").add_component<LoadManager>();
        load->m_DispMoveImage = move;
    });
    engine.run_seconds(4.0);
    // Set after the opening cover, so the value has to reach the disk through the call below.
    store.set_int("KeyGold_0", 1234);

    load->PUB_BackTitle();
    // No frame has run since the call, so the flush must happen inside PUB_BackTitle itself and
    // not later under the cover.
    EXPECT_EQ(trace, (std::vector<std::string>{"flushed"}));
    // A second store reads the file itself; asking the first one would just return its value in
    // memory.
    SaveStore on_disk(folder / "save.dat");
    on_disk.load();
    EXPECT_EQ(on_disk.get_int("KeyGold_0", 0), 1234);
    EXPECT_TRUE(move->object().active_self());
    // The title loads about a second after the call: not yet at 0.98 s, but by 1.08 s.
    engine.run_seconds(0.98);
    EXPECT_EQ(engine.scene_name(), "Game");
    engine.run_seconds(0.1);
    EXPECT_EQ(engine.scene_name(), "Title");
    EXPECT_EQ(trace, (std::vector<std::string>{"flushed", "Title"}));
}

}  // namespace
}  // namespace gb::game

// Entering the game scene: which part the story resumes and where the hero stands, by the
// finished chapter saved; what a game killed before a flush resumes; the lost battle's
// restart and the review prompt's hook.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/save/save_store.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/scenes/island_map.h"
#include "tests/game/story_fixture.h"
#include "tests/support/files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace gb::game {
namespace {

using test::StoryFixture;
using Island = EN_ISLANDNUM;

TEST(StoryResume, EveryFinishedChapterResumesItsPartOnItsIslandAndValuesOutsideTheStoryNeverCrash) {
    struct Case {
        std::optional<int> fin;  // absent: a new save
        Island saved;
        Island island;
        int chapter;
        EN_CP_IDX part;
        bool over_cp;  // the later chapters' scene set-up ran
        int step = 0;  // where the resumed part's first step left the counter
    };
    const Case cases[] = {
        {std::nullopt, Island::Cossack, Island::FIRSTISLAND, 0, EN_CP_IDX::CP1_1, false},
        {-1, Island::DADAN, Island::FIRSTISLAND, 0, EN_CP_IDX::CP1_1, false},
        {-7, Island::DADAN, Island::FIRSTISLAND, 0, EN_CP_IDX::CP1_1, false},  // damaged: nothing finished
        {INT_MIN, Island::DADAN, Island::FIRSTISLAND, 0, EN_CP_IDX::CP1_1, false},
        {0, Island::FIRSTISLAND, Island::Cossack, 1, EN_CP_IDX::CP2_1_1, false},
        {1, Island::FIRSTISLAND, Island::Cossack, 2, EN_CP_IDX::CP2_2_1, false, 1},  // waits for the Brave's talk
        {2, Island::Cossack, Island::DADAN, 3, EN_CP_IDX::CP3_1_1, false, 1},  // waits for the hole's villager
        {3, Island::DADAN, Island::MITURIN, 4, EN_CP_IDX::CP3_2_1, false, 1},  // waits for the path to the lake
        {4, Island::DADAN, Island::DADAN, 5, EN_CP_IDX::CP3_3_1, false, 1},  // waits for the captain or the fifth villager
        {5, Island::MITURIN, Island::MITURIN, 6, EN_CP_IDX::CP3_4_1, false, 1},  // waits for the captain
        {6, Island::THE_PADOC, Island::THE_PADOC, 7, EN_CP_IDX::CP4_1_1, true, 1},  // waits for the temple's villager
        {7, Island::THE_PADOC, Island::THE_PADOC, 8, EN_CP_IDX::CP4_2_1, true, 1},  // waits for the shipwright
        {8, Island::THE_PADOC, Island::THE_PADOC, 9, EN_CP_IDX::CP4_3_1, true, 1},  // the order
        {9, Island::THE_PADOC, Island::THE_PADOC, 10, EN_CP_IDX::CP4_4_1, true, 1},  // the submarine
        {10, Island::THE_PADOC, Island::THE_PADOC, 11, EN_CP_IDX::CP5_1_1, true, 1},  // waits for the temple's warp
        {11, Island::KAITEISHINDEN, Island::KAITEISHINDEN, 12, EN_CP_IDX::CP5_2_1, true, 1},  // waits at the portal
        {12, Island::KAITEISHINDEN, Island::KAITEISHINDEN, 13, EN_CP_IDX::CP5_3_1, true, 1},  // waits at the portal
        {13, Island::KAITEISHINDEN, Island::KAITEISHINDEN, 14, EN_CP_IDX::CP5_4_1, true},
        {14, Island::KAITEISHINDEN, Island::THE_PADOC, 15, EN_CP_IDX::CP6_1_1, true},
        {14, Island::FIRSTISLAND, Island::FIRSTISLAND, 15, EN_CP_IDX::CP6_1_1, true},
        {15, Island::DADAN, Island::DADAN, 16, EN_CP_IDX::CP1_1, true},  // no chapter follows: idle
        {1000, Island::DADAN, Island::DADAN, 16, EN_CP_IDX::CP1_1, true},
        {INT_MAX, Island::Cossack, Island::Cossack, 16, EN_CP_IDX::CP1_1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fin ? std::to_string(*c.fin) : std::string("absent"));
        StoryFixture f;
        if (c.fin)
            f.engine.save().set_int("KeyFinEvCPNum_0", *c.fin);
        else
            f.NewStory();
        f.engine.save().set_int("KeyStoryOldMap_0", static_cast<int>(c.saved));
        std::optional<int> over_cp;
        f.Start();
        f.story = f.engine.find("StoryManager")->get_component<StoryManager>();
        f.story->m_OverCp = [&over_cp](int fin) { over_cp = fin; };
        f.engine.run_seconds(0.2);
        EXPECT_EQ(f.ui->PUB_GetKEY_STORY_OLDMAP(), c.island);
        EXPECT_EQ(f.SlotInt("KeyStoryOldMap"), static_cast<int>(c.island));
        EXPECT_EQ(static_cast<int>(f.story->m_Localnumcp), c.chapter);
        EXPECT_EQ(f.story->m_Localidxcp, c.part);
        EXPECT_EQ(f.story->m_CntSequence, c.step);
        EXPECT_EQ(over_cp.has_value(), c.over_cp);
        EXPECT_EQ(f.story->PUB_Get_KEY_FIN_EVCPNUM(), c.fin.value_or(-1));
    }
}

// The first island has its map and start point; a stage whose map has lost its start point
// leaves the hero where the map put him and says so.
TEST(StoryResume, TheHeroStandsAtHisIslandsStartAndAnIslandWithoutAStartIsReported) {
    {
        StoryFixture f;
        f.Start();
        Object& hero = f.ui->m_Player->object();
        hero.set_position(hero.position() + Vec3{3.0f, 2.0f, 0.0f});
        f.engine.run_seconds(0.2);
        const Object* start = f.engine.find(PLAYER_START);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(hero.position().xy(), start->position().xy());
    }
    {
        // A copy of the content whose rock plateau has no start point.
        gb::test::TempFolder folder;
        std::filesystem::copy(GB_CONTENT_DIR, folder / "content", std::filesystem::copy_options::recursive);
        const std::filesystem::path plateau = folder / "content" / "maps" / "AREA_I_TITEI.tmj";
        std::string map = gb::test::read_file_bytes(plateau);
        map = std::regex_replace(map, std::regex(R"("name":\s*"PlayerStart")"), R"("name": "Rock")");
        gb::test::write_file_bytes(plateau, map);
        StoryFixture f;
        f.engine.resources().set_content_dir(folder / "content");
        f.engine.save().set_int("KeyFinEvCPNum_0", 4);
        f.engine.save().set_int("KeyStoryOldMap_0", static_cast<int>(EN_ISLANDNUM::AREA_I_TITEI));
        gb::test::LogCapture log;
        f.Start();
        const Vec3 before = f.ui->m_Player->object().position();
        f.engine.run_seconds(0.2);
        EXPECT_EQ(f.ui->m_Player->object().position().xy(), before.xy());
        EXPECT_TRUE(log.contains("island AREA_I_TITEI has no start position")) << log.all();
    }
}

// A chapter end that is not flushed reaches the disk only with the next flush: a game killed
// before it resumes from the last flushed end.
TEST(StoryResume, AGameKilledBetweenAChaptersEndAndItsFlushResumesFromTheLastFlushedEnd) {
    gb::test::TempFolder folder;
    const auto file = folder / "save.dat";
    {
        SaveStore store(file);
        StoryFixture f;
        f.engine.set_save_store(&store);
        StoryManager& sm = f.Settle();
        sm.PUB_Set_KEY_FIN_EVCPNUM(0, true);   // the first voyage is paid: flushed
        sm.PUB_Set_KEY_FIN_EVCPNUM(1, false);  // the first purchase: left for the next flush
        EXPECT_EQ(store.get_int("KeyFinEvCPNum_0", -1), 1);
        f.engine.set_save_store(nullptr);
    }  // killed: nothing more is written
    SaveStore reopened(file);
    reopened.load();
    EXPECT_EQ(reopened.get_int("KeyFinEvCPNum_0", -1), 0);
    StoryFixture again;
    again.engine.set_save_store(&reopened);
    StoryManager& sm = again.Settle();
    EXPECT_EQ(sm.m_Localnumcp, EN_CP_NUM::CP2_1);
    EXPECT_EQ(sm.m_Localidxcp, EN_CP_IDX::CP2_1_1);
    EXPECT_EQ(again.ui->PUB_GetKEY_STORY_OLDMAP(), Island::Cossack);
    again.engine.set_save_store(nullptr);
}

// The stick (and with it the day clock) comes back at once whenever the prompt cannot open,
// so the player is never left without controls; "KeyReviewSeq" records that it was asked.
TEST(StoryResume, TheReviewHookGivesTheStickBackAtOnceWheneverThePromptDoesNotOpen) {
    struct Probe : gb::Component {
        Probe() : Component("MainReviewWindow") {
            bind_method("PUB_Open", [this] { ++opened; });
        }
        int opened = 0;
    };
    struct Case {
        bool window;
        bool asked_before;
        bool stick_after;
    };
    const Case cases[] = {{false, false, true}, {true, true, true}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.window << " asked " << c.asked_before);
        StoryFixture f;
        StoryManager& sm = f.Settle();
        if (c.asked_before) f.engine.save().set_bool("KeyReview", true);
        Probe* probe = c.window ? &f.engine.create_object("Review").add_component<Probe>() : nullptr;
        sm.m_MainReviewWindow = probe;
        sm.OpenReviewWindow();
        EXPECT_EQ(f.ui->m_FloatingJoystick->object().active_self(), c.stick_after);
        EXPECT_EQ(f.SlotInt("KeyReviewSeq"), StoryManager::REVIEWSEQ_DONE);
        if (probe) {
            EXPECT_EQ(probe->opened, c.asked_before ? 0 : 1);
        }
    }
}

// The game scene's own review window is the one the story opens on arriving for chapter 3.
TEST(StoryResume, ArrivingForChapterThreeOpensTheScenesReviewWindow) {
    StoryFixture f;
    f.engine.save().set_int("KeyFinEvCPNum_0", 2);
    f.Start();
    const float wait = f.ui->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME);
    f.engine.run_seconds(wait + 1.0);
    gb::WindowControl* review = nullptr;
    for (gb::WindowControl* window : f.engine.ui().windows())
        if (window->window_name() == "MainReviewWindow") review = window;
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->is_open());
}

// Arriving for chapter 3 asks a player who was not asked yet, after the standard wait; the end
// of the second voyage's chapter asks 2 seconds later and records it, so arriving asks no more.
TEST(StoryResume, TheReviewPromptIsAskedOnArrivalOnlyWhenTheVoyageDidNotAskIt) {
    struct Probe : gb::Component {
        Probe() : Component("MainReviewWindow") {
            bind_method("PUB_Open", [this] { ++opened; });
        }
        int opened = 0;
    };
    for (const std::optional<int> seq : {std::optional<int>{}, std::optional<int>{1}, std::optional<int>{100}}) {
        SCOPED_TRACE(seq.value_or(-1));
        StoryFixture f;
        f.engine.save().set_int("KeyFinEvCPNum_0", 2);
        if (seq) f.engine.save().set_int("KeyReviewSeq_0", *seq);
        f.Start();
        auto& sm = *f.engine.find("StoryManager")->get_component<StoryManager>();
        Probe& probe = f.engine.create_object("Review").add_component<Probe>();
        sm.m_MainReviewWindow = &probe;
        const float wait = f.ui->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME);
        f.engine.run_seconds(wait - 0.1);
        EXPECT_EQ(probe.opened, 0);
        f.engine.run_seconds(0.3);
        EXPECT_EQ(probe.opened, seq == 100 ? 0 : 1);
    }
    StoryFixture f;
    StoryManager& sm = f.Settle();
    Probe& probe = f.engine.create_object("Review").add_component<Probe>();
    sm.m_MainReviewWindow = &probe;
    sm.AskReviewLater();
    EXPECT_EQ(f.SlotInt("KeyReviewSeq"), StoryManager::REVIEWSEQ_DONE);
    sm.ReviewOnArrival();
    f.engine.run_seconds(1.9);
    EXPECT_EQ(probe.opened, 0);
    f.engine.run_seconds(0.2);
    EXPECT_EQ(probe.opened, 1);
    f.engine.run_seconds(5.0);
    EXPECT_EQ(probe.opened, 1);
}

// The lost battle: the stick goes, the battle ends; closing the game-over window restarts
// the scene's resume, puts the frog back 3 seconds later, and can happen again.
TEST(StoryResume, ALostFrogBattleRestartsTheResumeAndPutsTheFrogBackEachTime) {
    struct Frog : gb::Component {
        Frog() : Component("BattleFlogController") {
            bind_method("PUB_FinBattle", [this] { ++finished; });
        }
        int finished = 0;
    };
    StoryFixture f;
    f.engine.save().set_int("KeyFinEvCPNum_0", 12);
    StoryManager& sm = f.Settle();
    Object& frog_object = f.engine.create_object("BattleFlog");
    Frog& frog = frog_object.add_component<Frog>();
    Object& anchor = f.engine.create_object("pos_CP5_2_VSFlog_BattleFlagController");
    anchor.set_position({4.0f, 5.0f, 0.0f});
    sm.m_BattleFlog = &frog;
    sm.m_BattleFlogObject = &frog_object;
    sm.pos_CP5_2_VSFlog_BattleFlagController = &anchor;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        frog_object.set_position({0.0f, 0.0f, 0.0f});
        sm.PUB_GameOverNotification(static_cast<EN_KIND_BATTLEOBJ>(7));  // no such battle: ignored
        EXPECT_FALSE(sm.PUB_CheckGameover());
        sm.PUB_GameOverNotification(EN_KIND_BATTLEOBJ::VS_DOROHEDORO);
        EXPECT_TRUE(sm.PUB_CheckGameover());
        EXPECT_FALSE(f.ui->m_FloatingJoystick->object().active_self());
        EXPECT_EQ(frog.finished, round + 1);
        sm.PUB_GameOverWindowClose();
        f.engine.run_seconds(0.6);
        EXPECT_FALSE(sm.PUB_CheckGameover());
        EXPECT_EQ(sm.m_Localidxcp, EN_CP_IDX::CP5_3_1);
        EXPECT_EQ(sm.m_CntSequence, 1);  // step 0 ran and waits at the portal
        f.engine.run_seconds(2.0);
        EXPECT_EQ(frog_object.position().xy(), (Vec2{0, 0}));
        f.engine.run_seconds(1.0);
        EXPECT_EQ(frog_object.position().xy(), (Vec2{4, 5}));
        f.engine.run_seconds(2.0);  // the loading cover has lifted
        EXPECT_TRUE(f.ui->m_FloatingJoystick->object().active_self());
    }
}

}  // namespace
}  // namespace gb::game

// The golden-frog collector in the real game scene, called by name as the person calls him:
// what he takes from the hero, what he gives, what he says, and what the store holds after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/battle/flog_collector_controller.h"
#include "game/foundation/localize.h"
#include "game/foundation/text_key_list.h"
#include "game/menus/main_dress_window.h"
#include "game/menus/main_item_list_window.h"
#include "engine/ui/joystick.h"
#include "engine/ui/window_control.h"
#include "game/menus/new_item_window.h"
#include "tests/game/story_fixture.h"
#include "tests/support/temp_folder.h"

namespace gb::game {
namespace {

using test::StoryFixture;
using Say = EN_STR_KEY_MES_SPECIAL;

constexpr int NO_DRESS = -1;
constexpr int NEVER_HAD_ONE = -1;

struct Collector {
    explicit Collector(int given, int held) {
        if (given > 0) f.engine.save().set_int("KeyImportantGoldFrog_GIVE_0", given);
        f.engine.save().set_int("MAT_N027_1_IMPOTANT_0", held);
        f.Settle();
        Object& found = f.Find("FlogCollector");
        flog = found.get_component<FlogCollectorController>();
    }
    std::string Line() { return f.story->m_MessageManager->PUB_Line(); }
    bool Owns(int dress) { return f.ui->m_DressList->m_DressNums.at(static_cast<size_t>(dress)) == 1; }
    StoryFixture f;
    FlogCollectorController* flog = nullptr;
};

std::string Expected(Say key, const std::string& tail) { return Localize::GetMes(KeyName(key)) + tail; }

TEST(FrogCollector, GivingTakesUpToTheNextMilestoneAndGivesItsDress) {
    struct Case {
        int given, held;
        int given_after, held_after, dress;
        Say said;
        std::string tail;
    };
    const Case cases[] = {
        {0, 5, 1, 4, 0, Say::SPECIALPP_GOLDFLOG_REWARD, "「1」"},          // the rest stays with the hero
        {1, 2, 3, 0, NO_DRESS, Say::SPECIALPP_GOLDFLOG_GIVEANDNEXTNUM, "「1」"},
        {3, 1, 4, 0, 1, Say::SPECIALPP_GOLDFLOG_REWARD, "「4」"},
        {20, 10, 24, 6, 8, Say::SPECIALPP_GOLDFLOG_REWARD, "「24」"},
        {0, 0, 0, 0, NO_DRESS, Say::SPECIALPP_GOLDFLOG_NONE, ""},
        {5, NEVER_HAD_ONE, 5, NEVER_HAD_ONE, NO_DRESS, Say::SPECIALPP_GOLDFLOG_NONE, ""},
        // Kept as the game always was: past the last milestone he takes none and gives dress 8 again.
        {24, 3, 24, 3, 8, Say::SPECIALPP_GOLDFLOG_REWARD, "「24」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.given) + " given, " + std::to_string(c.held) + " held");
        Collector s(c.given, c.held);
        ASSERT_NE(s.flog, nullptr);
        // Loading an older save hands out the dresses its total had earned already.
        bool owned_before[FlogCollectorController::FIN_REWARDIDX + 1];
        for (int dress = 0; dress <= FlogCollectorController::FIN_REWARDIDX; ++dress)
            owned_before[dress] = s.Owns(dress);
        s.f.story->Change_Joystick(false);
        ASSERT_TRUE(s.flog->call_method("PUB_Give"));
        EXPECT_EQ(s.f.SlotInt("KeyImportantGoldFrog_GIVE", 0), c.given_after);
        EXPECT_EQ(s.f.ui->m_ItemList->PUB_GetGoldenFlog(), c.held_after);
        EXPECT_EQ(s.Line(), Expected(c.said, c.tail));
        for (int dress = 0; dress <= FlogCollectorController::FIN_REWARDIDX; ++dress)
            EXPECT_EQ(s.Owns(dress), owned_before[dress] || dress == c.dress) << "dress " << dress;
        auto* notice = s.f.Find("NewItemWindow").get_component<NewItemWindow>();
        EXPECT_EQ(notice->m_Window->is_open(), c.dress != NO_DRESS);
        EXPECT_TRUE(s.f.ui->m_FloatingJoystick->object().active_self());
    }
}

// Each total points at the milestone after it; telling reports how many are missing.
TEST(FrogCollector, TheNextPrizeFollowsTheTotalGivenAndTellingSaysWhatIsMissing) {
    struct Case {
        int given, prize;
        std::string missing;
    };
    for (const Case& c : {Case{0, 0, "「1」"}, Case{1, 1, "「3」"}, Case{3, 1, "「1」"}, Case{10, 4, "「2」"},
                         Case{23, 8, "「1」"}, Case{24, 8, "「0」"}}) {
        SCOPED_TRACE(c.given);
        Collector s(c.given, 0);
        EXPECT_EQ(s.flog->m_NextRewardIdx, c.prize);
        s.flog->PUB_SELECTBUTTON(EN_SELECTBUTTON::FLOG_NEXTINFO);
        EXPECT_EQ(s.Line(), Expected(Say::SPECIALPP_GOLDFLOG_NEXTNUM, c.missing));
    }
}

// A hero holding all 24 reaches one milestone a visit: nine visits, the nine dresses in order.
TEST(FrogCollector, AHeroWithAllFrogsGetsTheNineDressesInNineVisits) {
    Collector s(0, 24);
    for (int prize = 0; prize <= FlogCollectorController::FIN_REWARDIDX; ++prize) {
        SCOPED_TRACE(prize);
        const int milestone = FlogCollectorController::RewardNum_GoldFlog[static_cast<size_t>(prize)];
        EXPECT_FALSE(s.Owns(prize));
        s.flog->PUB_Give();
        EXPECT_TRUE(s.Owns(prize));
        EXPECT_EQ(s.f.SlotInt("KeyImportantGoldFrog_GIVE", 0), milestone);
        EXPECT_EQ(s.f.ui->m_ItemList->PUB_GetGoldenFlog(), 24 - milestone);
    }
    s.flog->PUB_Give();
    EXPECT_EQ(s.Line(), Expected(Say::SPECIALPP_GOLDFLOG_NONE, ""));
}

// Five pages: a tap while a page is still being typed does nothing; after the fifth the bubble
// closes and the stick is back.
TEST(FrogCollector, TheExplanationTurnsAPageOnlyOnceItHasBeenTyped) {
    Collector s(0, 0);
    s.f.story->Change_Joystick(false);
    s.flog->PUB_SELECTBUTTON(EN_SELECTBUTTON::FLOG_INFO);
    const auto page = [](int i) {
        return Localize::GetMes(KeyName(static_cast<Say>(static_cast<int>(Say::SPECIALPP_GOLDFLOG_INFO1) + i)));
    };
    for (int i = 0; i < FlogCollectorController::INFO_PAGES; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.Line(), page(i));
        s.f.engine.run_frame();
        ASSERT_TRUE(s.flog->call_method("BTN_StorySeq"));  // still typing: stays on the page
        EXPECT_EQ(s.Line(), page(i));
        s.f.engine.run_seconds(10.0);
        EXPECT_FALSE(s.flog->m_BlockStorySeqBtnFlag);
        s.flog->BTN_StorySeq();
    }
    EXPECT_FALSE(s.f.story->m_MessageManager->PUB_IsOpen());
    EXPECT_EQ(s.flog->m_CntSequence, 0);
    EXPECT_TRUE(s.f.ui->m_FloatingJoystick->object().active_self());
}

// The frogs handed over and the frogs kept reach the disk with the hand-over, not at the next
// periodic save: a player who closes the game now loses neither.
TEST(FrogCollector, AHandOverIsOnDiskAtOnce) {
    gb::test::TempFolder folder;
    SaveStore store(folder / "save.json");
    StoryFixture f;
    f.engine.set_save_store(&store);
    store.set_int("MAT_N027_1_IMPOTANT_0", 5);
    f.Settle();
    ASSERT_TRUE(f.Find("FlogCollector").get_component<FlogCollectorController>()->call_method("PUB_Give"));
    SaveStore disk(folder / "save.json");
    disk.load();
    EXPECT_EQ(disk.get_int("KeyImportantGoldFrog_GIVE_0", -1), 1);
    EXPECT_EQ(disk.get_int("MAT_N027_1_IMPOTANT_0", -1), 4);
}

}  // namespace
}  // namespace gb::game

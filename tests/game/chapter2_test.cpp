// Chapter 2 played in the real game scene from a save: the guided purchase in the shop's real
// window, the materials tutorial paged through as a player does, the Brave's two questions
// with the gold he asks for, and the captain's fare, voyage and arrival on DADAN.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/item_para.h"
#include "game/menus/main_mat_tutorial_window.h"
#include "game/menus/main_shop_window.h"
#include "game/menus/window_lookup.h"
#include "game/world/disp_change_manager.h"
#include "tests/game/chapter2_fixture.h"

namespace gb::game {
namespace {

using test::Chapter2Fixture;

constexpr const char* BRAVE_SENSER = "m_CP1_1_storyStartSenser";
constexpr const char* CAPTAIN_SENSER = "m_CP1_7_CaptenCamera_storyStartSenser";

// The hero walks into a shut door of the town: what it says. Then he is put back where he stood.
std::string Refusal(Chapter2Fixture& f, const char* door) {
    const Vec3 outside = f.Hero().position();
    f.Hero().set_position(f.At(door));
    const std::string said = f.Typed();
    f.Hero().set_position(outside);
    f.engine.run_seconds(0.5);
    return said;
}

// One playing of the chapter, with the taps a player makes.
struct Play {
    MainShopWindow& Shop() { return *f.Find("MenuWindows/MainShopWindow").get_component<MainShopWindow>(); }
    bool Open(const char* window) { return FindWindow(f.engine, window)->is_open(); }
    // The shopkeeper's way in: the Cossack shop's list opened.
    void OpenShop() {
        Shop().PUB_Open(static_cast<int32_t>(ItemPara::EN_SHOP::Cossack));
        f.engine.run_frame();
    }
    void Tap(const std::string& handler) {
        f.Press(handler);
        f.engine.run_frame();
    }
    void Buy(int panel) {
        Tap("MainShopWindow.BTN_ShopSubOpen(" + std::to_string(panel) + ")");
        Tap("MainShopWindow.BTN_Plus");
        Tap("MainShopWindow.BTN_Buy");
        Tap("NewItemWindow.Close");
        Tap("MainShopWindow.BTN_Epic(1)");
    }
    std::string Info() { return f.ui->m_InfoText->text(); }
    std::string Info(EN_STR_KEY_INFO key) { return Localize::GetMes(key); }
    Object* Followed() { return sm->m_VirtualCamera->follow(); }
    bool StickShown() { return f.ui->m_FloatingJoystick->object().active_self(); }
    DispChangeManager& Clock() { return *f.Find("Systems").get_component<DispChangeManager>(); }
    void Answer(bool yes) {
        Tap(yes ? "GameUiController.BTN_SelectBtn(true)" : "GameUiController.BTN_SelectBtn(false)");
    }
    // Talked to, asked, and answered yes to the first question with `gold` held.
    void AgreeOnce(int gold) {
        sm = &f.Resume(1, gold);
        f.TalkTo(BRAVE_SENSER);
        EXPECT_EQ(f.Typed(), f.Line("CP02_2_1"));
        f.TapStory();
        Answer(true);
    }

    Chapter2Fixture f;
    StoryManager* sm = nullptr;
};

class Chapter2 : public ::testing::Test, public Play {};

// The Brave follows the hero into the shop; a tap on a panel other than the first closes the
// shop and brings his hint; the first panel bought records chapter 1 and he talks the hero
// outside, through the materials tutorial, to the running clock of CP2_2_1.
TEST_F(Chapter2, TheGuidedPurchaseTheMaterialsAndTheClockStartingAtNoon) {
    sm = &f.Resume(0, 1000);
    ASSERT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP2_1_1);
    EXPECT_FALSE(f.Find("TimeTab").active_self());
    EXPECT_TRUE(Clock().m_Flag_StopTime);
    EXPECT_EQ(f.At("m_CP1_1_pepoleController").x, f.At("m_CP1_7_CossackBravePos").x);
    EXPECT_EQ(f.At("m_CP1_7_Capten").x, f.At("m_CP1_7_CossackCaptenPos").x);
    EXPECT_TRUE(f.Find("m_CaptenShip").active_self());
    EXPECT_EQ(Info(), Info(EN_STR_KEY_INFO::INFO_CP2_1));
    for (const char* warp : {"Door_CossackPeople", "Door_CossackHotel"}) {
        EXPECT_TRUE(f.Warp(warp).m_FlagWarpNG) << warp;
        EXPECT_EQ(f.Warp(warp).m_StrKeyWarpNG, "CP02_1_10") << warp;
    }
    EXPECT_EQ(Refusal(f, "Door_CossackHotel"), f.Line("CP02_1_10"));

    // The Brave follows where the hero walks.
    const Vec3 brave_was = f.At("m_CP1_1_pepoleController");
    Joystick& stick = *f.ui->m_FloatingJoystick;
    const auto hold = stick.press({0.0f, 0.0f});
    stick.drag(hold, Vec2{-1.0f, 0.0f} * stick.radius());
    f.engine.run_seconds(1.5);
    stick.release(hold);
    f.engine.run_seconds(0.6);
    EXPECT_LT(f.At("m_CP1_1_pepoleController").x, brave_was.x - 1.0f);
    EXPECT_LT(std::abs(f.At("m_CP1_1_pepoleController").x - f.Hero().position().x), 2.0f);

    // The first panel opened and closed again moves nothing; the second one is refused.
    OpenShop();
    Tap("MainShopWindow.BTN_ShopSubOpen(0)");
    EXPECT_TRUE(Open("ShopSubWindow"));
    EXPECT_EQ(sm->m_CntSequence, 0);
    Tap("ShopSubWindow.Close");  // the detail's back button
    Tap("MainShopWindow.BTN_ShopSubOpen(1)");
    EXPECT_FALSE(Open("MainShopWindow"));
    EXPECT_FALSE(Open("ShopSubWindow"));
    EXPECT_EQ(sm->m_CntSequence, 1);
    EXPECT_EQ(f.Typed(), f.Line("CP02_1_1"));
    f.TapStory();
    EXPECT_EQ(sm->m_CntSequence, 2);
    EXPECT_FALSE(sm->m_StorySeqBtn->object().active_self());

    OpenShop();
    Buy(0);
    EXPECT_FALSE(Open("MainShopWindow"));
    EXPECT_FALSE(Open("ShopSubWindow"));
    EXPECT_FALSE(Shop().m_FlagStoryAct);
    EXPECT_EQ(f.SlotInt("KeyGold"), 880);
    EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), 1);
    EXPECT_EQ(f.Typed(), f.Line("CP02_1_2"));
    f.TapStory();
    EXPECT_EQ(f.Typed(), f.Line("CP02_1_3"));
    f.TapStory();
    EXPECT_EQ(f.Typed(), f.Line("CP02_1_8"));
    f.TapStory();

    // Behind the cover the two stand outside by the Brave's place, the doors open again.
    f.engine.run_seconds(1.2);
    EXPECT_EQ(f.At("m_CP1_1_pepoleController").x, f.At("m_CP2_1_BravePos").x);
    EXPECT_FLOAT_EQ(f.Hero().position().x, f.At("m_CP2_1_BravePos").x - 1.5f);
    EXPECT_FALSE(f.Warp("Door_CossackHotel").m_FlagWarpNG);
    EXPECT_FALSE(f.Bubble().PUB_IsOpen());
    f.engine.run_seconds(f.ui->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN) - 1.2);
    EXPECT_EQ(f.Typed(), f.Line("CP02_1_9"));
    f.TapStory();

    // The tutorial's pages turn by its own button; a press of another kind moves nothing.
    auto& tutorial = *f.Find("TutorialWindows/MainMatTutorialWindow").get_component<MainMatTutorialWindow>();
    f.engine.run_seconds(0.3);
    ASSERT_TRUE(Open("MainMatTutorialWindow"));
    sm->PUB_BTNTAP_StoryProgress(EN_ACTSTORY_KIND::FISHINGBTN);
    EXPECT_EQ(sm->m_CntSequence, 8);
    for (size_t page = 0; page < tutorial.m_MesObj.size(); ++page) {
        Tap("MainMatTutorialWindow.BTN_Next");
        f.engine.run_seconds(0.3);
    }
    EXPECT_FALSE(Open("MainMatTutorialWindow"));
    EXPECT_EQ(f.Typed(), f.Line("CP02_1_4"));
    f.TapStory();
    EXPECT_EQ(f.Typed(), f.Line("CP02_1_5"));
    EXPECT_TRUE(Clock().m_Flag_StopTime) << "the clock stands until the Brave is done";
    f.TapStory();

    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP2_2_1);
    EXPECT_TRUE(f.Find("TimeTab").active_self());
    EXPECT_FALSE(Clock().m_Flag_StopTime);
    EXPECT_EQ(Clock().m_GameTime, 12);
    EXPECT_EQ(Info(), Info(EN_STR_KEY_INFO::INFO_CP2_2));
    EXPECT_TRUE(StickShown());
    EXPECT_TRUE(f.Senser(BRAVE_SENSER).m_FlagActSenser);
    EXPECT_EQ(f.OnDisk("KeyFinEvCPNum"), 0) << "the purchase's record waits for the next flush";
}

// The Brave asks twice and goes only with 150 gold; a no or too little gold sends the hero back
// to talking to him, without taking gold.
TEST(Chapter2Questions, TheBraveGoesAlongOnlyWith150GoldAndTwoYeses) {
    struct Case {
        int gold;
        const char* answer_line;
        EN_CP_IDX part;
        int step;
    };
    const Case cases[] = {{149, "CP02_2_2", EN_CP_IDX::CP2_2_1, 1}, {150, "CP02_2_3", EN_CP_IDX::CP2_2_2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        Play fresh;
        fresh.AgreeOnce(c.gold);
        EXPECT_EQ(fresh.f.Typed(), fresh.f.Line(c.answer_line));
        fresh.f.TapStory();
        EXPECT_EQ(fresh.sm->m_Localidxcp, c.part);
        EXPECT_EQ(fresh.sm->m_CntSequence, c.step);
        EXPECT_EQ(fresh.f.ui->PUB_GetGold(), c.gold);
        if (c.gold < 150) {
            EXPECT_TRUE(fresh.StickShown());
            EXPECT_TRUE(fresh.f.Senser(BRAVE_SENSER).m_FlagActSenser) << "he waits to be talked to again";
        } else {
            EXPECT_EQ(fresh.f.Typed(), fresh.f.Line("CP02_2_4"));
        }
    }
}

// A no to either question sends the hero back to talking to the Brave; walking past him
// does not ask again, talking to him does.
TEST(Chapter2Questions, ANoToEitherQuestionSendsTheHeroBackToTalkingToTheBrave) {
    struct Case {
        bool first_yes;
        EN_CP_IDX waits_in;
        const char* asked_again;
    };
    const Case cases[] = {{false, EN_CP_IDX::CP2_2_1, "CP02_2_1"}, {true, EN_CP_IDX::CP2_2_2, "CP02_2_4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_yes);
        Play p;
        Chapter2Fixture& f = p.f;
        p.sm = &f.Resume(1, 500);
        f.TalkTo(BRAVE_SENSER);
        EXPECT_EQ(f.Typed(), f.Line("CP02_2_1"));
        f.TapStory();
        p.Answer(c.first_yes);
        if (c.first_yes) {
            EXPECT_EQ(f.Typed(), f.Line("CP02_2_3"));
            f.TapStory();
            EXPECT_EQ(f.Typed(), f.Line("CP02_2_4"));
            f.TapStory();
            p.Answer(false);
            EXPECT_EQ(f.Typed(), f.Line("CP02_2_7"));
            f.TapStory();
        }
        EXPECT_EQ(p.sm->m_Localidxcp, c.waits_in);
        EXPECT_FALSE(f.Bubble().PUB_IsOpen());
        EXPECT_TRUE(p.StickShown());
        f.Hero().set_position(f.Find(BRAVE_SENSER).position());
        f.engine.run_seconds(0.2);
        EXPECT_FALSE(f.Bubble().PUB_IsOpen()) << "walking up to him is not talking to him";
        f.TalkTo(BRAVE_SENSER);
        EXPECT_EQ(f.Typed(), f.Line(c.asked_again));
    }
}

// Bought before the Brave's hint ever showed, the first panel still ends the lesson, and the
// shop is the plain shop again.
TEST(Chapter2Shop, TheFirstPanelBoughtAtOnceStillEndsTheLesson) {
    Play p;
    Chapter2Fixture& f = p.f;
    p.sm = &f.Resume(0, 1000);
    p.OpenShop();
    p.Buy(0);
    EXPECT_EQ(p.sm->m_CntSequence, 3);
    EXPECT_FALSE(p.Shop().m_FlagStoryAct);
    EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), 1);
    EXPECT_EQ(f.Typed(), f.Line("CP02_1_2"));
}

// While the Brave follows the hero (the shop lesson) his talk leaves the check button to
// whoever the hero walks up to, as any follower's does; standing in town for his question, it
// takes the button again.
TEST(Chapter2Follower, TheFollowingBraveLeavesTheCheckButtonAloneUntilHeStopsFollowing) {
    struct Case {
        int fin;
        EN_CHECK offered;
    };
    for (const Case c : {Case{0, EN_CHECK::NULL_}, Case{1, EN_CHECK::YUSYA}}) {
        Chapter2Fixture f;
        f.Resume(c.fin, 1000);
        // Where he waits for his question, away from the captain's talk.
        const Vec3 brave = f.At("m_CP2_1_BravePos");
        f.Find("m_CP1_1_pepoleController").set_position(brave);
        f.Hero().set_position({brave.x - 1.0f, brave.y, brave.z});
        f.engine.run_seconds(0.5);
        EXPECT_EQ(f.ui->m_CheckMode, c.offered) << "fin " << c.fin;
    }
}

// Agreeing twice leads to the captain; the town's doors stay shut meanwhile. Walking into him
// pays the fare (taken from less than 50 gold too, which leaves 0), and a game killed right
// after finds the fare paid, the island and the chapter's end together on the disk. The
// voyage lands all three on DADAN, where the captain and the Brave have their say.
TEST(Chapter2Voyage, TheFareIsOnTheDiskWithTheChapterEndAndTheShipLandsThemOnDadan) {
    Play p;
    Chapter2Fixture& f = p.f;
    p.AgreeOnce(150);
    EXPECT_EQ(f.Typed(), f.Line("CP02_2_3"));
    f.TapStory();
    EXPECT_EQ(f.Typed(), f.Line("CP02_2_4"));
    f.TapStory();
    p.Answer(true);
    ASSERT_EQ(p.sm->m_Localidxcp, EN_CP_IDX::CP2_2_3);
    EXPECT_EQ(f.Typed(), f.Line("CP02_2_5"));
    f.TapStory();
    EXPECT_EQ(f.Typed(), f.Line("CP02_2_6"));
    f.TapStory();
    EXPECT_EQ(p.Info(), p.Info(EN_STR_KEY_INFO::INFO_CP2_3));
    EXPECT_TRUE(p.StickShown());
    for (const char* warp : {"Door_CossackPeople", "Door_CossackHotel", "Door_CossackShop"}) {
        EXPECT_TRUE(f.Warp(warp).m_FlagWarpNG) << warp;
        EXPECT_EQ(f.Warp(warp).m_StrKeyWarpNG, "CP02_2_9") << warp;
    }
    EXPECT_EQ(Refusal(f, "Door_CossackShop"), f.Line("CP02_2_9"));

    // Gold spent meanwhile: the fare is taken all the same.
    f.ui->PUB_UPDGold(-110);
    f.Hero().set_position(f.Find(CAPTAIN_SENSER).position());
    f.engine.run_seconds(0.2);
    EXPECT_FALSE(p.StickShown());
    EXPECT_EQ(f.Typed(), f.Line("CP02_2_8"));
    EXPECT_EQ(f.Bubble().m_Tra, &f.Find("m_CP1_7_CaptenCamera"));
    f.TapStory();
    EXPECT_EQ(p.sm->m_CntSequence, 4);
    EXPECT_EQ(f.ui->PUB_GetGold(), 0);
    EXPECT_EQ(f.OnDisk("KeyFinEvCPNum"), 2);
    EXPECT_EQ(f.OnDisk("KeyGold"), 0);
    EXPECT_EQ(f.OnDisk("KeyStoryOldMap"), static_cast<int>(EN_ISLANDNUM::DADAN));
    EXPECT_EQ(f.OnDisk("KeyReviewSeq"), StoryManager::REVIEWSEQ_DUE);

    // Boarding one by one, then the sea: the camera rides with the ship, the doors open again.
    f.engine.run_seconds(3.0 + 4.5 + 1.6);
    EXPECT_FALSE(f.Hero().active_self());
    EXPECT_TRUE(p.sm->PUB_Check_FlagCaptenShip());
    EXPECT_EQ(p.Followed(), &f.Find("m_CaptenShip"));
    EXPECT_FALSE(f.Warp("Door_CossackShop").m_FlagWarpNG);
    const Animator& ship = *f.Find("m_CaptenShip").get_component<Animator>();
    EXPECT_EQ(ship.get_float("Direct"), static_cast<float>(EN_DIRECT::MigiSita));
    EXPECT_TRUE(ship.is_in_state("Right"));
    f.engine.run_seconds(20.0);
    EXPECT_EQ(ship.get_float("Direct"), static_cast<float>(EN_DIRECT::Sita));
    f.engine.run_seconds(8.5);
    EXPECT_EQ(f.At("m_CaptenShip").x, f.At("m_CP2_2_3_ShipMovePosOya/1").x);
    EXPECT_TRUE(ship.is_in_state("Up")) << "berthed with its bow to the pier";

    // Landing: each walks to his stop; the captain speaks first.
    f.engine.run_seconds(2.0 + 4.0 + 1.0);
    EXPECT_TRUE(f.Hero().active_self());
    EXPECT_FALSE(p.sm->PUB_Check_FlagCaptenShip());
    for (const auto& [who, stop] : {std::pair{"m_CP1_7_Capten", "CP2_2_3_CaptenPos"},
                                    std::pair{"m_CP1_1_pepoleController", "CP2_2_3_BravePos"},
                                    std::pair{"Player", "CP2_2_3_PlayerPos"}})
        EXPECT_EQ(f.At(who).x, f.At(stop).x) << who;
    EXPECT_EQ(f.Typed(), f.Line("CP02_2_10"));
    EXPECT_EQ(p.Followed(), &f.Find("m_CP1_7_CaptenCamera"));
    f.TapStory();
    EXPECT_EQ(f.Typed(), f.Line("CP02_2_11"));
    f.TapStory();
    for (const char* line : {"CP02_2_12", "CP02_2_13", "CP02_2_14"}) {
        EXPECT_EQ(f.Typed(), f.Line(line));
        EXPECT_EQ(f.Bubble().m_Tra, &f.Find("m_CP1_1_Camera"));
        f.TapStory();
    }
    EXPECT_EQ(p.sm->m_Localnumcp, EN_CP_NUM::CP3_1);
    EXPECT_EQ(p.sm->m_Localidxcp, EN_CP_IDX::CP3_1_1);
    EXPECT_EQ(p.Followed(), &f.Hero());
    EXPECT_TRUE(p.StickShown());
    EXPECT_EQ(f.SlotInt("KeyReviewSeq"), StoryManager::REVIEWSEQ_DONE);
}

}  // namespace
}  // namespace gb::game

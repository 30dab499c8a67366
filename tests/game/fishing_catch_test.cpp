// Showing a landed fish: the fish book counts it, a first catch opens the new-fish window,
// and the result presentation shows name, size and the materials the knife cut, which the bag
// stores (twice with double gain); the golden frog goes to the important items.
#include <gtest/gtest.h>

#include "engine/input/keyboard.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localize.h"
#include "game/menus/main_item_list_window.h"
#include "tests/game/fishing_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using test::RED;
using test::WHITE;

// The presentation of a fish landed off camera: the record of the fish, then the result.
void ShowResult(test::FishingFixture& f, EN_KIND_FISH kind) {
    // PUB_GetFishResult takes the fish from m_FishPara, so the record must be filled before the
    // call. This skips the cast, the bite and the float, and the callers can choose the fish and
    // check the bag straight away.
    f.ui->m_FishPara.m_KindFish = kind;
    f.ui->m_FishPara.m_FishSize = 30.0f;
    f.ui->PUB_GetFishResult();
}

TEST(FishingCatch, TheFirstCatchOpensTheNewFishWindowInWhiteAndClosingItStoresTheMaterials) {
    test::FishingFixture f;
    // The knife is written to the store before Ready starts the scene, which loads it from there;
    // the assert below confirms that it arrived. Keys written directly carry the slot suffix _0,
    // while SlotInt takes the key without it.
    f.engine.save().set_int("EpicNife_0", static_cast<int>(EN_NIFE::N02_SHELL));
    f.engine.save().set_int("KeyItemNumKNIFE1_0", 1);
    GameUiController& ui = f.Ready();
    ASSERT_EQ(ui.PUB_Get_Nife(), static_cast<int32_t>(EN_NIFE::N02_SHELL));
    f.CastAtShadow(EN_KIND_FISH::N002_NAMAZGAS);
    f.Land();
    // The default 0 covers a key that has not been written yet. Landing alone leaves the count
    // untouched, so WaitFloatBack has to come before the checks on the fish book.
    EXPECT_EQ(f.SlotInt("KeyFishGetCnt1", 0), 0) << "counted when the float is back";
    f.WaitFloatBack();

    EXPECT_EQ(f.SlotInt("KeyFishGetCnt1"), 1);
    EXPECT_FLOAT_EQ(f.engine.save().get_float("KeyFishSizeMAX1_0", 0.0f), ui.m_FishPara.m_FishSize)
        << "a new best size";
    ASSERT_TRUE(f.NewFishWindow().is_open());
    EXPECT_TRUE(f.Played("E17_NEW_GET"));
    Object& panel = f.Find("NewFishWindow/Panel");
    EXPECT_EQ(panel.find("Name_1")->get_component<Text>()->text(), Localize::Get("N002_NAMAZGAS"));
    EXPECT_EQ(panel.find("Name_2")->get_component<Text>()->text(), ui.m_Catch.m_ResultSize->text());
    // Two rules meet here: with no stored best, this size is also a record, which a later catch
    // would show in red. The first catch takes precedence and stays white.
    EXPECT_EQ(ui.m_Catch.m_ResultSize->color(), WHITE) << "white though it is also a new best size";
    EXPECT_EQ(f.SlotInt("KeyBugMatNum0", 0), 0) << "nothing stored while the window is open";

    f.engine.keyboard().push(Key::Escape, true);  // as its close button on a desktop
    f.engine.run_frame();
    f.engine.keyboard().push(Key::Escape, false);
    EXPECT_FALSE(f.NewFishWindow().is_open());
    // The cut is not scripted in this test, so one unit or more is accepted, and either of the
    // fish's two rank D materials.
    EXPECT_GE(f.SlotInt("KeyBugMatNum0"), 1);
    const int32_t mat = f.SlotInt("KeyBugMatType0");
    EXPECT_TRUE(mat == static_cast<int>(EN_MAT::MAT_N002_1_D) ||
                mat == static_cast<int>(EN_MAT::MAT_N002_2_D));
    EXPECT_EQ(f.SlotInt("KeyBugMatFish0"), static_cast<int>(EN_KIND_FISH::N002_NAMAZGAS));
    f.engine.run_seconds(5.4);  // the first row is in
    EXPECT_FLOAT_EQ(f.RowX(0), CatchView::MAT_ROW_IN_X);
    // The row is in at 5.4 s after the close and must have slid out again by 6.9 s.
    f.engine.run_seconds(1.5);
    EXPECT_FLOAT_EQ(f.RowX(0), CatchView::MAT_ROW_OUT_X);
}

TEST(FishingCatch, ALaterCatchShowsItsSizeInRedOnlyWhenItBeatsTheBest) {
    // The two bests lie on either side of the fish's size. A size of 30, for example, beats 10 and
    // shows red, but not 900 and shows white.
    for (const float best : {10.0f, 900.0f}) {
        SCOPED_TRACE(best);
        test::FishingFixture f;
        // Three catches already in the book make this the fourth, so the new-fish window must stay
        // shut.
        f.engine.save().set_int("KeyFishGetCnt0_0", 3);
        f.engine.save().set_float("KeyFishSizeMAX0_0", best);
        GameUiController& ui = f.Ready();
        f.CastAtShadow(EN_KIND_FISH::N001_FUNANGO);
        f.Land();
        f.WaitFloatBack();
        EXPECT_FALSE(f.NewFishWindow().is_open());
        EXPECT_EQ(f.SlotInt("KeyFishGetCnt0"), 4);
        const bool record = ui.m_FishPara.m_FishSize > best;
        // The size comes from the game, so this guards the test itself: if the fish were smaller
        // than 10 or larger than 900, one of the two colours would never be checked.
        ASSERT_EQ(record, best < 100.0f) << "the fish's size lies between the two bests";
        EXPECT_EQ(ui.m_Catch.m_ResultSize->color(), record ? RED : WHITE);
        f.engine.run_seconds(0.6);
        EXPECT_GT(ui.m_Catch.m_ResultWindow->local_scale().x, 0.5f) << "the result shows at once";
    }
}

TEST(FishingCatch, TheKnifeDecidesTheMaterialLine) {
    struct Case {
        int nife;
        std::string first_row;  // empty: the first row stays out
        int stored;
    };
    const Case cases[] = {
        {static_cast<int>(EN_NIFE::N01_NORMAL), "MAT_NOT_GET", 0},
        {-1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nife);
        test::FishingFixture f;
        GameUiController& ui = f.Ready();
        // Set after Ready, so that it replaces the knife the scene started with.
        ui.PUB_SetNife(c.nife);
        ShowResult(f, EN_KIND_FISH::N007_MAGUROIDER);
        f.engine.run_seconds(5.4);
        if (c.first_row.empty()) {
            EXPECT_FLOAT_EQ(f.RowX(0), CatchView::MAT_ROW_OUT_X);
        } else {
            EXPECT_FLOAT_EQ(f.RowX(0), CatchView::MAT_ROW_IN_X);
            EXPECT_EQ(f.RowName(0), Localize::Get(c.first_row));
            EXPECT_FALSE(ui.m_Catch.m_MatRows[0].m_Img->object().active_self()) << "a line without a picture";
        }
        EXPECT_EQ(f.SlotInt("KeyBugMatNum0", 0), c.stored);
    }
}

TEST(FishingCatch, TheShellKnifeCutsOnlyRankCFromTheMaguroiderAndShowsEachCut) {
    test::FishingFixture f;
    GameUiController& ui = f.Ready();
    ui.m_ItemMode = false;  // the material boost, on in a new game, switched off
    ui.PUB_SetNife(static_cast<int>(EN_NIFE::N02_SHELL));
    // The first value is the number of cuts, the next two are indices into the rank's materials: 1
    // gives MAT_N007_2_C in row 0, 0 gives MAT_N007_1_C in row 1. Scripted right before the
    // result, with no frame in between, so that nothing else draws these values.
    f.engine.random().script_ints({2, 1, 0});  // two materials: the second and the first
    ShowResult(f, EN_KIND_FISH::N007_MAGUROIDER);
    f.engine.run_seconds(5.6);
    EXPECT_FLOAT_EQ(f.RowX(0), CatchView::MAT_ROW_IN_X);
    EXPECT_FLOAT_EQ(f.RowX(1), CatchView::MAT_ROW_IN_X);
    EXPECT_FLOAT_EQ(f.RowX(2), CatchView::MAT_ROW_OUT_X);
    // The row shows the localized name after RemoveRight has been applied with m_SerchStr, so the
    // expected text goes through the same call.
    EXPECT_EQ(f.RowName(0), Common::RemoveRight(Localize::Get("MAT_N007_2_C"), ui.m_SerchStr));
    EXPECT_EQ(f.RowName(1), Common::RemoveRight(Localize::Get("MAT_N007_1_C"), ui.m_SerchStr));
    EXPECT_TRUE(ui.m_Catch.m_MatRows[0].m_Img->object().active_self());
    EXPECT_FALSE(ui.m_Catch.m_MatRows[0].m_Img->sprite().empty());
    // One slot per material, one unit each.
    EXPECT_EQ(f.SlotInt("KeyBugMatNum0"), 1);
    EXPECT_EQ(f.SlotInt("KeyBugMatNum1"), 1);
    EXPECT_EQ(f.SlotInt("KeyBugMatNum2", 0), 0);
}

TEST(FishingCatch, DoubleGainStoresEachMaterialTwiceAndShowsItsMarker) {
    struct Case {
        bool item_mode;
        EN_BOOST boost;
        int stored;
    };
    // Either the switch or the ITEM boost alone turns the one unit into two; the GAGE boost leaves
    // it at one.
    const Case cases[] = {{false, EN_BOOST::NULL_, 1},
                          {true, EN_BOOST::NULL_, 2},
                          {false, EN_BOOST::ITEM, 2},
                          {false, EN_BOOST::GAGE, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.boost)) + (c.item_mode ? " with the switch" : ""));
        test::FishingFixture f;
        GameUiController& ui = f.Ready();
        ui.PUB_SetNife(static_cast<int>(EN_NIFE::N01_NORMAL));
        // Both fields are set after Ready, because a new game starts with the switch on and the
        // first case would otherwise store 2.
        ui.m_ItemMode = c.item_mode;
        ui.m_BoostMode = c.boost;
        ShowResult(f, EN_KIND_FISH::N006_SIBIRECULAGE);
        // No frame has run since ShowResult, so the units are in the bag before any row moves.
        EXPECT_EQ(f.SlotInt("KeyBugMatNum0"), c.stored);
        EXPECT_EQ(f.SlotInt("KeyBugMatType0"), static_cast<int>(EN_MAT::MAT_N006_1_D));
        Object& mark = *ui.m_Catch.m_MatRows[0].m_Double;
        f.engine.run_seconds(5.6);  // half a second after the row came in, and a bit
        EXPECT_FLOAT_EQ(mark.local_scale().x, c.stored == 2 ? 1.0f : 0.0f);
        f.engine.run_seconds(1.0);
        // By 6.6 s the marker has shrunk away again, in the doubled cases too.
        EXPECT_FLOAT_EQ(mark.local_scale().x, 0.0f);
    }
}

TEST(FishingCatch, TheGoldenFrogIsKeptAsAnImportantItemAndItsAreaRecorded) {
    test::FishingFixture f;
    GameUiController& ui = f.Ready();
    ui.m_ItemMode = false;  // the material boost, on in a new game, switched off
    ui.PUB_SetNife(static_cast<int>(EN_NIFE::N01_NORMAL));
    // The frog is recorded under the current area index. Area 2 differs from the shore's own index
    // 0, so the checks below can tell the two apart.
    ui.PUB_SetNowAreaIdx(2);
    ShowResult(f, EN_KIND_FISH::N027_OUGONGAERU);
    EXPECT_EQ(f.SlotInt("KeyImportantGoldFrogAREA2"), 1);
    EXPECT_TRUE(f.spawner->PUB_Get_KEY_IMPORTANT_GOLDFLOG_AREA(2));
    EXPECT_FALSE(f.spawner->PUB_Get_KEY_IMPORTANT_GOLDFLOG_AREA(0));
    ASSERT_NE(ui.m_ItemList, nullptr);
    EXPECT_EQ(ui.m_ItemList->PUB_GetGoldenFlog(), 1);
    EXPECT_EQ(f.SlotInt("KeyBugMatNum0", 0), 0) << "never in the bag's slots";
    f.engine.run_seconds(5.6);
    EXPECT_EQ(f.RowName(0), Common::RemoveRight(Localize::Get("MAT_N027_1_IMPOTANT"), ui.m_SerchStr));
    EXPECT_FLOAT_EQ(f.RowX(1), CatchView::MAT_ROW_OUT_X) << "exactly one";
}

}  // namespace
}  // namespace gb::game

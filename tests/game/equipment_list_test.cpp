// The equipment lists own what the hero holds and what is equipped: a new game, choosing and
// unchoosing, bait running out, and the saved choices equipped when the scene starts.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "game/foundation/localize.h"
#include "game/title/new_game_save.h"
#include "tests/game/equipment_fixture.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

using test::EquipmentFixture;
using List = std::vector<int>;

// Exercises how rods, knives, bait and dresses are obtained, chosen, used up and saved in the game
// scene. Items are added and used through GameUiController and chosen through the list windows'
// button handlers. The tests then compare the controller's equipped id, the list's panels and
// markers, and the save slot, which have to agree. An id of -1 stands for nothing equipped, while
// the rod falls back to 0. What the scene equips at its start comes from the save, so those keys
// are written first.
constexpr int F01 = static_cast<int>(EN_FOOD::F01_HIMOMUSI);
constexpr int F04 = static_cast<int>(EN_FOOD::F04_TUNOEBI);

TEST(EquipmentLists, ANewGameListsTheWoodenRodEquippedAndNothingElse) {
    EquipmentFixture field;
    {
        // WriteNewGameSave takes no store, so it runs while this fixture's save is bound. The
        // inner braces end the binding before the scene is built.
        Common::StoreBinding bound(field.engine.save());
        WriteNewGameSave();
    }
    GameUiController& ui = field.StartWithViews();
    for (EquipmentListWindow* list :
         std::vector<EquipmentListWindow*>{&field.Rods(), &field.Knives(), &field.Food(), &field.Dresses()})
        list->PUB_Open();

    EXPECT_EQ(EquipmentFixture::Listed(field.Rods()), List{0});
    EXPECT_EQ(EquipmentFixture::Marked(field.Rods()), List{0});
    for (UnequippableListWindow* list :
         std::vector<UnequippableListWindow*>{&field.Knives(), &field.Food(), &field.Dresses()}) {
        SCOPED_TRACE(list->type_name());
        EXPECT_EQ(EquipmentFixture::Listed(*list), List{});
        // Marked reports the no-item entry as -1. The list goes in twice, once for its numbered
        // entries and once as the owner of that extra marker.
        EXPECT_EQ(EquipmentFixture::Marked(*list, list), List{-1});
        EXPECT_EQ(list->m_NotEpic->text(), Localize::Get(EN_STR_KEY_UI::LBL_EPIC));
    }
    EXPECT_EQ(field.Knives().m_NotName->text(), Localize::Get("KeyItemNumKNIFE"));
    EXPECT_EQ(field.Knives().m_Mess[0]->text(), Localize::Get("KeyItemNumKNIFE0EF"));
    EXPECT_EQ(ui.PUB_Get_Rod(), 0);
    EXPECT_EQ(ui.PUB_Get_Nife(), -1);
    EXPECT_EQ(ui.PUB_Get_Food(), -1);
    EXPECT_EQ(ui.PUB_Get_Dress(), -1);
    EXPECT_EQ(ui.m_MoveFoodImg->sprite(), "items/foods/no_bait");
}

TEST(EquipmentLists, BaitCountsDownToTheLastUnitWhichTakesItOffTheRod) {
    EquipmentFixture field;
    GameUiController& ui = field.StartWithViews();
    MainFoodListWindow& food = field.Food();
    ui.PUB_AddFood(F04, 10);
    food.BTN_EpiqNife(F04);
    food.PUB_Open();
    EXPECT_EQ(food.m_Nums[F04]->text(), "(x10)");
    EXPECT_EQ(food.m_Nums[F04]->color(), MainFoodListWindow::FULL_COLOR);
    EXPECT_EQ(field.SlotInt("EpicFood"), F04);

    EXPECT_EQ(ui.PUB_Use_Food(), F04);
    food.PUB_Open();
    EXPECT_EQ(food.m_Nums[F04]->text(), "(x9)");
    EXPECT_EQ(food.m_Nums[F04]->color(), MainFoodListWindow::COUNT_COLOR);
    EXPECT_EQ(ui.m_MoveFoodNum->text(), "x9");
    EXPECT_EQ(ui.m_FishFoodNum->text(), "x9");
    EXPECT_EQ(field.SlotInt("KeyItemNumFISHFOOD3"), 9);

    // One unit of ten is gone, so these nine calls use up the rest. The last still returns F04 and
    // takes the bait off within the same call, hence the -1 straight after.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(ui.PUB_Use_Food(), F04);
    EXPECT_EQ(ui.PUB_Get_Food(), -1);
    EXPECT_EQ(field.SlotInt("EpicFood"), -1);
    // Read before the list is opened again: the marker has to move when the bait runs out, without
    // waiting for PUB_Open.
    EXPECT_EQ(EquipmentFixture::Marked(food, &food), List{-1});
    EXPECT_EQ(ui.m_FishFoodImg->sprite(), "items/foods/no_bait");
    EXPECT_EQ(ui.m_FishFoodNum->text(), "");
    food.PUB_Open();
    EXPECT_EQ(EquipmentFixture::Listed(food), List{F04});
    EXPECT_EQ(food.m_Nums[F04]->text(), "(x0)");

    // Listed at 0 but not to be set until more is obtained.
    food.BTN_EpiqNife(F04);
    EXPECT_EQ(ui.PUB_Get_Food(), -1);
    ui.PUB_AddFood(F04, 1);
    food.BTN_EpiqNife(F04);
    EXPECT_EQ(ui.PUB_Get_Food(), F04);
    EXPECT_EQ(ui.m_MoveFoodNum->text(), "x1");
}

TEST(EquipmentLists, BaitAddedIsKeptWithinNoneToTen) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        int added;
        int units;
    };
    // The stored count is brought into 0 to 10 before the addition, and the result is kept there
    // too. So -30 counts as 0 and gives 2, where limiting only the sum of -28 would give 0. 3 + 20
    // ends at 10, 4 - 9 at 0, and 2 + INT_MAX must reach 10 without overflowing an int.
    const Case cases[] = {
        {"never held, five bought", std::nullopt, 5, 5},
        {"three held, twenty bought", 3, 20, 10},
        {"four held, nine taken", 4, -9, 0},
        {"two held, as many as can be", 2, INT_MAX, 10},
        {"damaged below none", -30, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquipmentFixture field;
        if (c.stored) field.engine.save().set_int("KeyItemNumFISHFOOD0_0", *c.stored);
        GameUiController& ui = field.StartWithViews();
        ui.PUB_AddFood(F01, c.added);
        EXPECT_EQ(field.Food().m_FoodNums[F01], c.units);
        EXPECT_EQ(field.SlotInt("KeyItemNumFISHFOOD0"), c.units);
        EXPECT_EQ(field.Food().PUB_FoodNum(F01), c.units);
        // Shown at once, even while the list is closed.
        EXPECT_TRUE(field.Food().m_Panels[F01]->active_self());
    }
}

TEST(EquipmentLists, TappingTheCurrentChoiceChangesAndSavesNothing) {
    EquipmentFixture field;
    GameUiController& ui = field.StartWithViews();
    SaveStore& save = field.engine.save();
    field.Rods().BTN_EpiqNife(0);
    field.Knives().BTN_NotEpiq();
    // Rod 0 and no knife are already in force without a saved choice, so a tap that saved anything
    // would show up as a newly written key.
    EXPECT_FALSE(save.has("EpicRod_0"));
    EXPECT_FALSE(save.has("EpicNife_0"));
    EXPECT_EQ(EquipmentFixture::Marked(field.Rods()), List{0});

    ui.PUB_AddRod(1);
    field.Rods().BTN_EpiqNife(1);
    EXPECT_EQ(field.SlotInt("EpicRod"), 1);
    EXPECT_EQ(EquipmentFixture::Marked(field.Rods()), List{1});
    EXPECT_EQ(ui.m_FishRodImg->sprite(), "items/rods/r02_normal");
    EXPECT_EQ(field.Hero().m_RodId, 1);
    // With the key removed, a second tap on rod 1 that saved again would bring it back. Comparing
    // values could not show this, as both would be 1.
    save.erase("EpicRod_0");
    field.Rods().BTN_EpiqNife(1);
    EXPECT_FALSE(save.has("EpicRod_0"));
}

// Knives and dresses: owning one lists it, choosing it equips and saves it, the no-item entry
// takes it off again.
TEST(EquipmentLists, ChoosingAndTakingOffGoThroughTheFieldController) {
    struct Case {
        const char* key;
        // A plain function pointer, filled by lambdas without captures. Their written-out return
        // type is needed: without it they would return the derived window's pointer and no longer
        // convert to this type.
        UnequippableListWindow* (*list)(EquipmentFixture&);
        void (GameUiController::*add)(int32_t);
        int32_t (GameUiController::*equipped)() const;
    };
    const Case cases[] = {
        {"EpicNife", [](EquipmentFixture& f) -> UnequippableListWindow* { return &f.Knives(); },
         &GameUiController::PUB_AddNife, &GameUiController::PUB_Get_Nife},
        {"EpicDres", [](EquipmentFixture& f) -> UnequippableListWindow* { return &f.Dresses(); },
         &GameUiController::PUB_AddDress, &GameUiController::PUB_Get_Dress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EquipmentFixture field;
        GameUiController& ui = field.StartWithViews();
        UnequippableListWindow& list = *c.list(field);
        list.PUB_Open();
        (ui.*c.add)(2);  // listed at once, while the list is open
        EXPECT_EQ(EquipmentFixture::Listed(list), List{2});
        list.BTN_EpiqNife(2);
        EXPECT_EQ((ui.*c.equipped)(), 2);
        EXPECT_EQ(field.SlotInt(c.key), 2);
        EXPECT_EQ(EquipmentFixture::Marked(list, &list), List{2});
        list.BTN_NotEpiq();
        EXPECT_EQ((ui.*c.equipped)(), -1);
        // Taking an item off stores -1 and does not erase the key; for a missing key SlotInt would
        // return its fallback, -12345.
        EXPECT_EQ(field.SlotInt(c.key), -1);
        EXPECT_EQ(EquipmentFixture::Marked(list, &list), List{-1});
        // Ids outside the kind change nothing.
        list.BTN_EpiqNife(99);
        (ui.*c.add)(-1);
        EXPECT_EQ((ui.*c.equipped)(), -1);
    }
    EquipmentFixture field;
    field.StartWithViews();
    field.Dresses().BTN_EpiqNife(0);
    EXPECT_EQ(field.Hero().m_DressId, 0);
}

TEST(EquipmentStartUp, TheSavedChoicesAreEquippedWhenTheSceneStarts) {
    test::FieldFixture field;
    SaveStore& save = field.engine.save();
    save.set_int("EpicNife_0", 0);
    save.set_int("KeyItemNumKNIFE0_0", 1);
    save.set_int("EpicDres_0", 2);
    save.set_int("KeyItemNumDRESS2_0", 1);
    // No held count is stored for rod 7, yet the choice stands, whereas the bait below is given
    // its units as well.
    save.set_int("EpicRod_0", 7);
    save.set_int("EpicFood_0", F04);
    save.set_int("KeyItemNumFISHFOOD3_0", 6);
    GameUiController& ui = field.Start();
    EXPECT_EQ(ui.PUB_Get_Nife(), 0);
    EXPECT_EQ(ui.PUB_Get_Dress(), 2);
    EXPECT_EQ(ui.PUB_Get_Rod(), 7);
    EXPECT_EQ(ui.PUB_Get_Food(), F04);
    EXPECT_EQ(ui.m_FishFoodNum->text(), "x6");
    EXPECT_EQ(ui.m_FoodList->m_FoodNums[F04], 6);
}

TEST(EquipmentStartUp, AChoiceThatCannotStandIsDroppedWithALogLine) {
    struct Case {
        const char* name;
        const char* key;
        int stored;
        int units;  // of food 3, when stored
        int32_t (GameUiController::*equipped)() const;
        int expected;
    };
    // The fallback depends on the kind: a dropped knife or bait leaves -1, a dropped rod leaves
    // rod 0. Bait needs units as well as a valid id, so F04 is dropped both with a stored 0 and
    // with no count at all, which the table writes as -1 units.
    const Case cases[] = {
        {"knife out of range", "EpicNife", 9, -1, &GameUiController::PUB_Get_Nife, -1},
        {"rod below range", "EpicRod", -1, -1, &GameUiController::PUB_Get_Rod, 0},
        {"bait with no units", "EpicFood", F04, 0, &GameUiController::PUB_Get_Food, -1},
        {"bait never held", "EpicFood", F04, -1, &GameUiController::PUB_Get_Food, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FieldFixture field;
        // The table holds the key without its slot suffix because the same text is looked for in
        // the log below.
        field.engine.save().set_int(std::string(c.key) + "_0", c.stored);
        if (c.units >= 0) field.engine.save().set_int("KeyItemNumFISHFOOD3_0", c.units);
        // Has to exist before Start, since the choices are checked and the lines logged while the
        // scene starts.
        gb::test::LogCapture log;
        GameUiController& ui = field.Start();
        EXPECT_EQ((ui.*c.equipped)(), c.expected);
        EXPECT_TRUE(log.contains(c.key)) << log.all();
    }
}

}  // namespace
}  // namespace gb::game

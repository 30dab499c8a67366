// The bag's slots as catches, the item box, selling and crafting change them: counts stop at
// 99 and overflow into a new stack, the filled slots stay a run from slot 0, and the store
// and the slot views follow every change.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/foundation/fish_mat_para.h"
#include "game/foundation/fish_para.h"
#include "tests/game/menus_fixture.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

using test::MenusFixture;
using test::StoredSlot;

// Slots hold materials and fish as plain int32_t ids, so the tables below use these directly;
// Mat() turns one back into the enum that a catch takes.
constexpr int32_t A = static_cast<int32_t>(EN_MAT::MAT_N001_1_D);
constexpr int32_t B = static_cast<int32_t>(EN_MAT::MAT_N001_2_D);
constexpr int32_t C = static_cast<int32_t>(EN_MAT::MAT_N007_1_C);
constexpr int32_t FUNANGO = static_cast<int32_t>(EN_KIND_FISH::N001_FUNANGO);
constexpr int32_t MAGURO = static_cast<int32_t>(EN_KIND_FISH::N007_MAGUROIDER);
constexpr EN_MAT NONE = EN_MAT::NULL_;

EN_MAT Mat(int32_t type) {
    return static_cast<EN_MAT>(type);
}

// The count labels of the first slots in order, with an empty string for an empty slot.
std::vector<std::string> ShownSlots(const MenusFixture& f, int slots) {
    std::vector<std::string> shown;
    for (int idx = 0; idx < slots; ++idx)
        shown.push_back(f.Shown(idx));
    return shown;
}

// One catch: the slots stored beforehand from slot 0 on, the three materials caught, and the
// labels expected afterwards. The fish is FUNANGO in all cases.
struct CatchCase {
    const char* name;
    std::vector<StoredSlot> before;
    std::array<EN_MAT, 3> mats;
    std::vector<std::string> shown;  // four slots
};

// Units are placed one at a time. With 98 stored, the first unit makes 99 and the second finds
// that slot full and starts x1 in the next. An empty entry ends the list, so in {A, NONE, A} the
// last unit is never added. The bag here has four slots; once they are taken by other materials or
// full stacks, a unit is lost.
TEST(BagCatch, UnitsStackUpTo99AndOverflowIntoTheFirstEmptySlot) {
    const CatchCase cases[] = {
        {"two units into an empty bag", {}, {Mat(A), Mat(A), NONE}, {"x2", "", "", ""}},
        {"98 takes one, the next starts a stack",
         {{A, FUNANGO, 98}},
         {Mat(A), Mat(A), NONE},
         {"x99", "x1", "", ""}},
        {"a full slot is passed over",
         {{A, FUNANGO, 99}, {B, FUNANGO, 3}},
         {Mat(A), NONE, NONE},
         {"x99", "x3", "x1", ""}},
        {"an empty entry ends the list", {{B, FUNANGO, 1}}, {Mat(A), NONE, Mat(A)}, {"x1", "x1", "", ""}},
        {"each material to its own slot", {}, {Mat(A), Mat(B), Mat(A)}, {"x2", "x1", "", ""}},
        {"a bag full of others drops the unit",
         {{B, FUNANGO, 5}, {C, MAGURO, 5}, {B, FUNANGO, 99}, {C, MAGURO, 7}},
         {Mat(A), NONE, NONE},
         {"x5", "x5", "x99", "x7"}},
    };
    for (const CatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenusFixture f;
        for (size_t idx = 0; idx < c.before.size(); ++idx)
            f.Store(static_cast<int>(idx), c.before[idx]);
        // Init() loads the stored slots, so they have to be written before it.
        f.Init();
        f.bag->PUB_GetMat(c.mats, EN_KIND_FISH::N001_FUNANGO);
        EXPECT_EQ(ShownSlots(f, 4), c.shown);
        f.ExpectBagInStep();
    }
}

TEST(BagCatch, ACountOf99IsDrawnRedAndBelowItWhite) {
    MenusFixture f;
    f.Store(0, {A, FUNANGO, 98});
    f.Init();
    const Text& label = *f.bag->m_MatNumTexts[0];
    EXPECT_EQ(label.color(), MainItemListWindow::NUM_COLOR);
    f.bag->PUB_GetMat({Mat(A), NONE, NONE}, EN_KIND_FISH::N001_FUNANGO);
    EXPECT_EQ(label.color(), MainItemListWindow::FULL_COLOR);
    // Other windows change a slot this way: they write the new count into m_MatInfo, then call
    // PUB_UpdateBag with the slot, which redraws the label and picks its colour again.
    f.bag->m_MatInfo[0].num = 40;  // sold 59
    f.bag->PUB_UpdateBag(0);
    EXPECT_EQ(label.color(), MainItemListWindow::NUM_COLOR);
}

// The icon's tint is looked up by the fish and not by the material, so the slot has to store the
// fish along with the type.
TEST(BagCatch, TheNewSlotShowsTheMaterialTintedAndTheFishItCameFrom) {
    MenusFixture f;
    f.Init();
    f.bag->PUB_GetMat({EN_MAT::MAT_N007_3_B, NONE, NONE}, EN_KIND_FISH::N007_MAGUROIDER);
    EXPECT_EQ(f.bag->m_MatIcons[0]->sprite(), "items/materials/n12_maticon_heart");
    EXPECT_EQ(f.bag->m_MatIcons[0]->color(),
              FishMatPara::ArrayIconColor[ToIndex(EN_KIND_FISH::N007_MAGUROIDER)]);
    EXPECT_EQ(f.bag->m_FishIcons[0]->sprite(), "fish/n007_maguroider/swim_0");
    EXPECT_EQ(f.Stored(0).fish, MAGURO);
}

// A count of -1 means that no frog was ever caught, which differs from 0, where all have been
// used. The first catch therefore goes from -1 to 1, not to 0. The frog arrives through the same
// PUB_GetMat as other catches but is counted under its own key, and slot 0 stays unset.
TEST(BagGoldenFrog, EachCatchCountsOneAndNeverEntersASlot) {
    MenusFixture f;
    f.Init();
    Object& panel = *f.bag->m_ItmPanels[static_cast<size_t>(EN_IMP_ITEM::GOLDEN_FLOG)];
    EXPECT_EQ(f.bag->PUB_GetGoldenFlog(), -1);
    EXPECT_FALSE(panel.active_self());
    const std::array<EN_MAT, 3> frog = FishPara::FishGetMat[ToIndex(EN_KIND_FISH::N027_OUGONGAERU)];
    f.bag->PUB_GetMat(frog, EN_KIND_FISH::N027_OUGONGAERU);
    EXPECT_EQ(f.bag->PUB_GetGoldenFlog(), 1);
    EXPECT_TRUE(panel.active_self());
    f.bag->PUB_GetMat(frog, EN_KIND_FISH::N027_OUGONGAERU);
    EXPECT_EQ(f.bag->PUB_GetGoldenFlog(), 2);
    EXPECT_EQ(f.bag->m_GoldeFlogNumText->text(), "x2");
    EXPECT_EQ(f.SlotInt("MAT_N027_1_IMPOTANT"), 2);
    EXPECT_FALSE(f.bag->m_MatInfo[0].set);
    EXPECT_EQ(f.Shown(0), "");

    // Using more than the 2 held stops at 0 and does not fall back to -1, the value for never
    // caught.
    f.bag->PUB_GoldenFlogUse(5);
    EXPECT_EQ(f.bag->PUB_GetGoldenFlog(), 0);
    EXPECT_EQ(f.bag->m_GoldeFlogNumText->text(), "x0");
    EXPECT_EQ(f.SlotInt("MAT_N027_1_IMPOTANT"), 0);
}

// One transfer from the item box: the slots before it, the material and number of units offered,
// and the units that the bag hands back.
struct BoxCase {
    const char* name;
    std::vector<StoredSlot> before;
    int32_t type;
    int32_t num;
    int32_t left;                    // what PUB_AddMat gives back
    std::vector<std::string> shown;  // four slots
};

// Slots of the same material are topped up to 99 before an empty one is opened: 95 and 10 use 4
// units to fill the first slot and put 6 in the next. With no empty slot, 90 and 20 take only 9
// and return 11. A stack of 150 is split into 99 and 51. An unknown material is refused whole, so
// all 5 units come back.
TEST(BagFromBox, UnitsFillTheMaterialsSlotsThenTheFirstEmptyOne) {
    const BoxCase cases[] = {
        {"95 and 10 make 99 and a new 6", {{A, FUNANGO, 95}}, A, 10, 0, {"x99", "x6", "", ""}},
        {"other materials are passed over",
         {{B, FUNANGO, 3}, {A, FUNANGO, 4}},
         A,
         5,
         0,
         {"x3", "x9", "", ""}},
        {"into an empty bag", {}, C, 12, 0, {"x12", "", "", ""}},
        {"what finds no room comes back",
         {{B, FUNANGO, 1}, {B, FUNANGO, 1}, {A, FUNANGO, 90}, {C, MAGURO, 1}},
         A,
         20,
         11,
         {"x1", "x1", "x99", "x1"}},
        // No slot of 0 units, and no slot above 99.
        {"nothing to add", {}, A, 0, 0, {"", "", "", ""}},
        {"more than a slot holds", {}, A, 150, 0, {"x99", "x51", "", ""}},
        {"no such material", {}, 47, 5, 5, {"", "", "", ""}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenusFixture f;
        for (size_t idx = 0; idx < c.before.size(); ++idx)
            f.Store(static_cast<int>(idx), c.before[idx]);
        f.Init();
        // The box entry names MAGURO while the stored A slots name FUNANGO, and the units still
        // stack: slots are matched by material alone.
        ST_MAT_INFO box_mat{true, MAGURO, c.type, c.num};
        EXPECT_EQ(f.bag->PUB_AddMat(box_mat, c.num), c.left);
        EXPECT_EQ(ShownSlots(f, 4), c.shown);
        f.ExpectBagInStep();
    }
}

// The units must lie in a single slot, since stacks are not added together: 5 of A are not found
// although two slots hold 4 each. The result is the slot's index, or -1 if no slot has enough.
TEST(BagRecipe, FindsTheFirstSlotWithEnoughUnitsBeforeTheFirstEmptyOne) {
    MenusFixture f;
    f.Store(0, {A, FUNANGO, 4});
    f.Store(1, {A, FUNANGO, 4});
    f.Store(2, {B, FUNANGO, 7});
    // Beyond the first empty slot the store is not read.
    f.Store(4, {C, MAGURO, 30});
    f.Init();
    struct {
        int32_t mat;
        int32_t num;
        int32_t slot;
    } const cases[] = {{A, 4, 0}, {A, 5, -1}, {B, 7, 2}, {B, 8, -1}, {C, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mat) + " x" + std::to_string(c.num));
        EXPECT_EQ(f.bag->PUB_BugMat(Mat(c.mat), c.num), c.slot);
    }
    // The search takes nothing out of the bag.
    EXPECT_EQ(ShownSlots(f, 4), (std::vector<std::string>{"x4", "x4", "x7", ""}));
}

// Both ways of emptying slot 1 must end alike: the stack from slot 2 moves down with its count,
// type and fish icon, so that the filled slots stay without a gap.
TEST(BagEmptying, AnEmptiedSlotClosesTheGapAndTheStoreFollows) {
    for (const bool by_discard : {false, true}) {
        SCOPED_TRACE(by_discard ? "discarded" : "sold");
        MenusFixture f;
        f.Store(0, {A, FUNANGO, 5});
        f.Store(1, {B, FUNANGO, 6});
        f.Store(2, {C, MAGURO, 7});
        f.Init();
        if (by_discard) {
            f.bag->BTN_MatSelect(1);
            f.bag->BTN_TrashLeft();  // from 0 round to all 6
            f.bag->BTN_Trash();
            f.bag->BTN_TrashTrue();
            EXPECT_FALSE(f.trash->is_open());
            EXPECT_FALSE(f.trash_check->is_open());
        } else {
            // The way of a sale: the count is set to 0 from outside, and PUB_UpdateBag then
            // removes the slot.
            f.bag->m_MatInfo[1].num = 0;
            f.bag->PUB_UpdateBag(1);
        }
        EXPECT_EQ(ShownSlots(f, 4), (std::vector<std::string>{"x5", "x7", "", ""}));
        EXPECT_EQ(f.bag->m_MatInfo[1].type, C);
        EXPECT_EQ(f.bag->m_FishIcons[1]->sprite(), "fish/n007_maguroider/swim_0");
        // The slot that the last stack moved out of is cleared in the store too; otherwise the
        // next load would find that stack twice.
        EXPECT_EQ(f.SlotInt("KeyBugMatNum2"), 0);
        f.ExpectBagInStep();
    }
}

// The quantity runs from 0 to the number held and wraps at both ends: with 3 units, four presses
// to the right show 1, 2, 3, 0, and one to the left from 0 shows 3. The presses end at 2, so the
// discard leaves 1 of 3.
TEST(BagDiscard, TheQuantityWrapsAndAPartDiscardKeepsTheWindowOpen) {
    MenusFixture f;
    f.Store(0, {C, MAGURO, 3});
    f.Init();
    f.bag->BTN_MatSelect(0);
    ASSERT_TRUE(f.trash->is_open());
    EXPECT_EQ(f.bag->m_TrashMatName->text(), Localize::Get("MAT_N007_1_C"));
    EXPECT_EQ(f.bag->m_TrashHaveNumText->text(), "x3");
    EXPECT_EQ(f.bag->m_TrashNumText->text(), "0");
    const struct {
        bool right;
        const char* shown;
    } presses[] = {{true, "1"}, {true, "2"}, {true, "3"}, {true, "0"}, {false, "3"}, {false, "2"}};
    for (const auto& press : presses) {
        press.right ? f.bag->BTN_TrashRight() : f.bag->BTN_TrashLeft();
        EXPECT_EQ(f.bag->m_TrashNumText->text(), press.shown);
    }
    f.bag->BTN_Trash();
    ASSERT_TRUE(f.trash_check->is_open());
    f.bag->BTN_TrashTrue();
    // Units are left in the slot, so only the question closes. The quantity window stays open with
    // the new count, and its quantity starts at 0 again.
    EXPECT_TRUE(f.trash->is_open());
    EXPECT_FALSE(f.trash_check->is_open());
    EXPECT_EQ(f.bag->m_TrashHaveNumText->text(), "x1");
    EXPECT_EQ(f.bag->m_TrashNumText->text(), "0");
    EXPECT_EQ(f.Shown(0), "x1");
    f.ExpectBagInStep();

    // A quantity of 0 asks nothing and discards nothing.
    f.bag->BTN_Trash();
    EXPECT_FALSE(f.trash_check->is_open());
    // Confirming without the question being open shows that this handler ignores a quantity of 0
    // by itself.
    f.bag->BTN_TrashTrue();
    EXPECT_EQ(f.Shown(0), "x1");
}

TEST(BagDiscard, AnEmptySlotOpensNoWindow) {
    MenusFixture f;
    f.Store(0, {A, FUNANGO, 2});
    f.Init();
    // Slot 1 exists but is empty, while 99 lies beyond the bag's slots; neither may open the
    // window.
    f.bag->BTN_MatSelect(1);
    f.bag->BTN_MatSelect(99);
    EXPECT_FALSE(f.trash->is_open());
}

// Each damaged field is repaired on its own and the rest of the slot is kept. Unknown types and
// fish become 0, so {99, FUNANGO, 5} keeps its fish and its 5 units, and a count of 150 is cut to
// 99.
TEST(BagLoad, DamagedSlotsFallBackAndAreWrittenBackRepaired) {
    MenusFixture f;
    f.Store(0, {99, FUNANGO, 5});
    f.Store(1, {C, -3, 7});
    f.Store(2, {B, FUNANGO, 150});
    f.Store(3, {-1, 31, 1});
    // The capture has to exist before Init(), which logs the repairs.
    gb::test::LogCapture log;
    f.Init();
    const StoredSlot expected[] = {{0, FUNANGO, 5}, {C, 0, 7}, {B, FUNANGO, 99}, {0, 0, 1}};
    for (int idx = 0; idx < 4; ++idx) {
        SCOPED_TRACE(idx);
        const ST_MAT_INFO& info = f.bag->m_MatInfo[static_cast<size_t>(idx)];
        EXPECT_EQ(info.type, expected[idx].type);
        EXPECT_EQ(info.fish, expected[idx].fish);
        EXPECT_EQ(info.num, expected[idx].num);
    }
    // One line for each repaired field: one each for the first three slots and two for the last,
    // where both type and fish are out of range.
    EXPECT_EQ(log.lines().size(), 5u) << log.all();
    EXPECT_TRUE(log.contains("KeyBugMatType0_0 holds 99")) << log.all();
    EXPECT_TRUE(log.contains("bag slot 2 holds 150")) << log.all();
    f.ExpectBagInStep();
}

// With no slot views linked, the bag cannot take its size from them and uses 30 slots.
TEST(BagLoad, WithoutSlotViewsTheGameHas30Slots) {
    Engine engine;
    engine.build_scene("Game", [](Engine& e) {
        Object& systems = e.create_object("Systems");
        systems.add_component<SceneStoreBinding>(e.save());
        systems.add_component<MainItemListWindow>();
    });
    auto* bag = engine.find("Systems")->get_component<MainItemListWindow>();
    bag->PUB_Init();
    EXPECT_EQ(bag->m_MatInfo.size(), 30u);
    // Each catch brings a single unit, so 30 * 99 = 2970 of them fill all the slots to 99.
    for (int unit = 0; unit < 30 * 99; ++unit)
        bag->PUB_GetMat({EN_MAT::MAT_N009_1_D, NONE, NONE}, EN_KIND_FISH::N009_BAMITT);
    // With no room left, the one unit offered comes straight back.
    EXPECT_EQ(bag->PUB_AddMat({true, 8, static_cast<int32_t>(EN_MAT::MAT_N009_1_D), 1}, 1), 1);
    // Slots count from 0, so 29 is the last one, and its full count has reached the store.
    EXPECT_EQ(engine.save().get_int("KeyBugMatNum29_0", 0), 99);
}

}  // namespace
}  // namespace gb::game

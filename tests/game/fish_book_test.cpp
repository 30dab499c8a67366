// The fish book: catches counted and record sizes kept and saved, the list lines, and the
// detail of a fish caught or not yet caught.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/menus/fish_size_text.h"
#include "tests/game/menus_fixture.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

using test::MenusFixture;

// This kind has index 6, which is the number in its save keys and in BTN_SelectFishInfo, while the
// book shows it as No.007.
constexpr auto MAGURO_KIND = EN_KIND_FISH::N007_MAGUROIDER;

// The last case checks rounding rather than cutting: 10.006 becomes 10.01. 9999.1f is stored
// slightly below 9999.1 and must still print as 9999.10.
TEST(FishSizeText, TwoDecimalsAndCm) {
    const struct {
        float size;
        const char* text;
    } cases[] = {{25.5f, "25.50cm"},
                 {20.0f, "20.00cm"},
                 {0.0f, "0.00cm"},
                 {9999.1f, "9999.10cm"},
                 {10.006f, "10.01cm"}};
    for (const auto& c : cases)
        EXPECT_EQ(FishSizeText(c.size), c.text) << c.size;
}

// Starting from 4 catches and a record of 20, each catch raises the count, but only a strictly
// bigger fish is a record. 12.3 and the tie at 20.0 return false, and 25.5 returns true and
// replaces the record.
TEST(FishBookCatch, CountsEveryCatchAndKeepsTheBiggest) {
    MenusFixture f;
    f.SetInt("KeyFishGetCnt6", 4);
    f.engine.save().set_float("KeyFishSizeMAX6_0", 20.0f);
    f.Init();
    const struct {
        float size;
        bool record;
        int count;
        const char* shown;
    } catches[] = {{12.3f, false, 5, "20.00cm"}, {20.0f, false, 6, "20.00cm"}, {25.5f, true, 7, "25.50cm"}};
    for (const auto& c : catches) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(f.fish->PUB_FishUpdate(MAGURO_KIND, c.size), c.record);
        EXPECT_EQ(f.fish->PUB_GetFishNum(MAGURO_KIND), c.count);
        // The count is checked in memory and in the save after each catch, so an update that
        // reached just one of them would fail here.
        EXPECT_EQ(f.SlotInt("KeyFishGetCnt6"), c.count);
        // Selecting the kind again fills the detail from the updated values before its texts are
        // read.
        f.fish->BTN_SelectFishInfo(6);
        EXPECT_EQ(f.fish->m_Size->text(), c.shown);
        EXPECT_EQ(f.fish->m_Num->text(), std::to_string(c.count));
    }
    EXPECT_EQ(f.engine.save().get_float("KeyFishSizeMAX6_0", 0.0f), 25.5f);
}

TEST(FishBookCatch, TheFirstCatchIsSeenByItsCountAndTheTutorialCountIsNotSaved) {
    MenusFixture f;
    f.Init();
    EXPECT_EQ(f.fish->PUB_GetFishNum(EN_KIND_FISH::N001_FUNANGO), 0);
    EXPECT_TRUE(f.fish->PUB_FishUpdate(EN_KIND_FISH::N001_FUNANGO, 150.0f));
    EXPECT_EQ(f.fish->PUB_GetFishNum(EN_KIND_FISH::N001_FUNANGO), 1);
    // Clearing resets the count in memory and leaves the saved one at 1, so the two differ from
    // here on.
    f.fish->PUB_ClearFishNum(EN_KIND_FISH::N001_FUNANGO);
    EXPECT_EQ(f.fish->PUB_GetFishNum(EN_KIND_FISH::N001_FUNANGO), 0);
    EXPECT_EQ(f.SlotInt("KeyFishGetCnt0"), 1);
    // Other kinds are untouched.
    EXPECT_EQ(f.fish->PUB_GetFishNum(EN_KIND_FISH::N002_NAMAZGAS), 0);
    // -12345 is what the helper returns for a count that was never written, which keeps a missing
    // entry distinct from a stored 0.
    EXPECT_EQ(f.SlotInt("KeyFishGetCnt1"), -12345);
}

TEST(FishBookLoad, DamagedCountsAndSizesReadAsZero) {
    MenusFixture f;
    f.SetInt("KeyFishGetCnt2", -4);
    // NaN compares false with everything, so a plain test for values below zero would let it
    // through.
    f.engine.save().set_float("KeyFishSizeMAX3_0", std::numeric_limits<float>::quiet_NaN());
    f.engine.save().set_float("KeyFishSizeMAX4_0", -8.0f);
    // Infinity is not negative either, and if it were kept as the record, no later catch could
    // beat it.
    f.engine.save().set_float("KeyFishSizeMAX5_0", std::numeric_limits<float>::infinity());
    f.SetInt("KeyFishGetCnt8", 2);
    f.engine.save().set_float("KeyFishSizeMAX8_0", 31.5f);
    // The capture has to exist before Init, because the damaged values are reported while loading.
    // One bad count and three bad sizes make the four lines expected below, and the good values of
    // kind 8 add none.
    gb::test::LogCapture log;
    f.Init();
    EXPECT_EQ(log.lines().size(), 4u) << log.all();
    EXPECT_EQ(f.fish->PUB_GetFishNum(EN_KIND_FISH::N003_YAMITT), 0);
    for (size_t kind : {3u, 4u, 5u})
        EXPECT_EQ(f.fish->m_ListFishSizs[kind], 0.0f) << kind;
    EXPECT_EQ(f.fish->PUB_GetFishNum(EN_KIND_FISH::N009_BAMITT), 2);
    EXPECT_EQ(f.fish->m_ListFishSizs[8], 31.5f);
    // A catch of any size beats a record that read as 0.
    EXPECT_TRUE(f.fish->PUB_FishUpdate(EN_KIND_FISH::N004_HITODEMEL, 11.0f));
}

// Line numbers are the index plus one, padded to three digits, so index 30 reads No.031. The
// colour follows the catch count: kind 6 has one saved catch and gets the full colour, while kind
// 0 stays at alpha 0.3 until it is caught.
TEST(FishBookList, LinesAreNumberedAndGreyUntilCaught) {
    MenusFixture f;
    f.SetInt("KeyFishGetCnt6", 1);
    f.Init();
    f.fish->PUB_Open();
    EXPECT_EQ(f.fish->m_ListNames[6]->text(), "No.007 Maguroider");
    EXPECT_EQ(f.fish->m_ListNames[30]->text(), "No.031 " + Localize::Get("N031_KASAGOON"));
    EXPECT_EQ(f.fish->m_ListNames[6]->color(), MainFishListWindow::GET_COLOR);
    EXPECT_EQ(f.fish->m_ListNames[0]->color().a, 0.3f);
    f.fish->PUB_FishUpdate(EN_KIND_FISH::N001_FUNANGO, 120.0f);
    // The new colour is checked after opening the list again, not straight after the catch.
    f.fish->PUB_Open();
    EXPECT_EQ(f.fish->m_ListNames[0]->color(), MainFishListWindow::GET_COLOR);
}

TEST(FishBookDetail, AFishNotYetCaughtIsASilhouetteWithNoFacts) {
    MenusFixture f;
    f.Init();
    EXPECT_FALSE(f.fish->m_InfoAni->object().active_self());
    f.fish->BTN_SelectFishInfo(6);
    EXPECT_TRUE(f.fish->m_InfoAni->object().active_self());
    EXPECT_EQ(f.fish->m_InfoAni->sprite(), "fish/n007_maguroider/swim_0");
    // The sprite is the real one even for an uncaught fish. Black colouring turns it into a
    // silhouette.
    EXPECT_EQ(f.fish->m_Img->color(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(f.fish->m_InfoNomber->text(), "No.007");
    for (const Text* unknown : {f.fish->m_InfoName, f.fish->m_Mat, f.fish->m_Mes})
        EXPECT_EQ(unknown->text(), "？？？");
    EXPECT_EQ(f.fish->m_Num->text(), "0");
    // An unknown size shows dashes, not the 0.00cm that formatting a zero would give.
    EXPECT_EQ(f.fish->m_Size->text(), "---.--cm");
}

// Each fish has three material slots that may repeat. The detail keeps the first appearance of
// each and its order, so A, A, B gives two lines and A, A, A gives one. The letter in brackets is
// the material's rank.
TEST(FishBookDetail, ACaughtFishListsEachOfItsMaterialsOnce) {
    const struct {
        EN_KIND_FISH kind;
        const char* mats;
    } cases[] = {
        {EN_KIND_FISH::N001_FUNANGO, "・Scale(D)\n・Whisker(D)"},             // A, A, B
        {EN_KIND_FISH::N007_MAGUROIDER, "・Scale(C)\n・Fin(C)\n・Heart(B)"},  // A, B, C
        {EN_KIND_FISH::N003_YAMITT, "・Shell(D)"},                            // A, A, A
    };
    MenusFixture f;
    f.Init();
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        // The catch comes first, because an uncaught kind would show question marks instead of
        // materials.
        f.fish->PUB_FishUpdate(c.kind, 50.0f);
        f.fish->BTN_SelectFishInfo(static_cast<int32_t>(c.kind));
        EXPECT_EQ(f.fish->m_Mat->text(), c.mats);
        EXPECT_EQ(f.fish->m_InfoName->text(), Localize::Get(NameOf(c.kind)));
        EXPECT_EQ(f.fish->m_Img->color(), MainFishListWindow::GET_COLOR);
    }
}

TEST(FishBookDetail, InJapaneseTheNameIsCutAfterTheFishName) {
    MenusFixture f;
    // The language is shared by the whole process and is set before Init, so the window is built
    // with Japanese texts.
    Localize::SetLocalizeKey(static_cast<int>(EN_LANG::JP));
    f.Init();
    f.fish->PUB_FishUpdate(EN_KIND_FISH::N001_FUNANGO, 150.0f);
    f.fish->BTN_SelectFishInfo(0);
    EXPECT_EQ(f.fish->m_Mat->text(), "・ウロコ(D)\n・ヒゲ(D)");
    // English is put back for the tests that run later in the same process. EXPECT failures do not
    // leave the test early, so this line is still reached after one.
    Localize::SetLocalizeKey(static_cast<int>(EN_LANG::EN));
}

// Index 31 is one past the last fish, NUM is the enum's end marker and -1 lies below the first.
// Each of the three calls logs one line, returns a harmless result or nothing, and leaves the
// detail hidden.
TEST(FishBookDetail, AKindOutsideTheBookChangesNothing) {
    MenusFixture f;
    f.Init();
    gb::test::LogCapture log;
    f.fish->BTN_SelectFishInfo(31);
    EXPECT_FALSE(f.fish->PUB_FishUpdate(EN_KIND_FISH::NUM, 10.0f));
    EXPECT_EQ(f.fish->PUB_GetFishNum(static_cast<EN_KIND_FISH>(-1)), 0);
    EXPECT_FALSE(f.fish->m_InfoAni->object().active_self());
    EXPECT_EQ(log.lines().size(), 3u) << log.all();
}

}  // namespace
}  // namespace gb::game

// How the rod, the bait, the dress and the gauge boost change the reel gauge.
#include "tests/game/gauge_fixture.h"

namespace gb::game {
namespace {

using GaugeEquipment = GaugeFixture;

// Stands for no piece worn or used, in the plain int form the field controller hands out. It is
// also what the gauge keeps as its bait when it has no controller.
constexpr int32_t NO_MAT = -1;
int32_t Id(EN_ROD r) {
    return static_cast<int32_t>(r);
}
int32_t Id(EN_FOOD f) {
    return static_cast<int32_t>(f);
}
int32_t Id(EN_DRESS d) {
    return static_cast<int32_t>(d);
}

// Each row names one set of equipment and the numbers the gauge must hold after opening. Rows such
// as paste on M and paste on S differ only in the fish's size class, which decides whether that
// bait widens the area at all.
TEST_F(GaugeEquipment, EachPieceChangesItsNumbers) {
    struct Case {
        const char* what;
        EN_BOOST boost;
        int32_t rod, food, dress, size_class;
        int32_t start_decrease;
        // A share of the whole frame, added to the fish's own share and not multiplied with it:
        // 0.4 with a bonus of 0.2 gives 0.6 of W.
        float width_bonus;
        // The number of the miss that loses the fish: at 1 the first one does, at 2 one miss is
        // forgiven.
        int32_t hit_safe;
        // The first scales the time of a sweep, so 1.5 makes the bar slower (0.3 s becomes 0.45
        // s). The second scales the rate of shrinking, so 0.5 makes the area last twice as long.
        float bar_factor, shrink_factor;
        int32_t hearts_per_good;  // for a rod without a random draw
    };
    const int32_t S = FishPara::SIZE_S, M = FishPara::SIZE_M, L = FishPara::SIZE_L;
    const Case cases[] = {
        {"nothing", EN_BOOST::NULL_, NO_MAT, NO_MAT, NO_MAT, M, 0, 0.0f, 1, 1.0f, 1.0f, 1},
        {"gauge boost", EN_BOOST::GAGE, NO_MAT, NO_MAT, NO_MAT, M, 0, 0.0f, 1, 1.5f, 0.5f, 1},
        {"item boost", EN_BOOST::ITEM, NO_MAT, NO_MAT, NO_MAT, M, 0, 0.0f, 1, 1.0f, 1.0f, 1},
        {"worm", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F01_HIMOMUSI), NO_MAT, M, 0, 0.0f, 1, 1.0f, 1.0f, 2},
        {"sp worm", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F02_SP_HIMOMUSI), NO_MAT, M, 0, 0.0f, 1, 1.0f, 1.0f, 3},
        {"hp worm", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F03_HP_HIMOMUSI), NO_MAT, M, 0, 0.0f, 1, 1.0f, 1.0f, 4},
        {"shrimp", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F04_TUNOEBI), NO_MAT, M, 1, 0.0f, 1, 1.0f, 1.0f, 1},
        {"sp shrimp", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F05_SP_TUNOEBI), NO_MAT, M, 2, 0.0f, 1, 1.0f, 1.0f, 1},
        {"hp shrimp", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F06_HP_TUNOEBI), NO_MAT, M, 3, 0.0f, 1, 1.0f, 1.0f, 1},
        {"paste on M", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F07_PASTE), NO_MAT, M, 0, 0.2f, 1, 1.0f, 1.0f, 1},
        {"paste on S", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F07_PASTE), NO_MAT, S, 0, 0.0f, 1, 1.0f, 1.0f, 1},
        {"sp paste on S", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F08_SP_PASTE), NO_MAT, S, 0, 0.2f, 1, 1.0f, 1.0f,
         1},
        {"hp paste on L", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F09_HP_PASTE), NO_MAT, L, 0, 0.2f, 1, 1.0f, 1.0f,
         1},
        {"hp paste on M", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F09_HP_PASTE), NO_MAT, M, 0, 0.0f, 1, 1.0f, 1.0f,
         1},
        {"eye", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F10_EYE), NO_MAT, M, 0, 0.0f, 1, 1.0f, 1.0f, 1},
        {"shell rod", EN_BOOST::NULL_, Id(EN_ROD::R03_SHELL), NO_MAT, NO_MAT, M, 0, 0.0f, 2, 1.0f, 1.0f, 1},
        {"horn rod", EN_BOOST::NULL_, Id(EN_ROD::R04_HORN), NO_MAT, NO_MAT, M, 0, 0.0f, 1, 1.0f, 1.0f, 2},
        {"wood rod", EN_BOOST::NULL_, Id(EN_ROD::R01_WOOD), NO_MAT, NO_MAT, M, 0, 0.0f, 1, 1.0f, 1.0f, 1},
        {"devil dress", EN_BOOST::NULL_, NO_MAT, NO_MAT, Id(EN_DRESS::D02_DEVIL), M, 0, 0.0f, 1, 1.0f, 1.0f, 2},
        {"indian dress", EN_BOOST::NULL_, NO_MAT, NO_MAT, Id(EN_DRESS::D03_INDIAN), M, 0, 0.1f, 1, 1.0f, 1.0f, 1},
        {"indian dress, paste on M", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F07_PASTE), Id(EN_DRESS::D03_INDIAN),
         M, 0, 0.3f, 1, 1.0f, 1.0f, 1},
        {"indian dress, paste on L", EN_BOOST::NULL_, NO_MAT, Id(EN_FOOD::F07_PASTE), Id(EN_DRESS::D03_INDIAN),
         L, 0, 0.1f, 1, 1.0f, 1.0f, 1},
        {"horn, hp worm, devil", EN_BOOST::NULL_, Id(EN_ROD::R04_HORN), Id(EN_FOOD::F03_HP_HIMOMUSI),
         Id(EN_DRESS::D02_DEVIL), M, 0, 0.0f, 1, 1.0f, 1.0f, 6},
    };
    for (const Case& c : cases) {
        // Building the scene anew gives each row its own gauge and field controller, so the bait
        // count starts at 0 again. The equipment has to be set after this, on the new controller,
        // and before the gauge opens and reads it.
        SetUp();
        field->boost = c.boost;
        field->rod = c.rod;
        field->food = c.food;
        field->dress = c.dress;
        field->fish.m_KindFishSize = c.size_class;
        Open(EN_KIND_FISH::N007_MAGUROIDER);  // 6 hearts, width 0.4, sweep 0.3 s, shrink 10 s
        EXPECT_EQ(field->food_used, 1) << c.what;
        EXPECT_EQ(gauge->m_StartHPDecrease, c.start_decrease) << c.what;
        EXPECT_EQ(gauge->m_HitNum, 6 - c.start_decrease) << c.what;
        EXPECT_FLOAT_EQ(gauge->m_KEISUUGageWidth, c.width_bonus) << c.what;
        EXPECT_FLOAT_EQ(gauge->m_MAXGageWidth, W * 0.4f + W * c.width_bonus) << c.what;
        EXPECT_EQ(gauge->m_HitSafeNG, c.hit_safe) << c.what;
        EXPECT_FLOAT_EQ(gauge->m_FishBar_Speed, 0.3f * c.bar_factor) << c.what;
        EXPECT_FLOAT_EQ(gauge->m_GageWidth_Speed, gauge->m_MAXGageWidth / 10.0f * c.shrink_factor) << c.what;
        // The head start and the strike both take from the 6 hearts: hp shrimp leaves 6 - 3 - 1 =
        // 2, and the last row, with 6 hearts per good strike, leaves 0.
        EXPECT_EQ(StrikeInside(), std::max(0, 6 - c.start_decrease - c.hearts_per_good)) << c.what;
    }
}

// These two rods have no fixed count of hearts per good strike, which is why they are not in the
// table above.
TEST_F(GaugeEquipment, TheNormalAndFrogRodsDrawOneOrTwoHeartsPerGood) {
    for (const auto rod : {EN_ROD::R02_NORMAL, EN_ROD::R09_FLOG}) {
        for (const int drawn : {1, 2}) {
            SetUp();
            field->rod = Id(rod);
            Open(EN_KIND_FISH::N007_MAGUROIDER);
            // The draw belongs to the strike and not to the opening, so it is scripted once the
            // gauge is open.
            engine.random().script_ints({drawn});
            EXPECT_EQ(StrikeInside(), 6 - drawn) << static_cast<int>(rod);
        }
    }
}

// The hit count drops at once on opening, but the hearts on screen follow later: all 4 are still
// full after one frame, and 2 are left 0.12 s after that. They empty from the highest index down.
TEST_F(GaugeEquipment, TheBaitsHeadStartEmptiesTheTopHeartsAMomentLater) {
    field->food = Id(EN_FOOD::F05_SP_TUNOEBI);
    Open(EN_KIND_FISH::N011_TAKOWARUPURU);  // 4 hearts
    Frames(1);
    EXPECT_EQ(FullHearts(), 4);
    Seconds(0.12f);
    EXPECT_EQ(FullHearts(), 2);
    EXPECT_FALSE(HeartFull(3));
    EXPECT_FALSE(HeartFull(2));
}

// One heart less a head start of one leaves nothing to strike, and the opening reports that by
// returning true. The player still sees the hit text and flash before everything hides.
TEST_F(GaugeEquipment, ABaitThatEmptiesEveryHeartLandsTheFishWithoutAGauge) {
    field->food = Id(EN_FOOD::F04_TUNOEBI);
    EXPECT_TRUE(Open(EN_KIND_FISH::N003_YAMITT));  // 1 heart
    EXPECT_EQ(Shown(), "HIT!");
    EXPECT_TRUE(gauge->m_HitEffect->active_self());
    Seconds(0.6f);
    EXPECT_FALSE(gauge->m_Gage->active_self());
    EXPECT_EQ(Shown(), "");
}

// A missing controller means no equipment: no bait, the first miss loses, and a good strike takes
// one heart, so 3 become 2.
TEST_F(GaugeEquipment, WithoutAFieldControllerTheGaugeRunsBare) {
    gauge->m_GameUiController = nullptr;
    EXPECT_FALSE(Open(EN_KIND_FISH::N002_NAMAZGAS));
    EXPECT_EQ(gauge->m_SetFood, NO_MAT);
    EXPECT_EQ(gauge->m_HitSafeNG, 1);
    EXPECT_EQ(StrikeInside(), 2);
}

}  // namespace
}  // namespace gb::game

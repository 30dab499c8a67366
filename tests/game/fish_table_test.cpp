/*
 * Checks the constant fish and material tables against values written out by hand, so an
 * accidental edit or a shifted row shows up as a failure. Both tables are indexed by enum value,
 * which means that inserting or reordering an enumerator without moving its row breaks the match.
 * The row tests sample entries spread over the tables instead of repeating them whole. The
 * remaining tests cover the size limits, the names and ranks of materials, and one material that
 * no fish gives.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/foundation/fish_mat_para.h"
#include "game/foundation/fish_para.h"

namespace gb::game {
namespace {

using STS = FishPara::EN_IDX_FISHSTS;

// The values in sts follow the order HEART, GAGE_WIDTH, BAR_SPEED, GAGE_SPEED, and the checks pick
// them by position. Swapping two of them here would compare the wrong columns.
struct FishRow {
    EN_KIND_FISH kind;
    int size;
    std::array<EN_MAT, 3> mats;
    std::array<float, 4> sts;  // HEART, GAGE_WIDTH, BAR_SPEED, GAGE_SPEED
};

// Floats are compared exactly, which works because the table values are constants and not results
// of arithmetic. A changed digit in the table therefore needs the same change here.
TEST(FishTable, RowsFromEachRegion) {
    const FishRow rows[] = {
        {EN_KIND_FISH::N001_FUNANGO,
         FishPara::SIZE_M,
         {EN_MAT::MAT_N001_1_D, EN_MAT::MAT_N001_1_D, EN_MAT::MAT_N001_2_D},
         {2, 0.6f, 0.525f, 5.12f}},
        {EN_KIND_FISH::N007_MAGUROIDER,
         FishPara::SIZE_M,
         {EN_MAT::MAT_N007_1_C, EN_MAT::MAT_N007_2_C, EN_MAT::MAT_N007_3_B},
         {6, 0.4f, 0.3f, 10.0f}},
        {EN_KIND_FISH::N020_TATUNORAGON,
         FishPara::SIZE_S,
         {EN_MAT::MAT_N020_1_B, EN_MAT::MAT_N020_1_B, EN_MAT::MAT_N020_1_B},
         {4, 0.3f, 0.4f, 3.0f}},
        {EN_KIND_FISH::N025_KADOU,
         FishPara::SIZE_M,
         {EN_MAT::MAT_N025_1_C, EN_MAT::MAT_N025_1_C, EN_MAT::MAT_N025_1_C},
         {2, 0.1f, 0.8f, 50.0f}},
        {EN_KIND_FISH::N026_DOROHEDORO,
         FishPara::SIZE_L,
         {EN_MAT::MAT_N026_1_B, EN_MAT::MAT_N026_1_B, EN_MAT::MAT_N026_1_B},
         {6, 0.3f, 0.4f, 4.5f}},
        {EN_KIND_FISH::N029_GIGADEMERU,
         FishPara::SIZE_M,
         {EN_MAT::MAT_N029_1_D, EN_MAT::MAT_N029_1_D, EN_MAT::MAT_N029_1_D},
         {4, 0.4f, 0.4525f, 4.5f}},
        {EN_KIND_FISH::N031_KASAGOON,
         FishPara::SIZE_M,
         {EN_MAT::MAT_N031_1_D, EN_MAT::MAT_N031_1_D, EN_MAT::MAT_N031_2_C},
         {3, 0.43f, 0.48f, 4.5f}},
    };
    for (const FishRow& row : rows) {
        SCOPED_TRACE(std::string(NameOf(row.kind)));
        const std::size_t k = ToIndex(row.kind);
        EXPECT_EQ(FishPara::FishSize[k], row.size);
        // The whole array is compared, so order and repeats count: N001_FUNANGO must hold its
        // first material twice and then the second.
        EXPECT_EQ(FishPara::FishGetMat[k], row.mats);
        EXPECT_EQ(FishPara::FishSTS[k][ToIndex(STS::HEART)], row.sts[0]);
        EXPECT_EQ(FishPara::FishSTS[k][ToIndex(STS::GAGE_WIDTH)], row.sts[1]);
        EXPECT_EQ(FishPara::FishSTS[k][ToIndex(STS::BAR_SPEED)], row.sts[2]);
        EXPECT_EQ(FishPara::FishSTS[k][ToIndex(STS::GAGE_SPEED)], row.sts[3]);
    }
}

// The pairs are the lowest and highest size in centimetres. The long decimals are the nearest
// floats to 99.1, 999.1 and 9999.1. The classes do not overlap: S ends at about 99.1 and M begins
// at 100.
TEST(FishTable, SizeRangesPerClass) {
    EXPECT_EQ(FishPara::FishSize_CM[FishPara::SIZE_S], (std::array{10.0f, 99.099998f}));
    EXPECT_EQ(FishPara::FishSize_CM[FishPara::SIZE_M], (std::array{100.0f, 999.099976f}));
    EXPECT_EQ(FishPara::FishSize_CM[FishPara::SIZE_L], (std::array{1000.0f, 9999.099609f}));
}

struct MatRow {
    EN_MAT mat;
    int icon;
    Color tint;
    int sell;
};

// The sample includes MAT_N027_1_IMPOTANT, which sells for 0 and has a plain white tint, beside
// ordinary materials with their own tint and price.
TEST(MaterialTable, RowsFromEachRegion) {
    using ICON = FishMatPara::EN_MAT_IDXICON;
    const MatRow rows[] = {
        {EN_MAT::MAT_N001_1_D, static_cast<int>(ICON::N01_MATICON_UROKO), {0.1f, 0.3f, 0.3f, 1}, 6},
        {EN_MAT::MAT_N007_3_B, static_cast<int>(ICON::N12_MATICON_HEART), {0, 0.1f, 0.2f, 1}, 24},
        {EN_MAT::MAT_N020_1_B, static_cast<int>(ICON::N15_MATICON_SCALE), {0.7f, 0.3f, 0, 1}, 20},
        {EN_MAT::MAT_N026_2_B, static_cast<int>(ICON::N13_MATICON_STOMACH), {0, 0.3f, 0, 1}, 20},
        {EN_MAT::MAT_N027_1_IMPOTANT, static_cast<int>(ICON::N16_MATICON_TROFI), {1, 1, 1, 1}, 0},
        {EN_MAT::MAT_N031_2_C, static_cast<int>(ICON::N01_MATICON_UROKO), {1, 0.5f, 0, 1}, 11},
    };
    for (const MatRow& row : rows) {
        SCOPED_TRACE(std::string(NameOf(row.mat)));
        const auto& para = FishMatPara::FishParaList[ToIndex(row.mat)];
        // The icon index is held in two places, ArrayIconIdx and the IconIdx of the parameter
        // list. Both are compared with the same number, so changing one without the other fails.
        EXPECT_EQ(FishMatPara::ArrayIconIdx[ToIndex(row.mat)], row.icon);
        EXPECT_EQ(para.IconIdx, row.icon);
        EXPECT_EQ(para.IconColor, row.tint);
        EXPECT_EQ(para.Sell, row.sell);
    }
}

TEST(MaterialTable, NamesAndRanks) {
    EXPECT_EQ(NameOf(EN_MAT::MAT_NOT_GET), "MAT_NOT_GET");
    // The enumerator ends in an underscore because NULL is a macro, but its name is given without
    // it.
    EXPECT_EQ(NameOf(EN_MAT::NULL_), "NULL");
    // This ties the number 40 to its enumerator, so inserting a material before it would fail
    // here.
    EXPECT_EQ(NameOf(EN_MAT{40}), "MAT_N026_2_B");
    EXPECT_EQ(GetMatRank(EN_MAT::MAT_N001_2_D), EN_MAT_RANK::RANK_D);
    EXPECT_EQ(GetMatRank(EN_MAT::MAT_N005_2_C), EN_MAT_RANK::RANK_C);
    EXPECT_EQ(GetMatRank(EN_MAT::MAT_N030_1_B), EN_MAT_RANK::RANK_B);
    // This name ends in no rank letter and still has to give RANK_D.
    EXPECT_EQ(GetMatRank(EN_MAT::MAT_N027_1_IMPOTANT), EN_MAT_RANK::RANK_D);
    EXPECT_EQ(GetMatRank(EN_MAT::NULL_), EN_MAT_RANK::NULL_);
    // A value beyond the enumerators must give NULL_ as its rank, the same as the NULL_ material
    // does.
    EXPECT_EQ(GetMatRank(EN_MAT{99}), EN_MAT_RANK::NULL_);
}

// MAT_N026_2_B has a full row in the material table, with an icon and a price of 20, yet it must
// not appear in any of the three slots of any fish. Adding it to a fish's list would make it
// obtainable and fail this test.
TEST(MaterialTable, UncatchableMaterialIsInNoFishList) {
    for (const auto& mats : FishPara::FishGetMat) {
        for (EN_MAT mat : mats)
            EXPECT_NE(mat, EN_MAT::MAT_N026_2_B);
    }
}

}  // namespace
}  // namespace gb::game

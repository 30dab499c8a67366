/*
 * Draws the materials a knife cuts from a fish. Skill1 limits the rank that can be cut, Skill2
 * picks the count row, and random draws fill the list from what passed.
 */
#include "game/field/get_fish_mat.h"

#include "engine/core/random.h"
#include "game/foundation/fish_para.h"
#include "game/foundation/item_para.h"

namespace gb::game {

// Checked at compile time, so GetFish_Mat can index the count table by Skill2 without a test of
// its own.
static_assert(
    [] {
        for (std::size_t nife = 0; nife < ToIndex(EN_NIFE::NUM); ++nife) {
            const int32_t row = ItemPara::ItemParaList[ToIndex(ItemPara::EN_ITEM::KNIFE)][nife].Skill2;
            if (row < 0 || static_cast<std::size_t>(row) >= MAT_COUNT_TABLE.size()) return false;
        }
        return true;
    }(),
    "every knife's count row is in the count table");

bool GetFish_Mat(EN_KIND_FISH kind, EN_NIFE nife, gb::Random& random, FishMats& mats) {
    mats.fill(EN_MAT::NULL_);
    const auto kindIdx = static_cast<std::size_t>(kind);
    const auto nifeIdx = static_cast<std::size_t>(nife);
    // A negative id becomes a huge number when cast to std::size_t, so the upper bound alone
    // catches both ends.
    if (kindIdx >= FishPara::FishGetMat.size() || nifeIdx >= ToIndex(EN_NIFE::NUM)) return false;
    const ItemPara::ST_ITEMPARA& knife = ItemPara::ItemParaList[ToIndex(ItemPara::EN_ITEM::KNIFE)][nifeIdx];

    // The table lists a fish's materials in rank order, so the first one too hard ends the search.
    FishMats candidates{};
    int32_t found = 0;
    for (EN_MAT mat : FishPara::FishGetMat[kindIdx]) {
        if (static_cast<int32_t>(GetMatRank(mat)) > knife.Skill1) break;
        candidates[static_cast<std::size_t>(found++)] = mat;
    }
    if (found == 0) return false;

    const MatCountRange& row = MAT_COUNT_TABLE[static_cast<std::size_t>(knife.Skill2)];
    // range_int leaves out its upper end, hence the + 1: row {2, 3} gives 2 or 3.
    const int32_t count = random.range_int(row.min, row.max + 1);
    if (candidates[0] == EN_MAT::MAT_N027_1_IMPOTANT) {
        mats[0] = EN_MAT::MAT_N027_1_IMPOTANT;
        return true;
    }
    // The draws are independent, so one material can come up twice; slots past count stay NULL_.
    for (int32_t i = 0; i < count; ++i)
        mats[static_cast<std::size_t>(i)] = candidates[static_cast<std::size_t>(random.range_int(0, found))];
    return true;
}

}  // namespace gb::game

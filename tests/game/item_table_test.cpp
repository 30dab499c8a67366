/*
 * Pins chosen entries of two tables to expected values, without an engine or a scene. One table is
 * looked up by item kind and then item index, and gives price and skills. The other is looked up
 * by shop and then slot, and gives the kind and index of the item on offer.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/item_para.h"

namespace gb::game {
namespace {

using ITEM = ItemPara::EN_ITEM;
using SHOP = ItemPara::EN_SHOP;

// Both skills are -1 in the rod and fish food rows, while 0 occurs as a knife's value, so the two
// must not be mixed up.
struct ItemRow {
    ITEM kind;
    int index;
    int gold;
    int skill1;
    int skill2;
};

TEST(ItemTable, PricesAndKnifeSkills) {
    const ItemRow rows[] = {
        {ITEM::KNIFE, 0, 120, 0, 0},    {ITEM::KNIFE, 2, 480, 2, 1},     {ITEM::KNIFE, 5, 9999, 2, 3},
        {ITEM::KNIFE, 8, 9999, 4, 4},   {ITEM::KNIFE, 11, 9999, 0, 0},   {ITEM::ROD, 0, 9999, -1, -1},
        {ITEM::ROD, 1, 300, -1, -1},    {ITEM::ROD, 2, 650, -1, -1},     {ITEM::ROD, 11, 9999, -1, -1},
        {ITEM::FISHFOOD, 0, 7, -1, -1}, {ITEM::FISHFOOD, 3, 18, -1, -1}, {ITEM::FISHFOOD, 4, 9999, -1, -1},
    };
    for (const ItemRow& row : rows) {
        SCOPED_TRACE(std::string(NameOf(row.kind)) + std::to_string(row.index));
        const auto& para = ItemPara::ItemParaList[ToIndex(row.kind)][static_cast<std::size_t>(row.index)];
        EXPECT_EQ(para.Gold, row.gold);
        EXPECT_EQ(para.Skill1, row.skill1);
        EXPECT_EQ(para.Skill2, row.skill2);
    }
}

TEST(ShopTable, ContentsAndEmptySlots) {
    const auto& cossack = ItemPara::ShopList[ToIndex(SHOP::Cossack)];
    EXPECT_EQ(cossack[0].ItemKind, ITEM::KNIFE);
    EXPECT_EQ(cossack[0].ItemIdx, 0);
    EXPECT_EQ(cossack[1].ItemKind, ITEM::ROD);
    EXPECT_EQ(cossack[1].ItemIdx, 1);

    const auto& padoc = ItemPara::ShopList[ToIndex(SHOP::THE_PADOC)];
    EXPECT_EQ(padoc[2].ItemKind, ITEM::FISHFOOD);
    EXPECT_EQ(padoc[2].ItemIdx, 3);

    // The last shop offers two foods and leaves six panels empty.
    const auto& talto = ItemPara::ShopList[ToIndex(SHOP::TALTO)];
    EXPECT_EQ(talto[0].ItemKind, ITEM::FISHFOOD);
    EXPECT_EQ(talto[0].ItemIdx, 0);
    EXPECT_EQ(talto[1].ItemKind, ITEM::FISHFOOD);
    EXPECT_EQ(talto[1].ItemIdx, 3);
    // Index 0 also belongs to real items, so the kind NONE is what marks a slot as empty. The two
    // foods fill slots 0 and 1, so the check starts after them.
    for (std::size_t slot = 2; slot < ItemPara::SHOP_SLOTS; ++slot) {
        EXPECT_EQ(talto[slot].ItemKind, ITEM::NONE);
        EXPECT_EQ(talto[slot].ItemIdx, 0);
    }
}

}  // namespace
}  // namespace gb::game

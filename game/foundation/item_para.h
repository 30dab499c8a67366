#pragma once
// Prices and knife skills of the items, and what each town's shop offers.
#include <array>
#include <cstdint>

#include "game/foundation/common_enums.h"
#include "game/foundation/enum_names.h"

namespace gb::game {

struct ItemPara {
    // Item kinds; the names form save keys and text keys ("KeyItemNum" + "ROD" + 0).
    enum class EN_ITEM : int32_t {
        NONE = -1,
        KNIFE = 0,
        ROD = 1,
        FISHFOOD = 2,
        DRESS = 3,
        SHIP = 4,
        GOLD = 5,
    };

    enum class EN_SHOP : int32_t {
        NONE = -1,
        Cossack = 0,
        DADAN = 1,
        THE_PADOC = 2,
        TALTO = 3,
    };

    // For knives Skill1 is the highest material rank cut (0 = D ... 4 = S) and Skill2 the
    // row of the material-count table; rods and foods carry -1 in both.
    struct ST_ITEMPARA {
        int32_t Gold;
        int32_t Skill1;
        int32_t Skill2;
    };

    struct ST_SHOPLIST {
        EN_ITEM ItemKind;
        int32_t ItemIdx;
    };

    // The price of an item no shop offers.
    static constexpr int32_t NOT_SOLD_GOLD = 9999;
    static constexpr std::size_t PRICED_KINDS = ToIndex(EN_ITEM::FISHFOOD) + 1;  // KNIFE, ROD, FISHFOOD
    static constexpr std::size_t ITEM_COLUMNS = 12;
    static constexpr std::size_t SHOP_NUM = 4;
    static constexpr std::size_t SHOP_SLOTS = 8;

    // Row = EN_ITEM value (KNIFE, ROD, FISHFOOD); column = the index in EN_NIFE, EN_ROD or EN_FOOD.
    static constexpr auto ItemParaList = std::to_array({
        std::to_array<ST_ITEMPARA>({
            {120, 0, 0},            // N01_NORMAL
            {260, 1, 1},            // N02_SHELL
            {480, 2, 1},            // N03_IRON
            {NOT_SOLD_GOLD, 3, 2},  // N04_REPLICON
            {NOT_SOLD_GOLD, 2, 2},  // N05_GROUND
            {NOT_SOLD_GOLD, 2, 3},  // N06_KAJIKI
            {NOT_SOLD_GOLD, 3, 3},  // N07_CHENSO
            {NOT_SOLD_GOLD, 3, 4},  // N08_SKY
            {NOT_SOLD_GOLD, 4, 4},  // N09_GALAXY
            {NOT_SOLD_GOLD, 0, 0},  // no knife
            {NOT_SOLD_GOLD, 0, 0},  // no knife
            {NOT_SOLD_GOLD, 0, 0},  // no knife
        }),
        std::to_array<ST_ITEMPARA>({
            {NOT_SOLD_GOLD, -1, -1},  // R01_WOOD
            {300, -1, -1},            // R02_NORMAL
            {650, -1, -1},            // R03_SHELL
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
        }),
        std::to_array<ST_ITEMPARA>({
            {7, -1, -1},  // F01_HIMOMUSI
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {18, -1, -1},  // F04_TUNOEBI
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
            {NOT_SOLD_GOLD, -1, -1},
        }),
    });

    // Row = EN_SHOP value; an empty slot is (NONE, 0).
    static constexpr ST_SHOPLIST EMPTY_SLOT = {EN_ITEM::NONE, 0};
    static constexpr auto ShopList = std::to_array<std::array<ST_SHOPLIST, SHOP_SLOTS>>({
        {{{EN_ITEM::KNIFE, 0},
          {EN_ITEM::ROD, 1},
          {EN_ITEM::FISHFOOD, 0},
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT}},  // Cossack
        {{{EN_ITEM::KNIFE, 1},
          {EN_ITEM::ROD, 2},
          {EN_ITEM::FISHFOOD, 3},
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT}},  // DADAN
        {{{EN_ITEM::KNIFE, 2},
          {EN_ITEM::FISHFOOD, 0},
          {EN_ITEM::FISHFOOD, 3},
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT}},  // THE_PADOC
        {{{EN_ITEM::FISHFOOD, 0},
          {EN_ITEM::FISHFOOD, 3},
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT,
          EMPTY_SLOT}},  // TALTO
    });

    static_assert(ItemParaList.size() == PRICED_KINDS && ItemParaList[0].size() == ITEM_COLUMNS);
    static_assert(ShopList.size() == SHOP_NUM);
    static_assert(ITEM_COLUMNS == ToIndex(EN_ROD::NUM));
    static_assert(ITEM_COLUMNS == ToIndex(EN_FOOD::NUM));
    static_assert(ITEM_COLUMNS >= ToIndex(EN_NIFE::NUM));
    static_assert(SHOP_NUM == ToIndex(EN_SHOP::TALTO) + 1);
};

// Every item a shop lists has a priced row and a real price.
static_assert([] {
    for (const auto& shop : ItemPara::ShopList) {
        for (const auto& slot : shop) {
            if (slot.ItemKind == ItemPara::EN_ITEM::NONE) continue;
            if (ToIndex(slot.ItemKind) >= ItemPara::PRICED_KINDS) return false;
            if (slot.ItemIdx < 0 || static_cast<std::size_t>(slot.ItemIdx) >= ItemPara::ITEM_COLUMNS)
                return false;
            const auto& para =
                ItemPara::ItemParaList[ToIndex(slot.ItemKind)][static_cast<std::size_t>(slot.ItemIdx)];
            if (para.Gold == ItemPara::NOT_SOLD_GOLD) return false;
        }
    }
    return true;
}());

template <>
struct EnumNames<ItemPara::EN_ITEM> {
    static constexpr EnumName<ItemPara::EN_ITEM> names[] = {
        {ItemPara::EN_ITEM::NONE, "NONE"},   {ItemPara::EN_ITEM::KNIFE, "KNIFE"},
        {ItemPara::EN_ITEM::ROD, "ROD"},     {ItemPara::EN_ITEM::FISHFOOD, "FISHFOOD"},
        {ItemPara::EN_ITEM::DRESS, "DRESS"}, {ItemPara::EN_ITEM::SHIP, "SHIP"},
        {ItemPara::EN_ITEM::GOLD, "GOLD"},
    };
};
static_assert(NamesAreDistinct<ItemPara::EN_ITEM>());

template <>
struct EnumNames<ItemPara::EN_SHOP> {
    static constexpr EnumName<ItemPara::EN_SHOP> names[] = {
        {ItemPara::EN_SHOP::NONE, "NONE"},   {ItemPara::EN_SHOP::Cossack, "Cossack"},
        {ItemPara::EN_SHOP::DADAN, "DADAN"}, {ItemPara::EN_SHOP::THE_PADOC, "THE_PADOC"},
        {ItemPara::EN_SHOP::TALTO, "TALTO"},
    };
};
static_assert(NamesAreDistinct<ItemPara::EN_SHOP>());

}  // namespace gb::game

/*
 * Turns item, fish, material and ship numbers into the names of their pictures. Fish and item
 * names are built from a folder and the enumerator's name in lower case; material icons come from
 * a table and ships from their number. A value out of range gives an empty name, except that a
 * negative food gives the no-bait picture.
 */
#include "game/menus/item_pictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <string_view>

#include "game/field/game_ui_controller.h"
#include "game/foundation/fish_mat_para.h"

namespace gb::game {
namespace {

constexpr std::string_view MATERIAL_SHEET = "items/materials/";
constexpr std::string_view FISH_SHEET = "fish/";
constexpr std::string_view FISH_STILL_FRAME = "/swim_0";
constexpr std::string_view SHIP_FRAME = "items/ships/ship_";
constexpr std::string_view NO_FOOD_PICTURE = "items/foods/no_bait";

// Frames of the material sheet, by FishMatPara::EN_MAT_IDXICON.
constexpr std::string_view MAT_ICON_FRAMES[] = {
    "n01_maticon_uroko",   "n02_maticon_fang",    "n03_maticon_snail",        "n04_maticon_shell",
    "n05_maticon_fin",     "n06_maticon_tactile", "n07_maticon_oct_tentacle", "n08_maticon_sku_tentacle",
    "n09_maticon_spshell", "n10_maticon_hpshell", "n11_maticon_skin",         "n12_maticon_heart",
    "n13_maticon_stomach", "n14_maticon_bone",    "n15_maticon_scale",        "n16_maticon_trofi",
};
// The table is indexed by enumerator, so a new icon without a frame stops the build here.
static_assert(std::size(MAT_ICON_FRAMES) == ToIndex(FishMatPara::EN_MAT_IDXICON::NUM));

// Sheets and frames are named after the enumerators, in lower case.
template <class E>
std::string LowerName(E value) {
    std::string name(NameOf(value));
    // tolower is undefined for negative values, which a plain char may hold; hence the unsigned
    // char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

bool IsMaterial(EN_MAT mat) {
    return mat >= EN_MAT{0} && mat < EN_MAT::NUM;
}

template <class E>
std::string PieceOf(std::string_view sheet, int32_t id) {
    // Both ends are tested before the cast, so only numbers from 0 to below NUM reach NameOf.
    if (id < 0 || id >= static_cast<int32_t>(E::NUM)) return {};
    return std::string(sheet) + LowerName(static_cast<E>(id));
}

}  // namespace

std::string MatIconPicture(EN_MAT mat) {
    if (!IsMaterial(mat)) return {};
    // The material's own number does not pick the frame; its FishParaList entry names the icon,
    // which indexes the table.
    const auto icon = static_cast<std::size_t>(FishMatPara::FishParaList[ToIndex(mat)].IconIdx);
    return std::string(MATERIAL_SHEET) + std::string(MAT_ICON_FRAMES[icon]);
}

gb::Color MatIconColor(EN_MAT mat) {
    return IsMaterial(mat) ? FishMatPara::FishParaList[ToIndex(mat)].IconColor : gb::Color{};
}

// Built once: a catch shows its fish's picture without making a name.
const std::string& FishPicture(EN_KIND_FISH kind) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    static const std::array<std::string, static_cast<std::size_t>(EN_KIND_FISH::NUM)> names = [] {
        std::array<std::string, static_cast<std::size_t>(EN_KIND_FISH::NUM)> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = std::string(FISH_SHEET) + LowerName(static_cast<EN_KIND_FISH>(i)) + std::string(FISH_STILL_FRAME);
        return made;
    }();
    if (kind < EN_KIND_FISH{0} || kind >= EN_KIND_FISH::NUM) return none;
    return names[static_cast<std::size_t>(kind)];
}

std::string ItemPicture(ItemPara::EN_ITEM kind, int32_t id) {
    switch (kind) {
        case ItemPara::EN_ITEM::KNIFE:
            return PieceOf<EN_NIFE>("items/knives/", id);
        case ItemPara::EN_ITEM::ROD:
            return PieceOf<EN_ROD>("items/rods/", id);
        case ItemPara::EN_ITEM::FISHFOOD:
            // A negative id has a picture of its own here; for the other kinds PieceOf turns it
            // into an empty name.
            return id < 0 ? std::string(NO_FOOD_PICTURE) : PieceOf<EN_FOOD>("items/foods/", id);
        case ItemPara::EN_ITEM::DRESS:
            return PieceOf<EN_DRESS>("items/dresses/", id);
        default:
            return {};
    }
}

std::string ShipPicture(int32_t ship) {
    // Pictures start at ship 1: 0 gives an empty name, 2 gives "items/ships/ship_2" while it is
    // below SHIP_NUM.
    if (ship < 1 || ship >= GameUiController::SHIP_NUM) return {};
    return std::string(SHIP_FRAME) + std::to_string(ship);
}

}  // namespace gb::game

#pragma once
// What a rod or a ship costs (gold and up to four materials), shown as lines of material
// picture, name and count, looked up in the bag and taken out of it. Shared by the rod maker
// and the shipwright.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "game/foundation/materials.h"

namespace gb {
class Image;
class Text;
}  // namespace gb

namespace gb::game {

class MainItemListWindow;

inline constexpr int32_t RECIPE_COLUMNS = 4;

struct ST_RECIPE {
    int32_t Gold;
    std::array<EN_MAT, RECIPE_COLUMNS> Mats;  // NULL_ marks an empty column
    std::array<int32_t, RECIPE_COLUMNS> Nums;
};

// A recipe without materials.
inline constexpr ST_RECIPE GoldOnly(int32_t gold) {
    return {gold, {EN_MAT::NULL_, EN_MAT::NULL_, EN_MAT::NULL_, EN_MAT::NULL_}, {0, 0, 0, 0}};
}

// The views of one material line; each may be missing.
struct ST_RECIPE_LINE {
    gb::Image* Img = nullptr;
    gb::Text* Name = nullptr;
    gb::Text* Num = nullptr;
};

inline constexpr gb::Color RECIPE_FOUND_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr gb::Color RECIPE_MISSING_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

// The bag slot holding each column's material (-1 for an empty column or none found);
// returns the first column in use that found none, or -1 when all are there.
int32_t FindRecipeSlots(const MainItemListWindow& bag, const ST_RECIPE& recipe,
                        std::array<int32_t, RECIPE_COLUMNS>& slots);
// Takes the counts out of the slots just found; a slot used up closes the bag's gap, so later
// columns in later slots move up with it.
void ConsumeRecipe(MainItemListWindow& bag, const ST_RECIPE& recipe, std::array<int32_t, RECIPE_COLUMNS> slots);
// Pictures, names up to their first "(" and " x" counts; empty columns show nothing.
void ShowRecipeLines(const std::vector<ST_RECIPE_LINE>& lines, const ST_RECIPE& recipe);
// Names and counts white where a slot was found, red where not.
void ShowRecipeFound(const std::vector<ST_RECIPE_LINE>& lines, const ST_RECIPE& recipe,
                     const std::array<int32_t, RECIPE_COLUMNS>& slots);

}  // namespace gb::game

/*
 * Matches a recipe's material columns against the bag, takes the counts out and paints the columns
 * onto text and picture lines. FindRecipeSlots fills the slot array that both ShowRecipeFound and
 * ConsumeRecipe read, so it has to run first, and again whenever the bag may have changed. Gold is
 * left to the callers.
 */
#include "game/menus/recipe_materials.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/item_pictures.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {
namespace {

// A column needs both a material and a count above zero; a material with count 0 is skipped like
// an empty column.
bool InUse(const ST_RECIPE& recipe, size_t column) {
    return recipe.Mats[column] != EN_MAT::NULL_ && recipe.Nums[column] > 0;
}

}  // namespace

int32_t FindRecipeSlots(const MainItemListWindow& bag, const ST_RECIPE& recipe,
                        std::array<int32_t, RECIPE_COLUMNS>& slots) {
    int32_t missing = -1;
    for (size_t c = 0; c < slots.size(); ++c) {
        slots[c] = InUse(recipe, c) ? bag.PUB_BugMat(recipe.Mats[c], recipe.Nums[c]) : -1;
        // Only the first miss is kept: with columns 1 and 3 not found, both slots are -1 and the
        // result is 1. A recipe of gold alone gives -1, nothing missing.
        if (InUse(recipe, c) && slots[c] < 0 && missing < 0) missing = static_cast<int32_t>(c);
    }
    return missing;
}

// The slots come by value because they are shifted here while the caller's array stays as found.
void ConsumeRecipe(MainItemListWindow& bag, const ST_RECIPE& recipe, std::array<int32_t, RECIPE_COLUMNS> slots) {
    for (size_t c = 0; c < slots.size(); ++c) {
        const int32_t slot = slots[c];
        if (!InUse(recipe, c) || slot < 0 || slot >= static_cast<int32_t>(bag.m_MatInfo.size())) continue;
        ST_MAT_INFO& info = bag.m_MatInfo[static_cast<size_t>(slot)];
        info.num -= recipe.Nums[c];
        // Shifts before PUB_UpdateBag closes the gap: with slots {2, 5, 4, -1} and slot 2 used up,
        // the later ones become 4 and 3.
        if (info.num <= 0)
            for (size_t later = c + 1; later < slots.size(); ++later)
                if (slots[later] > slot) --slots[later];
        bag.PUB_UpdateBag(slot);
    }
}

void ShowRecipeLines(const std::vector<ST_RECIPE_LINE>& lines, const ST_RECIPE& recipe) {
    for (size_t c = 0; c < lines.size() && c < recipe.Mats.size(); ++c) {
        const ST_RECIPE_LINE& line = lines[c];
        const bool used = InUse(recipe, c);
        SetShown(line.Img, used);
        SetText(line.Name, used ? Common::RemoveLeft(Localize::Get(NameOf(recipe.Mats[c])), "(") : "");
        SetText(line.Num, used ? " x" + std::to_string(recipe.Nums[c]) : "");
        if (!used) continue;
        SetSprite(line.Img, MatIconPicture(recipe.Mats[c]));
        SetColor(line.Img, MatIconColor(recipe.Mats[c]));
    }
}

void ShowRecipeFound(const std::vector<ST_RECIPE_LINE>& lines, const ST_RECIPE& recipe,
                     const std::array<int32_t, RECIPE_COLUMNS>& slots) {
    for (size_t c = 0; c < lines.size() && c < slots.size(); ++c) {
        // An empty column counts as found, so a red left from an earlier recipe is cleared.
        const gb::Color color = !InUse(recipe, c) || slots[c] >= 0 ? RECIPE_FOUND_COLOR : RECIPE_MISSING_COLOR;
        SetColor(lines[c].Name, color);
        SetColor(lines[c].Num, color);
    }
}

}  // namespace gb::game

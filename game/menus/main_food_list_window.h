#pragma once
// The list of bait foods: each food's units held (0 to PRM_MAX_FOOD; -1 = never held) and
// the one set on the rod. A food once held stays listed at 0 units but cannot be set until
// more is obtained; using the last unit of the set food takes it off the rod.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "game/menus/unequippable_list_window.h"

namespace gb::game {

class MainFoodListWindow : public UnequippableListWindow {
public:
    static constexpr gb::Color FULL_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr gb::Color COUNT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

    MainFoodListWindow();

    void PUB_Open() override;
    // Adds `num` units (negative to use some) of food `id`, kept within 0 .. PRM_MAX_FOOD.
    void PUB_FoodUpdate(int32_t id, int32_t num);
    // Units of food `id` held; 0 for a food never held.
    int32_t PUB_FoodNum(int32_t id) const;

    // The units of each food: the shop, the bait making and the field buttons read them.
    std::vector<int32_t>& m_FoodNums = m_Held;
    // The count label of each entry, "(x" + units + ")"; each may be missing.
    std::vector<gb::Text*> m_Nums;

protected:
    bool CanEquip(int32_t id) const override;

private:
    void ShowCount(int32_t id);
};

}  // namespace gb::game

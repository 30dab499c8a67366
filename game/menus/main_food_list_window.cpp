#include "game/menus/main_food_list_window.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"

namespace gb::game {
namespace {

// A food never held reads -1 and is not listed; one held once is listed even at 0.
constexpr EquipmentListWindow::ST_LIST_KIND KIND = {
    ItemPara::EN_ITEM::FISHFOOD,    static_cast<int32_t>(EN_FOOD::NUM), Common::KEY_EPICFOOD, -1, -1, 0,
    &GameUiController::PUB_SetFood,
};

}  // namespace

MainFoodListWindow::MainFoodListWindow() : UnequippableListWindow("MainFoodListWindow", KIND) {}

void MainFoodListWindow::PUB_Open() {
    UnequippableListWindow::PUB_Open();
    for (int32_t id = 0; id < m_Kind.m_Count; ++id)
        ShowCount(id);
}

void MainFoodListWindow::ShowCount(int32_t id) {
    const auto index = static_cast<size_t>(id);
    gb::Text* label = index < m_Nums.size() ? m_Nums[index] : nullptr;
    if (!label) return;
    const int32_t units = m_FoodNums[index];
    label->set_text("(x" + std::to_string(units) + ")");
    label->set_color(units >= Common::PRM_MAX_FOOD ? FULL_COLOR : COUNT_COLOR);
}

void MainFoodListWindow::PUB_FoodUpdate(int32_t id, int32_t num) {
    if (!InRange(id, "add bait to")) return;
    // Never held (-1) counts as none; the sum is taken wide so no amount can wrap around.
    const int64_t held = std::max(m_FoodNums[static_cast<size_t>(id)], 0);
    const auto units = static_cast<int32_t>(std::clamp<int64_t>(held + num, 0, Common::PRM_MAX_FOOD));
    Store(id, units);
    ShowCount(id);
    if (id != m_SelectIdx) return;
    if (units < 1) {
        BTN_NotEpiq();
    } else {
        HandToController();
    }
}

int32_t MainFoodListWindow::PUB_FoodNum(int32_t id) const {
    if (id < 0 || id >= m_Kind.m_Count) return 0;
    return std::max(m_FoodNums[static_cast<size_t>(id)], 0);
}

bool MainFoodListWindow::CanEquip(int32_t id) const {
    return PUB_FoodNum(id) >= 1;
}

}  // namespace gb::game

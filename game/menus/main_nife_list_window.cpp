/*
 * Sets up the unequippable variant of the equipment list for knives: KIND supplies the item type,
 * count, save key and controller method, and PUB_NifeUpdate becomes callable by name.
 */
#include "game/menus/main_nife_list_window.h"

#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"

namespace gb::game {
namespace {

constexpr EquipmentListWindow::ST_LIST_KIND KIND = {
    ItemPara::EN_ITEM::KNIFE,       static_cast<int32_t>(EN_NIFE::NUM), Common::KEY_EPICNIFE, -1, 0, 1,
    &GameUiController::PUB_SetNife,
};

}  // namespace

MainNifeListWindow::MainNifeListWindow() : UnequippableListWindow("MainNifeListWindow", KIND) {
    bind_method_int("PUB_NifeUpdate", [this](int id) { PUB_NifeUpdate(id); });
}

}  // namespace gb::game

/*
 * Sets up the shared equipment list for rods: KIND supplies the item type, the number of rods, the
 * save key and the controller method, and the constructor makes PUB_RodUpdate callable by name.
 */
#include "game/menus/main_lod_list_window.h"

#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"

namespace gb::game {
namespace {

constexpr EquipmentListWindow::ST_LIST_KIND KIND = {
    ItemPara::EN_ITEM::ROD,        static_cast<int32_t>(EN_ROD::NUM), Common::KEY_EPICROD, 0, 0, 1,
    &GameUiController::PUB_SetRod,
};

}  // namespace

MainLodListWindow::MainLodListWindow() : EquipmentListWindow("MainLodListWindow", KIND) {
    bind_method_int("PUB_RodUpdate", [this](int id) { PUB_RodUpdate(id); });
}

}  // namespace gb::game

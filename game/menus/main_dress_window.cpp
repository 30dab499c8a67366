/*
 * Configures the shared equipment list for dresses through one constant holding the kind, count,
 * storage key and controller setter, and binds the ownership update by name.
 */
#include "game/menus/main_dress_window.h"

#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"

namespace gb::game {
namespace {

constexpr EquipmentListWindow::ST_LIST_KIND KIND = {
    ItemPara::EN_ITEM::DRESS,        static_cast<int32_t>(EN_DRESS::NUM), Common::KEY_EPICDRES, -1, 0, 1,
    &GameUiController::PUB_SetDress,
};

}  // namespace

MainDressWindow::MainDressWindow() : UnequippableListWindow("MainDressWindow", KIND) {
    bind_method_int("PUB_DressUpdate", [this](int id) { PUB_DressUpdate(id); });
}

}  // namespace gb::game

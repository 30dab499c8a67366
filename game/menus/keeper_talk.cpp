/*
 * Makes a keeper speak through a method called by name on his component, and sets the two answers
 * the field offers. The greeting goes first, then both buttons are filled, and the select message
 * is switched on last.
 */
#include "game/menus/keeper_talk.h"

#include "engine/core/component.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/localize.h"

namespace gb::game {

void KeeperSays(gb::Component& keeper, EN_STR_KEY_MES_SPECIAL line) {
    keeper.call_method("PUB_SpecialMessage", static_cast<int>(line));
}

void OfferWorkshop(GameUiController& ui, gb::Component& keeper, EN_SELECTBUTTON open,
                   EN_SELECTBUTTON_TEXT caption) {
    KeeperSays(keeper, EN_STR_KEY_MES_SPECIAL::SPECIALPP_SHOP);
    ui.PUB_Set_SelectBtn(true, open, Localize::Get(KeyName(caption)));
    ui.PUB_Set_SelectBtn(false, EN_SELECTBUTTON::NONE_EVENT,
                         Localize::Get(KeyName(EN_SELECTBUTTON_TEXT::SELECTBUTTON_NOPAY)));
    ui.PUB_SetActive_SelectMessage(true, 1, false);
}

}  // namespace gb::game

/*
 * Handles the owned ship and the boarding and landing. PUB_ShipRideActive arms m_RideOn or
 * m_RideOff at a ride point, and BTN_MV_ShioRide acts on whichever is set, or does nothing. Ship
 * index 0 means no ship, and ride points then arm nothing.
 */
#include "engine/core/log.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/foundation/text_keys.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {

void GameUiController::LoadShip() {
    m_ShipGetKey = Common::Get_SlotIndex(Common::KEY_IMPORTANT_GETSHIP, 0, SHIP_NUM);
    RideCaption();
    m_ShipBtn.FadeTo(DIM_ALPHA, FADE_TIME);
}

void GameUiController::RideCaption() {
    if (m_ShipGetKey == 0) {
        m_ShipBtn.SetCaption(std::string(SHIP_UNKNOWN));
        return;
    }
    const bool sailing = PUB_GetPlayerMode() == EN_PRM_MODE::SHIP;
    m_ShipBtn.SetCaption(Localize::Get(sailing ? EN_STR_KEY_UI::BTN_SHIP_OFF : EN_STR_KEY_UI::BTN_SHIP_ON));
}

void GameUiController::PUB_ShipRideActive(bool mode, gb::Vec3 pos, EN_ISLANDNUM eN_ISLANDNUM) {
    if (m_ShipGetKey == 0) return;  // no ship to ride
    if (!mode) {
        m_RideOn = false;
        m_RideOff = false;
        m_ShipBtn.FadeTo(DIM_ALPHA, FADE_TIME);
        return;
    }
    m_ShipBtn.FadeTo(1.0f, FADE_TIME);
    m_RidePos = pos;
    m_EN_ISLANDNUM = eN_ISLANDNUM;
    // Just one of the two flags is set: a sailing hero can land, and one in another mode can
    // board.
    m_RideOff = PUB_GetPlayerMode() == EN_PRM_MODE::SHIP;
    m_RideOn = !m_RideOff;
}

void GameUiController::BTN_MV_ShioRide(bool NoChangePos) {
    if (m_RideOn) {
        m_PlayerMode = EN_PRM_MODE::SHIP;
        if (m_Player) m_Player->PUB_ShipMode(true, m_RidePos, m_EN_ISLANDNUM, NoChangePos);
    } else if (m_RideOff) {
        m_PlayerMode = EN_PRM_MODE::MOVE;
        if (m_Player) m_Player->PUB_ShipMode(false, m_RidePos, m_EN_ISLANDNUM, NoChangePos);
        // So that the next sea area's name shows again.
        CallLink(m_StageNameView, "PUB_ClearAreaidx");
    } else {
        return;
    }
    // Comes after the mode change, because the caption is chosen by the current mode.
    RideCaption();
}

// Only the flag set here is cleared afterwards: a ride point the hero still stands on stays armed.
void GameUiController::PUB_DO_BTN_MV_ShioRide(bool RideType) {
    if (RideType) {
        m_RideOn = true;
        BTN_MV_ShioRide(true);
        m_RideOn = false;
        return;
    }
    // A forced landing never boards, whatever point the hero stands on.
    const bool ride_on = m_RideOn;
    // BTN_MV_ShioRide tests m_RideOn first, so it has to be down for the landing branch to run.
    // The saved value is put back at the end.
    m_RideOn = false;
    m_RideOff = true;
    BTN_MV_ShioRide(true);
    m_RideOff = false;
    m_RideOn = ride_on;
}

void GameUiController::PUB_ShipUpdate(int32_t idx) {
    if (idx < 0 || idx >= SHIP_NUM) {
        gb::log::warning("no ship " + std::to_string(idx) + "; the ship owned stays " +
                         std::to_string(m_ShipGetKey));
        return;
    }
    m_ShipGetKey = idx;
    Common::Set_SlotInt(Common::KEY_IMPORTANT_GETSHIP, idx);
    // The first ship replaces the SHIP_UNKNOWN caption; for other indexes the caption is left as
    // it is.
    if (idx == 1) m_ShipBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::BTN_SHIP_ON));
    if (m_ItemList) m_ItemList->PUB_SetShipKey(idx);
    if (m_Player) m_Player->PUB_SetShipKey(idx);
    CallLink(m_ShipMakeWindow, "PUB_SetShipKey", idx);
}

}  // namespace gb::game

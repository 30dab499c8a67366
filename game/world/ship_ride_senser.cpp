/*
 * Turns the hero's crossing of a quay trigger into one call on the field controller, passing
 * whether he entered or left, the point that suits his mode at that moment, and the quay's island.
 */
#include "game/world/ship_ride_senser.h"

#include "engine/core/object.h"
#include "game/field/hero_tags.h"
#include "game/field/game_ui_controller.h"

namespace gb::game {

void ShipRideSenser::OnTriggerEnter2D(gb::Collider2D& other) {
    Report(other, true);
}

void ShipRideSenser::OnTriggerExit2D(gb::Collider2D& other) {
    Report(other, false);
}

void ShipRideSenser::Report(const gb::Collider2D& other, bool mode) {
    if (!m_GameUiCon || !m_Tra || !IsHero(other)) return;
    const bool sailing = m_GameUiCon->PUB_GetPlayerMode() == EN_PRM_MODE::SHIP;
    const gb::Object* to = sailing && m_LandTra ? m_LandTra : m_Tra;
    m_GameUiCon->PUB_ShipRideActive(mode, to->position(), m_Kind_EN_ISLANDNUM);
}

}  // namespace gb::game

/*
 * m_Hit pairs the two check calls: a repeated enter, or an exit with no enter before it, is
 * ignored, so PUB_CheckOff only follows a PUB_CheckOn.
 */
#include "game/world/bed_senser.h"

#include "game/field/game_ui_controller.h"
#include "game/field/hero_tags.h"

namespace gb::game {

void BedSenser::OnTriggerEnter2D(gb::Collider2D& other) {
    if (m_Hit || !m_GameUiController || !IsHero(other)) return;
    m_Hit = true;
    m_GameUiController->PUB_CheckOn(nullptr, EN_CHECK::MYBED);
}

void BedSenser::OnTriggerExit2D(gb::Collider2D& other) {
    if (!m_Hit || !m_GameUiController || !IsHero(other)) return;
    m_Hit = false;
    m_GameUiController->PUB_CheckOff();
}

}  // namespace gb::game

// The townspeople who follow the hero: the first one walks, a step at a time, to where the
// hero stood at the previous step, so it trails the hero's path instead of cutting corners.
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/field/main_player_controller.h"
#include "game/field/pet_follower.h"

namespace gb::game {

void MainPlayerController::PUB_SetPetObj(PetFollower& setTransform) {
    // A fifth follower has no slot; it stays where it is rather than overwrite memory.
    if (m_IdxPetObj >= PET_NUM) {
        gb::log::warning("the hero already has four followers; one more is not taken along");
        return;
    }
    setTransform.PUB_PetMode(true);
    setTransform.PUB_Exit(false, false);
    setTransform.PUB_FukidasiActive(false);
    m_PetObj[static_cast<size_t>(m_IdxPetObj++)] = &setTransform;
    m_FlagPetDo = true;
    m_FlagPetDoFirst = true;
}

void MainPlayerController::PUB_ClearPetObj() {
    if (PetFollower* first = m_PetObj[0]) {
        first->PUB_FukidasiActive(true);
        first->PUB_PetMode(false);
    }
    m_PetObj.fill(nullptr);
    m_FlagPetDo = false;
    m_IdxPetObj = 0;
}

void MainPlayerController::PUB_MovePetObj(gb::Vec3 setpos) {
    if (!m_FlagPetDo || !m_PetObj[0]) return;
    m_PetObj[0]->PetObject().set_position(setpos);
    m_oldPosPlayerPetMove = setpos;
}

void MainPlayerController::PetStep(gb::Vec2 deflection) {
    if (!m_FlagPetDo) return;
    m_PetMoveDis = m_PetMoveDis + deflection;
    const bool far = std::abs(m_PetMoveDis.x) >= m_MAXPETDIS || std::abs(m_PetMoveDis.y) >= m_MAXPETDIS;
    if (!far || Flag_WaitMovePet) return;
    Flag_WaitMovePet = true;
    const gb::Vec3 here = object().position();
    if (!m_FlagPetDoFirst && m_PetObj[0])
        m_PetObj[0]->PUB_PetMove(m_oldPosPlayerPetMove, here.x >= m_oldPosPlayerPetMove.x);
    m_FlagPetDoFirst = false;
    m_PetMoveDis = {};
    m_oldPosPlayerPetMove = here;
    Invoke("UnlockMovePet", MAX_WaitTimeMovePet);
}

}  // namespace gb::game

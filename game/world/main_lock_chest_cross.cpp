/*
 * Runs the lock pad as a small state machine: PUB_Open takes a chest and its order, BTN_UnLock
 * counts the matching presses in m_pwIdx, and a full count clears the pad and opens the chest. A
 * null m_ChestSenser means the pad is idle. Both ways out go through Shut.
 */
#include "game/world/main_lock_chest_cross.h"

#include <cstddef>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/foundation/localize.h"
#include "game/foundation/text_keys.h"
#include "game/world/chest_senser.h"

namespace gb::game {

MainLockChestCross::MainLockChestCross() : Component("MainLockChestCross") {
    bind_method_int("BTN_UnLock", [this](int i) { BTN_UnLock(i); });
    bind_method("BTN_Close", [this] { BTN_Close(); });
}

void MainLockChestCross::Start() {
    if (m_ClosebtnText) m_ClosebtnText->set_text(Localize::Get(EN_STR_KEY_UI::BTN_CLOSE));
}

void MainLockChestCross::PUB_Open(ChestSenser& chest) {
    m_ChestSenser = &chest;
    m_SucPossword = chest.m_SucPossword;
    m_pwIdx = 0;
    if (m_ThisWind) m_ThisWind->set_active(true);
}

void MainLockChestCross::BTN_UnLock(int32_t i) {
    if (!m_ChestSenser || m_SucPossword.empty()) return;  // no chest is being opened
    if (i != m_SucPossword[static_cast<std::size_t>(m_pwIdx)]) {
        // The wrong press is not compared again as a first press.
        m_pwIdx = 0;
        return;
    }
    // With the order 2, 0, 3 the index goes 1, 2, 3, and only 3 reaches the size.
    if (static_cast<std::size_t>(++m_pwIdx) < m_SucPossword.size()) return;
    // Shut clears m_ChestSenser, so the pointer is kept for the call after it.
    ChestSenser* chest = m_ChestSenser;
    Shut();
    chest->PUB_ChestOpen();
}

void MainLockChestCross::BTN_Close() {
    Shut();
}

void MainLockChestCross::Shut() {
    m_ChestSenser = nullptr;
    m_pwIdx = 0;
    if (m_ThisWind) m_ThisWind->set_active(false);
}

}  // namespace gb::game

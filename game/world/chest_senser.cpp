/*
 * Carries a chest from the hero's approach to its saved opened flag. Start restores the flag and
 * picks the matching look, and the triggers switch the check button while the chest is still
 * closed. Opening sets m_open first, then hands over the content, shows it in the new-item window
 * and saves the flag last.
 */
#include "game/world/chest_senser.h"

#include "engine/core/object.h"
#include "game/field/hero_tags.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/enum_names.h"
#include "game/world/main_lock_chest_cross.h"

namespace gb::game {

ChestSenser::ChestSenser() : Component("ChestSenser") {
    bind_method("PUB_ChestOpen", [this] { PUB_ChestOpen(); });
    bind_method("PUB_LockChestOpen", [this] { PUB_LockChestOpen(); });
}

void ChestSenser::Start() {
    // The id's name is the save key, so two chests given the same id would share one opened state.
    m_open = Common::Get_SlotBool(NameOf(m_ID), false);
    ShowLook();
}

void ChestSenser::ShowLook() {
    if (m_Close) m_Close->set_active(!m_open);
    if (m_Open) m_Open->set_active(m_open);
}

void ChestSenser::OnTriggerEnter2D(gb::Collider2D& other) {
    if (m_open || !m_GameUiController || !IsHeroOnFoot(other)) return;
    m_GameUiController->PUB_CheckOn(this, m_Type);
}

void ChestSenser::OnTriggerExit2D(gb::Collider2D& other) {
    if (m_open || !m_GameUiController || !IsHeroOnFoot(other)) return;
    m_GameUiController->PUB_CheckOff();
}

void ChestSenser::PUB_ChestOpen() {
    if (m_open) return;  // a chest gives its content once
    m_open = true;
    ShowLook();
    // Runs before the window opens, because the window shows the value returned here.
    const int32_t value = GiveContent();
    if (m_NewItemWind) m_NewItemWind->PUB_OpenItem(m_ItemType, value);
    // Needed here because OnTriggerExit2D returns early once m_open is set, so walking away would
    // no longer turn the button off.
    if (m_GameUiController) m_GameUiController->PUB_CheckOff();
    Common::Set_SlotBool(NameOf(m_ID), true);
}

int32_t ChestSenser::GiveContent() {
    using Kind = ItemPara::EN_ITEM;
    GameUiController* ui = m_GameUiController;
    switch (m_ItemType) {
        case Kind::KNIFE:
            if (ui) ui->PUB_AddNife(m_NifeIdx);
            return m_NifeIdx;
        case Kind::ROD:
            if (ui) ui->PUB_AddRod(m_RodIdx);
            return m_RodIdx;
        case Kind::FISHFOOD:
            if (ui) ui->PUB_AddFood(m_FoodIdx, 1);
            return m_FoodIdx;
        case Kind::DRESS:
            if (ui) ui->PUB_AddDress(m_DressIdx);
            return m_DressIdx;
        default:
            // Reached for gold and for kinds without a case of their own; an amount of 0 skips the
            // UI call.
            if (ui && m_GoldIdx != 0) ui->PUB_UPDGold(m_GoldIdx);
            return m_GoldIdx;
    }
}

void ChestSenser::PUB_LockChestOpen() {
    if (m_open || !m_LockCrossChest) return;
    // The pad gets the chest itself; nothing is opened or saved in this method.
    m_LockCrossChest->PUB_Open(*this);
}

}  // namespace gb::game

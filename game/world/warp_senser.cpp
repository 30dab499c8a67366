/*
 * Carries the hero through a passage or refuses him. Warp starts the cover, the sound, the banner
 * and the map change at once and schedules MovePos, so the jump itself comes MOVE_DELAY later.
 * Refuse puts up a message and schedules WarpNG to take it down. Both are invoked by name, so
 * those names must match the ones bound in the constructor.
 */
#include "game/world/warp_senser.h"

#include <utility>

#include "engine/core/object.h"
#include "game/field/game_ui_controller.h"
#include "game/field/hero_tags.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/sound_ids.h"
#include "game/title/load_manager.h"
#include "game/world/field_messages.h"
#include "game/world/stage_name_view.h"

namespace gb::game {

WarpSenser::WarpSenser() : Component("WarpSenser") {
    bind_method("MovePos", [this] { MovePos(); });
    bind_method("WarpNG", [this] { WarpNG(); });
    // The side event closes or opens a passage by name; a closed one refuses without a line.
    bind_method_int("PUB_Set_FlagWarpNG", [this](int closed) { PUB_Set_FlagWarpNG(closed != 0, ""); });
}

// Only the hero: a fish shadow or the float's zones crossing a door must not carry him off.
void WarpSenser::OnTriggerEnter2D(gb::Collider2D& other) {
    if (!IsHero(other)) return;
    if (m_FlagWarpNG)
        Refuse();
    else
        Warp();
}

void WarpSenser::PUB_Set_FlagWarpNG(bool setFlag, std::string SetStr) {
    m_FlagWarpNG = setFlag;
    m_StrKeyWarpNG = std::move(SetStr);
}

void WarpSenser::Warp() {
    if (IsInvoking("MovePos")) return;  // already on the way
    if (m_LoadManager) m_LoadManager->PUB_DispMoveImage(LOAD_TIME, true);
    if (m_GameUiController) m_GameUiController->PUB_PlaySE(EN_SE::E20_MOVE, 1.0f);
    if (m_StageNameView && m_STAGE_NAME != EN_STAGE_NAME::NONE)
        m_StageNameView->PUB_OtherShow(m_STAGE_NAME, true);
    if (m_GameUiController && m_AreaMove != EN_ISLANDNUM::NONE_SET)
        m_GameUiController->PUB_UPDMoveMap(m_AreaMove, false);
    Invoke("MovePos", MOVE_DELAY);
}

void WarpSenser::MovePos() {
    if (m_GameUiController) m_GameUiController->PUB_CamBlockChange(m_IN_MAP);
    if (!m_MovePos || !m_MainPlayerController) return;
    const gb::Vec3 to = m_MovePos->position();
    m_MainPlayerController->object().set_position(to);
    // A hero arriving at x 10 finds his follower at x 12, at the same height.
    m_MainPlayerController->PUB_MovePetObj({to.x + PET_OFFSET_X, to.y, to.z});
    // The ride changes only after the move, so boarding or landing starts from the arrival point.
    if (m_GameUiController && m_RideKind != EN_RIDEKIND::NONE_SET)
        m_GameUiController->PUB_DO_BTN_MV_ShioRide(m_RideKind == EN_RIDEKIND::RIDEON);
}

void WarpSenser::Refuse() {
    if (m_StrKeyWarpNG.empty() || !m_MessageManager) return;
    m_MessageManager->PUB_MessageOn(m_MeesageTrans, m_StrKeyWarpNG);
    // A second refusal restarts the two seconds; otherwise the first one's timer would take the
    // new line down early.
    CancelInvoke("WarpNG");
    Invoke("WarpNG", WARPNG_TIME);
}

void WarpSenser::WarpNG() {
    if (m_MessageManager) m_MessageManager->PUB_MessageOff(m_MeesageTrans);
}

}  // namespace gb::game

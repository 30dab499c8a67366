/*
 * Turns contacts between the float's trigger zones and fish shadows into one bite per cast. The
 * shared state goes from NOHIT to HITMOVE when a shadow agrees to swim over, and to HIT when one
 * bites; a bite can also come straight from NOHIT. The shadow itself decides, and the state moves
 * only when it accepts.
 */
#include "game/field/fishing_float.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "game/field/fish_shadow_controller.h"

namespace gb::game {
namespace {

FishShadowController* ShadowOf(gb::Collider2D& other) {
    return other.object().get_active_component<FishShadowController>();
}

}  // namespace

void UkiController::OnEnable() {
    // Only the approach zone resets the shared state, so enabling another zone cannot wipe out a
    // bite.
    if (m_KINDUki == EN_KIND_UKI::HITMOVE) PUB_FishHit = EN_KIND_UKI::NOHIT;
}

void UkiController::Hit(FishShadowController& shadow) {
    if (PUB_FishHit == EN_KIND_UKI::HIT) return;
    bool bite = false;
    const ST_FIHS_PARA para = shadow.UkiHit_OnReach(bite);
    if (!bite) return;
    PUB_FishHit = EN_KIND_UKI::HIT;
    if (m_OnBite) m_OnBite(para, shadow.object(), shadow.PUB_Get_FlagTutorial());
}

void UkiController::Approach(FishShadowController& shadow) {
    if (PUB_FishHit != EN_KIND_UKI::NOHIT) return;
    if (shadow.UkiMove_OnReach()) PUB_FishHit = EN_KIND_UKI::HITMOVE;
}

void UkiController::OnTriggerEnter2D(gb::Collider2D& other) {
    FishShadowController* shadow = ShadowOf(other);
    if (!shadow) return;
    switch (m_KINDUki) {
        case EN_KIND_UKI::HIT:
            Hit(*shadow);
            break;
        case EN_KIND_UKI::HITMOVE:
            Approach(*shadow);
            break;
        case EN_KIND_UKI::ESCAPE:
            shadow->UkiEscape_OnReach();
            break;
        case EN_KIND_UKI::NOHIT:
            break;
    }
}

void UkiController::OnTriggerStay2D(gb::Collider2D& other) {
    FishShadowController* shadow = ShadowOf(other);
    if (!shadow) return;
    // Asked again while the shadow stays inside, so one that refused on entry can still accept
    // later.
    if (m_KINDUki == EN_KIND_UKI::HIT) Hit(*shadow);
    if (m_KINDUki == EN_KIND_UKI::HITMOVE) Approach(*shadow);
}

void UkiController::OnTriggerExit2D(gb::Collider2D& other) {
    if (FishShadowController* shadow = ShadowOf(other)) shadow->PUB_InitPara(true);
}

}  // namespace gb::game

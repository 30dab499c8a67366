// The controls a story scene takes from the player: the story-advance button, the joystick
// (and with it the day clock), the two button bars, the hand pointers and the camera.
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "game/field/game_ui_controller.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"

namespace gb::game {

void StoryManager::Set_StorySeqBtn(bool flag) {
    SetStorySeqBtnObject(flag);
    m_BlockStorySeqBtnFlag = flag;
}

void StoryManager::SetStorySeqBtnObject(bool shown) {
    if (m_StorySeqBtn) m_StorySeqBtn->object().set_active(shown);
}

// Unless the script holds the clock for a whole scene, the day clock stands still while the stick is away.
void StoryManager::Change_Joystick(bool flag) {
    if (m_FloatingJoystick) {
        m_FloatingJoystick->object().set_active(flag);
        if (!flag) m_FloatingJoystick->reset();
    }
    if (TimeStopFlag_Change_Joystick) return;
    if (m_GameUiController && m_GameUiController->m_DayNightManager)
        m_GameUiController->m_DayNightManager->call_method("PUB_Set_Flag_StopTime", !flag);
}

// "SearchBtn" keeps its state; the ship button stays dimmed either way.
void StoryManager::PUB_ChangeTabBlock_MoveMode(bool can) {
    if (!m_GameUiController) return;
    GameUiController& ui = *m_GameUiController;
    const float alpha = can ? 1.0f : DIM_ALPHA;
    for (const FieldBarButton* b : {&ui.m_MenuBtn, &ui.m_MapBtn, &ui.m_ShipBtn, &ui.m_RadyBtn})
        b->SetInteractable(can);
    for (const FieldBarButton* b : {&ui.m_MenuBtn, &ui.m_MapBtn, &ui.m_SearchBtn})
        b->FadeTo(alpha, BAR_FADE_TIME);
    ui.m_RadyBtn.FadeNameTo(alpha, BAR_FADE_TIME);
    ui.m_ShipBtn.FadeTo(DIM_ALPHA, BAR_FADE_TIME);
}

void StoryManager::ChangeTabBlock_FishMode(bool can) {
    if (!m_GameUiController) return;
    GameUiController& ui = *m_GameUiController;
    for (const FieldBarButton* b : {&ui.m_LodBtn, &ui.m_EsaBtn, &ui.m_FixBtn, &ui.m_ExitBtn, &ui.m_FishingBtn}) {
        b->SetInteractable(can);
        b->FadeTo(can ? 1.0f : DIM_ALPHA, BAR_FADE_TIME);
    }
}

void StoryManager::PUB_Camshake_ChangeAmplitudeGainON(float gain, float time) {
    if (m_VirtualCamera) m_VirtualCamera->set_noise_amplitude(gain);
    Invoke("Camshake_ChangeAmplitudeGainOff", time);
}

void StoryManager::Camshake_ChangeAmplitudeGainOff() {
    if (m_VirtualCamera) m_VirtualCamera->set_noise_amplitude(GAIN_OFF);
}

// Zooming out again restores the normal size and the bubble's own scale. The script's sizes
// count from the normal size 18; the field's lens keeps the same ratios to its own normal size.
void StoryManager::Set_ChangeUpCineCam(bool flag, float orthographicSize, bool flagUpTimeChange) {
    const float size = flag ? orthographicSize : DEF_OrthographicSize;
    if (m_VirtualCamera) m_VirtualCamera->set_lens_ortho_size(size / DEF_OrthographicSize * normal_lens_);
    if (m_MessageManager) m_MessageManager->PUB_ChangeMessageSize(flag, size, flagUpTimeChange);
}

void StoryManager::SetCameraFollow(gb::Object* target) {
    if (m_VirtualCamera) m_VirtualCamera->set_follow(target);
}

void StoryManager::SetCameraDamping(float damping) {
    if (m_VirtualCamera) m_VirtualCamera->set_damping({damping, damping});
}

void StoryManager::ShowHandGesture(bool shown) {
    if (!m_HandGesture) return;
    if (gb::RectTransform* rect = m_HandGesture->rect()) rect->anchored_position = hand_rest_;
    if (auto* group = m_HandGesture->get_component<gb::CanvasGroup>()) group->set_alpha(1.0f);
    m_HandGesture->set_active(shown);
}

void StoryManager::MoveHandGestureNew(const gb::Object* target) {
    if (!m_HandGesture_new || !target || !m_HandGesture_new->rect() || !target->rect()) return;
    engine().tweens().kill_all_of(*m_HandGesture_new);
    m_HandGesture_new->rect()->anchored_position = hand_new_rest_;
    if (auto* group = m_HandGesture_new->get_component<gb::CanvasGroup>()) group->set_alpha(1.0f);
    m_HandGesture_new->set_active(true);
    // Owned by the pointer, so hiding the pointers stops its travel.
    gb::TweenSystem& tweens = engine().tweens();
    tweens.sequence(*m_HandGesture_new)
        .append(tweens.anchor_move(*m_HandGesture_new, target->rect()->anchored_position, HANDMOVETIME_NEW));
}

void StoryManager::HideHandGestures() {
    for (gb::Object* hand : {m_HandGesture, m_HandGesture_new}) {
        if (!hand) continue;
        engine().tweens().kill_all_of(*hand);
        hand->set_active(false);
    }
}

}  // namespace gb::game

/*
 * Runs the hole event: a saved number says whether the hole is open, and the person beside it, the
 * warp flag and the offer are made to match. PUB_DoSubEvKey saves a new number and passes it to
 * Do_EVSUB_HOLE, which applies the closed or open state. Opening during play adds a talk and a
 * timed walk, while a scene start only restores the result. A refusal for lack of money just talks
 * and changes no saved state.
 */
#include "game/story/story_sub_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/tween_system.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/text_keys.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"

namespace gb::game {
namespace {

using SubEv = Common::EN_STR_KEY_SUBEV;

}  // namespace

StorySubManager::StorySubManager() : Component("StorySubManager") {
    bind_method("NG_Do_EVSUB_HOLE", [this] { NG_Do_EVSUB_HOLE(); });
    bind_method("FALSE_EVSUB_HOLE", [this] { FALSE_EVSUB_HOLE(); });
    // Key and number share one int: 2 * LINK_PAIR + 1 unpacks to key 2, number 1. The number must
    // stay from 0 to below LINK_PAIR, or it spills into the key.
    bind_method_int("PUB_DoSubEvKey", [this](int packed) {
        PUB_DoSubEvKey(static_cast<SubEv>(packed / GameUiController::LINK_PAIR),
                       packed % GameUiController::LINK_PAIR);
    });
}

void StorySubManager::Start() {
    PUB_DoSubEvKey(SubEv::KEY_EVSUB_ALL, 0);
}

void StorySubManager::PUB_DoSubEvKey(SubEv subkind, int32_t SetNum) {
    if (subkind != SubEv::KEY_EVSUB_ALL) {
        Common::Set_SlotInt(NameOf(subkind), SetNum);
        // Other keys are only saved; nothing in the scene reacts to them here.
        if (subkind != SubEv::KEY_EVSUB_HOLE) return;
    }
    // KEY_EVSUB_ALL arrives here without writing, so the saved number decides. A slot never set
    // reads 0, the closed hole.
    Do_EVSUB_HOLE(subkind, Common::Get_SlotInt(NameOf(SubEv::KEY_EVSUB_HOLE), 0));
}

void StorySubManager::Do_EVSUB_HOLE(SubEv subkind, int32_t value) {
    if (value == 0) {
        if (m_Hole) m_Hole->call_required("PUB_Set_FlagWarpNG", 1);
        StandAt(m_Pepole_HoleEventOff);
        SetOffer(true);
        return;
    }
    // On a scene start he is put straight at his open place; only a fresh opening plays the walk.
    if (subkind == SubEv::KEY_EVSUB_ALL) {
        StandAt(m_Pepole_HoleEventOn);
    } else {
        OpenWithWalk();
    }
    if (m_Hole) m_Hole->call_required("PUB_Set_FlagWarpNG", 0);
    SetOffer(false);
}

// He says the hole is open, waits a second, walks aside in one, and a second later is done.
void StorySubManager::OpenWithWalk() {
    ChangeFace(true);
    if (m_MessageManager && m_Pepole_Hole)
        m_MessageManager->PUB_MessageOn(m_Pepole_Hole, KeyName(EN_STR_KEY_MES::SPECIALPP_HOLEON), false, false, "");
    // The story counter moves only while the finished chapter is below FIN_HOLE_CHAPTER, so a
    // later opening leaves the story's step alone.
    if (m_StoryManager && m_StoryManager->PUB_Get_KEY_FIN_EVCPNUM() < FIN_HOLE_CHAPTER)
        m_StoryManager->PUB_StorySeq_SetCntSequence(HOLE_PAYMENT_DONE_STEP);
    if (!m_Pepole_Hole || !m_Pepole_HoleEventOn) return;
    gb::TweenSystem& tweens = engine().tweens();
    // Each stage starts from the completion of the one before it, which keeps the order. The stick
    // comes back before the walk, so the player can already move while he steps aside.
    tweens.wait(*this, IDOUTIME_LOW).on_complete([this] {
        if (m_StoryManager) m_StoryManager->Change_Joystick(true);
        if (m_Pepole_Hole_Animator) m_Pepole_Hole_Animator->set_bool("Move", true);
        // The tween system is fetched again because the callback captures only this, not the local
        // reference.
        engine()
            .tweens()
            .move(*m_Pepole_Hole, m_Pepole_HoleEventOn->position(), IDOUTIME_LOW)
            .ease(gb::Ease::Linear)
            .on_complete([this] {
                if (m_Pepole_Hole_Animator) m_Pepole_Hole_Animator->set_bool("Move", false);
                engine().tweens().wait(*this, IDOUTIME_LOW).on_complete([this] { EndTalk(); });
            });
    });
}

void StorySubManager::NG_Do_EVSUB_HOLE() {
    ChangeFace(true);
    if (m_MessageManager && m_Pepole_Hole)
        m_MessageManager->PUB_MessageOn(m_Pepole_Hole, KeyName(EN_STR_KEY_MES_SPECIAL::SPECIALPP_NGMONEY), false,
                                        false, "");
    if (m_StoryManager) m_StoryManager->Change_Joystick(true);
    // The method is named by string, so this must match the name bound in the constructor.
    Invoke("FALSE_EVSUB_HOLE", IDOUTIME_LOW);
}

void StorySubManager::FALSE_EVSUB_HOLE() {
    EndTalk();
}

// Shared end of the opening and the refusal: both turned the talking face on and may have opened
// the bubble.
void StorySubManager::EndTalk() {
    ChangeFace(false);
    if (m_MessageManager) m_MessageManager->PUB_MessageOff();
}

void StorySubManager::StandAt(const gb::Object* anchor) {
    if (m_Pepole_Hole && anchor) m_Pepole_Hole->set_position(anchor->position());
}

void StorySubManager::SetOffer(bool offered) {
    if (m_Pepole_HoleController) m_Pepole_HoleController->call_required("PUB_SetFlag_SelectMes", offered);
}

void StorySubManager::ChangeFace(bool talking) {
    if (m_Pepole_HoleController)
        m_Pepole_HoleController->call_required("PUB_ChangeFace", GameUiController::LinkPair(talking, 0));
}

}  // namespace gb::game

/*
 * Counts the golden frogs handed over against a table of milestones and gives a dress when the
 * total reaches one. The running total lives in the save slot and is read at Start; the index of
 * the next milestone is derived from it again before each hand-over or question. The explanation
 * is a separate loop: ShowPage blocks the button, a delayed call arms the gate, the typed text
 * opens it, and the next press turns the page or closes the message.
 */
#include "game/battle/flog_collector_controller.h"

#include "engine/core/object.h"
#include "engine/save/save_store.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/item_para.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/text_key_list.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/new_item_window.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"

namespace gb::game {

FlogCollectorController::FlogCollectorController() : Component("FlogCollectorController") {
    bind_method("PUB_Give", [this] { PUB_Give(); });
    bind_method("PUB_NextInfo", [this] { PUB_NextInfo(); });
    bind_method("PUB_Info", [this] { PUB_Info(); });
    bind_method("BTN_StorySeq", [this] { BTN_StorySeq(); });
    bind_method("PUB_FukiDashi_OnTextShowed", [this] { PUB_FukiDashi_OnTextShowed(); });
    bind_method("Invoke_WaitON_Flag_ActStory_Text", [this] { m_Flag_ActStory_Text = true; });
    bind_method_int("PUB_SELECTBUTTON", [this](int select) { PUB_SELECTBUTTON(static_cast<EN_SELECTBUTTON>(select)); });
}

void FlogCollectorController::Start() {
    m_KEY_IMPORTANT_GOLDFLOG_GIVE = Common::Get_SlotInt(Common::KEY_IMPORTANT_GOLDFLOG_GIVE, 0);
    Set_NextRewardIdx();
}

void FlogCollectorController::PUB_SELECTBUTTON(EN_SELECTBUTTON select) {
    if (select == EN_SELECTBUTTON::FLOG_GIVE) PUB_Give();
    if (select == EN_SELECTBUTTON::FLOG_NEXTINFO) PUB_NextInfo();
    if (select == EN_SELECTBUTTON::FLOG_INFO) PUB_Info();
}

// A total between two milestones points at the later one; any total off the table keeps the prize.
void FlogCollectorController::Set_NextRewardIdx() {
    const int32_t given = m_KEY_IMPORTANT_GOLDFLOG_GIVE;
    if (given == 0) m_NextRewardIdx = 0;
    if (given == RewardNum_GoldFlog[FIN_REWARDIDX]) m_NextRewardIdx = FIN_REWARDIDX;
    for (int32_t i = 0; i < FIN_REWARDIDX; ++i) {
        // With 5 frogs given, 4 <= 5 < 7 holds at i = 1, so the index becomes 2 and the goal 7. A
        // total of exactly 4 gives the same index, since that milestone has been reached.
        if (RewardNum_GoldFlog[i] <= given && given < RewardNum_GoldFlog[i + 1]) m_NextRewardIdx = i + 1;
    }
}

// Frogs past the milestone stay with the hero. After the last milestone the total is the
// milestone itself, so he takes none and gives the last dress again.
void FlogCollectorController::PUB_Give() {
    Set_NextRewardIdx();
    const int32_t held = m_MainItemListWindow ? m_MainItemListWindow->PUB_GetGoldenFlog() : 0;
    const int32_t goal = Milestone();
    const int32_t given = m_KEY_IMPORTANT_GOLDFLOG_GIVE;
    if (held <= 0) {
        Say(EN_STR_KEY_MES_SPECIAL::SPECIALPP_GOLDFLOG_NONE);
    } else if (given + held > goal) {
        // With 5 given and 4 held the goal is 7: he takes 2, the total becomes 7 and 2 stay with
        // the hero.
        TakeFrogs(goal - given);
        Award();
    } else {
        TakeFrogs(held);
        // TakeFrogs has already raised the member, so the number told is what remains: 5 given and
        // 1 held leaves 7 - 6 = 1. The local copy still holds the old total, which the test needs.
        if (given + held == goal) Award();
        else Say(EN_STR_KEY_MES_SPECIAL::SPECIALPP_GOLDFLOG_GIVEANDNEXTNUM, goal - m_KEY_IMPORTANT_GOLDFLOG_GIVE);
    }
    if (m_StoryManager) m_StoryManager->Change_Joystick(true);
}

void FlogCollectorController::PUB_NextInfo() {
    Set_NextRewardIdx();
    // Once all 24 are given the milestone equals the total and the number told is 0.
    Say(EN_STR_KEY_MES_SPECIAL::SPECIALPP_GOLDFLOG_NEXTNUM, Milestone() - m_KEY_IMPORTANT_GOLDFLOG_GIVE);
    if (m_StoryManager) m_StoryManager->Change_Joystick(true);
}

void FlogCollectorController::PUB_Info() {
    m_CntSequence = 0;
    if (m_StorySeqBtn) m_StorySeqBtn->set_active(true);
    ShowPage();
}

// Each page keeps the button blocked until its text has been typed in full.
void FlogCollectorController::ShowPage() {
    m_BlockStorySeqBtnFlag = true;
    m_Flag_ActStory_Text = false;
    // The page keys must stay consecutive in the enum, INFO_PAGES of them from the first, since
    // the page is picked by adding the counter.
    const auto page = static_cast<int32_t>(EN_STR_KEY_MES_SPECIAL::SPECIALPP_GOLDFLOG_INFO1) + m_CntSequence;
    Say(static_cast<EN_STR_KEY_MES_SPECIAL>(page));
    Invoke("Invoke_WaitON_Flag_ActStory_Text", WAIT_ON_TEXT);
}

void FlogCollectorController::PUB_FukiDashi_OnTextShowed() {
    if (!m_Flag_ActStory_Text) return;
    m_Flag_ActStory_Text = false;
    m_BlockStorySeqBtnFlag = false;
}

void FlogCollectorController::BTN_StorySeq() {
    if (m_BlockStorySeqBtnFlag) return;
    m_BlockStorySeqBtnFlag = true;
    // The first four presses show the second to fifth pages; the fifth brings the counter to 5 and
    // ends the explanation.
    if (++m_CntSequence < INFO_PAGES) {
        ShowPage();
        return;
    }
    if (m_StoryManager) m_StoryManager->Change_Joystick(true);
    if (m_StorySeqBtn) m_StorySeqBtn->set_active(false);
    if (m_MessageManager) m_MessageManager->PUB_MessageOff();
    m_CntSequence = 0;
}

// Frogs handed over are written at once: a player who quits now keeps his dress and his count.
void FlogCollectorController::TakeFrogs(int32_t n) {
    m_KEY_IMPORTANT_GOLDFLOG_GIVE += n;
    Common::Set_SlotInt(Common::KEY_IMPORTANT_GOLDFLOG_GIVE, m_KEY_IMPORTANT_GOLDFLOG_GIVE);
    if (m_MainItemListWindow) m_MainItemListWindow->PUB_GoldenFlogUse(n);
    if (gb::SaveStore* store = Common::Store()) store->flush();
}

void FlogCollectorController::Award() {
    // The index was set before the frogs were taken and has not been derived again since, so it
    // still names the milestone just reached.
    if (m_GameUiController) m_GameUiController->PUB_AddDress(m_NextRewardIdx);
    if (m_NewItemWind) m_NewItemWind->PUB_OpenItem(ItemPara::EN_ITEM::DRESS, m_NextRewardIdx);
    Say(EN_STR_KEY_MES_SPECIAL::SPECIALPP_GOLDFLOG_REWARD, m_KEY_IMPORTANT_GOLDFLOG_GIVE);
}

void FlogCollectorController::Say(EN_STR_KEY_MES_SPECIAL key, int32_t number) {
    if (!m_MessageManager) return;
    m_MessageManager->PUB_MessageOn(m_Speaker ? m_Speaker : &object(), KeyName(key), false, false,
                                    "「" + std::to_string(number) + "」");
}

void FlogCollectorController::Say(EN_STR_KEY_MES_SPECIAL key) {
    if (m_MessageManager) m_MessageManager->PUB_MessageOn(m_Speaker ? m_Speaker : &object(), KeyName(key), false, false, "");
}

}  // namespace gb::game

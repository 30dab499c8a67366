/*
 * Runs the story one scripted step at a time. A dispatch sets the chapter and part, finds the part
 * in a map and the step by the counter, runs the step's action and then arranges, by its handover,
 * what moves the story on: a timer, a tap, a press or another trigger. Many of these end in
 * PUB_StorySeq, which adds one to the counter and runs the next step. Chapter, part and counter
 * are the shared state, and a part must have been added before the story is sent to it.
 */
#include "game/story/story_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/save/save_store.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/localize.h"
#include "game/foundation/save_keys.h"
#include "game/story/message_manager.h"
#include "game/story/story_start_senser.h"

namespace gb::game {

// Invoke finds methods by the names bound here, so these must match its strings, such as
// "PUB_StorySeq". Flags travel as ints, nonzero meaning true.
StoryManager::StoryManager() : Component("StoryManager") {
    bind_method("BTN_StorySeq", [this] { BTN_StorySeq(); });
    bind_method("PUB_StorySeq", [this] { PUB_StorySeq(); });
    bind_method_int("PUB_StorySeq_SetCntSequence", [this](int n) { PUB_StorySeq_SetCntSequence(n); });
    bind_method("PUB_StorySeq_BACK", [this] { PUB_StorySeq_BACK(); });
    bind_method("PUB_StorySeq_BACK2", [this] { PUB_StorySeq_BACK2(); });
    bind_method("PUB_StorySeq_NextCp", [this] { PUB_StorySeq_NextCp(); });
    bind_method("PUB_NEXT_CntSequence", [this] { PUB_NEXT_CntSequence(); });
    bind_method("PUB_FukiDashi_OnTextShowed", [this] { PUB_FukiDashi_OnTextShowed(); });
    bind_method_int("PUB_BTNTAP_StoryProgress",
                    [this](int kind) { PUB_BTNTAP_StoryProgress(static_cast<EN_ACTSTORY_KIND>(kind)); });
    bind_method_int("Change_Joystick", [this](int flag) { Change_Joystick(flag != 0); });
    bind_method_int("Set_StorySeqBtn", [this](int flag) { Set_StorySeqBtn(flag != 0); });
    bind_method_int("PUB_ChangeTabBlock_MoveMode", [this](int can) { PUB_ChangeTabBlock_MoveMode(can != 0); });
    bind_method("Camshake_ChangeAmplitudeGainOff", [this] { Camshake_ChangeAmplitudeGainOff(); });
    bind_method("Invoke_WaitON_Flag_ActStory_Text", [this] { Invoke_WaitON_Flag_ActStory_Text(); });
    bind_method_int("PUB_GameOverNotification",
                    [this](int kind) { PUB_GameOverNotification(static_cast<EN_KIND_BATTLEOBJ>(kind)); });
    bind_method("PUB_GameOverWindowClose", [this] { PUB_GameOverWindowClose(); });
    bind_method("Invoke_gameover", [this] { Invoke_gameover(); });
    bind_method("Start_Mainscene", [this] { Start_Mainscene(); });
    bind_method("OpenReviewWindow", [this] { OpenReviewWindow(); });
}

StoryTimeline& StoryManager::Timeline() {
    // Made on the first call and then kept, so the moves a step starts and the wait in HandOver
    // use the same timeline.
    if (!timeline_) timeline_ = std::make_unique<StoryTimeline>(engine().tweens(), *this);
    return *timeline_;
}

void StoryManager::PUB_AddPart(StoryPart part) {
    // The key is read before the part is moved away. Adding the same chapter and part again
    // replaces the earlier script.
    const auto key = std::make_pair(part.chapter(), part.part());
    parts_.insert_or_assign(key, std::move(part));
}

// Dispatch: a chapter outside the story (NONESTORY, or past the last) and a part that is
// not its chapter's have no script, so the story waits.
void StoryManager::PUB_StoryMainEvent(EN_CP_NUM numcp, EN_CP_IDX idxcp) {
    m_Localnumcp = numcp;
    m_Localidxcp = idxcp;
    if (idxcp == EN_CP_IDX::CP3_1_1 && m_CntSequence == 0) ReviewOnArrival();
    RunStep();
}

const StoryPart* StoryManager::CurrentPart() const {
    const auto found = parts_.find({m_Localnumcp, m_Localidxcp});
    return found == parts_.end() ? nullptr : &found->second;
}

void StoryManager::RunStep() {
    const StoryPart* part = CurrentPart();
    const StoryStep* step = part ? part->at(m_CntSequence) : nullptr;
    if (!step) return;
    // If the action calls PUB_StorySeq and that finds a step, the count goes from, say, 5 to 6;
    // this call still holds 5 and stops below. Otherwise both would hand over and the story could
    // move on twice.
    const uint64_t dispatch = ++dispatch_count_;
    // Copied, since the step may replace the parts it runs in.
    const Handover next = step->next;
    step->does();
    // A step that moved the story on itself has handed over already.
    if (dispatch != dispatch_count_) return;
    HandOver(next);
}

void StoryManager::HandOver(const Handover& next) {
    using Kind = Handover::Kind;
    switch (next.kind) {
    case Kind::Tap: Set_FlagActStoryText(); return;
    case Kind::Timer: AdvanceAfter(next.seconds); return;
    case Kind::AtOnce: PUB_StorySeq(); return;
    case Kind::Press:
        // A press of another kind leaves both fields as they are, so the step goes on waiting.
        m_Flag_ActStory_Other = true;
        m_ActStory_Kind = next.press;
        return;
    case Kind::CatchGoal:
        if (m_GameUiController) m_GameUiController->PUB_Set_CntGetFish_StoryProcess(next.count, next.target, next.boss);
        return;
    case Kind::Sensor:
        // Unlike Jump, this sets the counter without running the step. A later dispatch of the
        // part resumes there, since PUB_StoryMainEvent does not reset the counter.
        m_CntSequence = next.step;
        if (next.senser) next.senser->PUB_FlagAct(next.chapter, next.part);
        return;
    case Kind::TweenEnd:
        if (!Timeline().AfterLast(next.seconds, [this] { PUB_StorySeq(); })) {
            gb::log::error("story step " + std::to_string(m_CntSequence) + " of " +
                           std::string(NameOf(m_Localidxcp)) + " waits for a move it never started");
        }
        return;
    case Kind::Jump: PUB_StorySeq_SetCntSequence(next.step); return;
    case Kind::NextPart: StartPart(m_Localnumcp, next.part); return;
    case Kind::NextChapter: StartPart(next.chapter, next.part); return;
    case Kind::Answer:
    // Nothing is arranged for these: what the step itself opened or started has to move the story
    // on.
    case Kind::Window:
    case Kind::Sequence: return;
    case Kind::Idle: InitStory(); return;
    }
}

void StoryManager::StartPart(EN_CP_NUM chapter, EN_CP_IDX part) {
    // Reset before the dispatch, which runs whatever step the counter names; a leftover 7 would
    // start the new part at step 7.
    m_CntSequence = 0;
    PUB_StoryMainEvent(chapter, part);
}

// Timers are delayed calls of PUB_StorySeq: the story moving on by another trigger leaves them be.
void StoryManager::AdvanceAfter(float seconds) {
    Invoke("PUB_StorySeq", seconds);
}

void StoryManager::BTN_StorySeq() {
    if (m_BlockStorySeqBtnFlag) return;
    // Blocked before the step runs, because the step may lift the block itself through
    // Set_StorySeqBtn(false), and a later write would undo that.
    m_BlockStorySeqBtnFlag = true;
    PUB_StorySeq();
}

void StoryManager::PUB_StorySeq() {
    ++m_CntSequence;
    RunStep();
}

void StoryManager::PUB_StorySeq_SetCntSequence(int32_t n) {
    m_CntSequence = n;
    RunStep();
}

void StoryManager::PUB_StorySeq_BACK() {
    // From step 5 this runs step 4 again, and BACK2 step 3. The action is repeated; nothing it did
    // before is undone.
    PUB_StorySeq_SetCntSequence(m_CntSequence - 1);
}

void StoryManager::PUB_StorySeq_BACK2() {
    PUB_StorySeq_SetCntSequence(m_CntSequence - 2);
}

void StoryManager::PUB_StorySeq_NextCp() {
    // Relies on EN_CP_IDX numbering parts in story order. The chapter stays the same, so crossing
    // into another one takes the NextChapter handover.
    StartPart(m_Localnumcp, static_cast<EN_CP_IDX>(static_cast<int32_t>(m_Localidxcp) + 1));
}

// The gate: taps are blocked as the line opens, and the line's own end lifts the block.
void StoryManager::Set_FlagActStoryText() {
    m_BlockStorySeqBtnFlag = true;
    Invoke("Invoke_WaitON_Flag_ActStory_Text", WAIT_ON_TEXT);
}

void StoryManager::Invoke_WaitON_Flag_ActStory_Text() {
    m_Flag_ActStory_Text = true;
    // A line typed out within the 0.1 s wait reported its end while the flag was still false, and
    // that report was ignored. Without this check the block would stay.
    if (m_MessageManager && m_MessageManager->PUB_IsTyped()) PUB_FukiDashi_OnTextShowed();
}

void StoryManager::PUB_FukiDashi_OnTextShowed() {
    if (!m_Flag_ActStory_Text) return;
    m_Flag_ActStory_Text = false;
    m_BlockStorySeqBtnFlag = false;
}

void StoryManager::PUB_BTNTAP_StoryProgress(EN_ACTSTORY_KIND kind) {
    if (!m_Flag_ActStory_Other || kind != m_ActStory_Kind) return;  // not the press this step waits for
    // Cleared before moving on, since the next step may wait for a press too and set both fields
    // anew; clearing them afterwards would wipe out its wait.
    m_Flag_ActStory_Other = false;
    m_ActStory_Kind = EN_ACTSTORY_KIND::NONEUSE;
    HideHandGestures();
    PUB_StorySeq();
}

void StoryManager::ShowLine(const gb::Object& at, EN_STR_KEY_STORYMES key, bool miller, bool changePos) {
    if (m_MessageManager) m_MessageManager->PUB_MessageOn(&at, KeyName(key), miller, changePos, "");
}

void StoryManager::ShowAnswers(const StoryAnswer& left, const StoryAnswer& right) {
    Set_StorySeqBtn(false);
    if (!m_GameUiController) return;
    m_GameUiController->PUB_Set_SelectBtn(true, left.kind, left.caption);
    m_GameUiController->PUB_Set_SelectBtn(false, right.kind, right.caption);
    m_GameUiController->PUB_SetActive_SelectMessage(true, 0, false);
}

void StoryManager::ShowYesNo(EN_SELECTBUTTON yes, EN_SELECTBUTTON no) {
    ShowAnswers(StoryAnswer::Of(yes, EN_SELECTBUTTON_TEXT::SELECTBUTTON_YES),
                StoryAnswer::Of(no, EN_SELECTBUTTON_TEXT::SELECTBUTTON_NO));
}

StoryAnswer StoryAnswer::Of(EN_SELECTBUTTON kind, EN_SELECTBUTTON_TEXT caption) {
    return {kind, Localize::Get(NameOf(caption))};
}

StoryAnswer StoryAnswer::Of(EN_SELECTBUTTON kind, EN_SELECTBUTTON_STORYTEXT caption) {
    return {kind, Localize::Get(caption)};
}

void StoryManager::InitStory() {
    // A timer still pending from AdvanceAfter can raise this counter later, but it runs nothing as
    // long as no part is stored under NONE.
    m_CntSequence = 0;
    m_Localnumcp = EN_CP_NUM::NONE;
    m_Localidxcp = EN_CP_IDX::NONE;
}

void StoryManager::PUB_Set_KEY_FIN_EVCPNUM(int32_t value, bool FlagSave) {
    m_KEY_FIN_EVCPNUM = value;
    Common::Set_SlotInt(Common::KEY_FINEVCPNUM, value);
    // Without FlagSave the value is set but not flushed here. A failed flush is only logged, and
    // the new value stays in force.
    if (!FlagSave) return;
    if (gb::SaveStore* store = Common::Store(); store && !store->flush())
        gb::log::error("the save store could not be written after chapter " + std::to_string(value));
}

}  // namespace gb::game

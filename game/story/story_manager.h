#pragma once
// The story engine of the game scene: the player's place in the chapters, the step runner
// of the chapter parts, the resume on entering the scene, and the controls a story scene
// takes away from the player (the story-advance button, the joystick and with it the day
// clock, both button bars, the two hand pointers, the virtual camera). It never polls:
// every step runs on a call from what the previous step arranged (a tap, a timer, a tween's
// end, a press, an answer, a catch goal, a sensor, a window).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/text_keys.h"
#include "game/story/story_enums.h"
#include "game/story/story_part.h"
#include "game/story/story_timeline.h"

namespace gb {
class Button;
class Joystick;
class Object;
class VirtualCamera;
}  // namespace gb

namespace gb::game {

class GameUiController;
class LoadManager;
class MainPlayerController;
class MessageManager;
class StageNameView;

// One answer button under a story line: what it does and its caption.
struct StoryAnswer {
    // An answer captioned with the answer table's text.
    static StoryAnswer Of(EN_SELECTBUTTON kind, EN_SELECTBUTTON_TEXT caption);
    // An answer captioned with one of the story's own answer texts.
    static StoryAnswer Of(EN_SELECTBUTTON kind, EN_SELECTBUTTON_STORYTEXT caption);

    EN_SELECTBUTTON kind;
    std::string caption;
};

class StoryManager : public gb::Component {
public:
    static constexpr float IDOUTIME_LOW = 1.0f;
    static constexpr float IDOUTIME = 1.5f;
    static constexpr float IDOUTIME_LONG = 3.0f;
    static constexpr float WAITITIME_LOW = 0.5f;
    static constexpr float GAIN_ONPARA = 2.0f;
    static constexpr float GAIN_OFF = 0.0f;
    static constexpr float UP_L_OrthographicSize = 3.0f;
    static constexpr float UP_OrthographicSize = 8.0f;
    static constexpr float UP_S_OrthographicSize = 13.0f;
    static constexpr float DEF_OrthographicSize = 18.0f;
    static constexpr float OUT_SS_OrthographicSize = 20.0f;
    static constexpr float OUT_M_OrthographicSize = 40.0f;
    static constexpr float OUT_L_OrthographicSize = 70.0f;
    static constexpr float NONE_DAMPING = 0.0f;
    static constexpr float DEF_DAMPING = 0.5f;
    static constexpr float SLOW_S_DAMPING = 3.0f;
    static constexpr float SLOW_L_DAMPING = 8.0f;
    static constexpr int32_t WHITEHUKIDASHI_NONE = 0;
    static constexpr int32_t WHITEHUKIDASHI_FALSE = 1;
    static constexpr int32_t WHITEHUKIDASHI_TRUE = 2;
    static constexpr int32_t CHANGE_MORNING = 7;
    static constexpr int32_t CHANGE_NIGHT = 19;
    static constexpr int32_t LAYER_SHIP = 8;
    static constexpr int32_t LAYER_DEFAULT = 0;
    static constexpr float HANDMOVETIME_NEW = 1.0f;
    static constexpr gb::Vec3 LeftLook{2.0f, 2.0f, 1.0f};
    static constexpr gb::Vec3 RightLook{-2.0f, 2.0f, 1.0f};
    // The tap gate opens this long after a line starts, so the end of the previous line cannot open it.
    static constexpr float WAIT_ON_TEXT = 0.1f;
    static constexpr float START_DELAY = 0.1f;
    static constexpr float RESTART_DELAY = 0.5f;
    static constexpr float GAMEOVER_FROG_BACK = 3.0f;
    static constexpr float REVIEW_DELAY = 2.0f;
    static constexpr float BAR_FADE_TIME = 0.1f;
    static constexpr float DIM_ALPHA = 0.5f;
    // "KeyReviewSeq": the prompt is due, and it has been asked.
    static constexpr int32_t REVIEWSEQ_DUE = 1;
    static constexpr int32_t REVIEWSEQ_DONE = 100;
    static constexpr int32_t CHAPTER_COUNT = 16;  // CP1 to CP6_1

    StoryManager();

    void Start() override;

    // Chapter parts; the chapter files add theirs while the scene is built.
    void PUB_AddPart(StoryPart part);

    // Dispatch and the step counter.
    void PUB_StoryMainEvent(EN_CP_NUM numcp, EN_CP_IDX idxcp);
    void BTN_StorySeq();
    void PUB_StorySeq();
    void PUB_StorySeq_SetCntSequence(int32_t n);
    void PUB_StorySeq_BACK();
    void PUB_StorySeq_BACK2();
    void PUB_StorySeq_NextCp();
    void PUB_NEXT_CntSequence() { ++m_CntSequence; }
    void PUB_Clear_CntSequence() { m_CntSequence = 0; }
    void PUB_FukiDashi_OnTextShowed();
    void PUB_BTNTAP_StoryProgress(EN_ACTSTORY_KIND kind);

    // Controls.
    void PUB_ChangeTabBlock_MoveMode(bool can);
    void ChangeTabBlock_FishMode(bool can);
    void Change_Joystick(bool flag);
    void Set_StorySeqBtn(bool flag);
    // Shows or hides the story-advance button's object without touching its tap block.
    void SetStorySeqBtnObject(bool shown);
    void PUB_Camshake_ChangeAmplitudeGainON(float gain, float time);
    void Camshake_ChangeAmplitudeGainOff();
    void Set_ChangeUpCineCam(bool flag, float orthographicSize, bool flagUpTimeChange);
    void SetCameraFollow(gb::Object* target);
    void SetCameraDamping(float damping);
    // The first pointer at its rest position, the second travelling from its rest to `target`.
    void ShowHandGesture(bool shown);
    void MoveHandGestureNew(const gb::Object* target);
    void HideHandGestures();

    // Step operations of the chapter scripts.
    void Set_FlagActStoryText();
    void ShowLine(const gb::Object& at, EN_STR_KEY_STORYMES key, bool miller = false, bool changePos = false);
    // The two answers under the line; the story-advance button goes while they are asked.
    void ShowAnswers(const StoryAnswer& left, const StoryAnswer& right);
    // A yes on the left and a no on the right, each calling the story as its kind says.
    void ShowYesNo(EN_SELECTBUTTON yes, EN_SELECTBUTTON no);
    void InitStory();
    // The gate waits for the line's end; a step that shows no line of its own opens it at
    // once when the line on screen was typed before it.
    void Invoke_WaitON_Flag_ActStory_Text();

    // Progress.
    void PUB_Set_KEY_FIN_EVCPNUM(int32_t value, bool FlagSave);
    int32_t PUB_Get_KEY_FIN_EVCPNUM() const { return m_KEY_FIN_EVCPNUM; }
    bool PUB_Check_FlagCaptenShip() const { return m_FlagCaptenShip; }
    bool PUB_CheckGameover() const { return m_Gameover; }
    // Whether the chapter and part the story stands in have a script in this build.
    bool PUB_HasScript() const { return CurrentPart() != nullptr; }

    // The lost frog battle and the restart.
    void PUB_GameOverNotification(EN_KIND_BATTLEOBJ kind);
    void PUB_GameOverWindowClose();
    void Invoke_gameover();

    // Resume on entering the scene.
    void Start_Mainscene();
    void Start_CheckTutorial();
    // Where fin resumes: the island (NONE_SET keeps the saved one) and the part, by its table.
    struct Resume {
        EN_ISLANDNUM island;
        EN_CP_IDX part;
    };
    static Resume ResumeOf(int32_t fin);

    // The review prompt: asked once, after the second voyage.
    void OpenReviewWindow();
    // At the end of the second voyage's chapter: recorded as asked, opened 2 seconds later.
    void AskReviewLater();
    // On arriving for chapter 3: a player who left between paying and arriving is asked now.
    void ReviewOnArrival();

    // State.
    int32_t m_KEY_FIN_EVCPNUM = -1;
    EN_CP_NUM m_Localnumcp = EN_CP_NUM::NONE;
    EN_CP_IDX m_Localidxcp = EN_CP_IDX::NONE;
    int32_t m_CntSequence = 0;
    bool m_BlockStorySeqBtnFlag = true;
    bool m_Flag_ActStory_Text = false;
    bool m_Flag_ActStory_Other = false;
    EN_ACTSTORY_KIND m_ActStory_Kind = EN_ACTSTORY_KIND::NONEUSE;
    bool m_Gameover = false;
    bool m_FlagCaptenShip = false;
    bool TimeStopFlag_Change_Joystick = false;

    // Scene links.
    GameUiController* m_GameUiController = nullptr;  // bars, answers, gold, island, labels, catch goals
    MainPlayerController* m_Player = nullptr;
    MessageManager* m_MessageManager = nullptr;
    gb::Button* m_StorySeqBtn = nullptr;
    gb::Joystick* m_FloatingJoystick = nullptr;
    gb::VirtualCamera* m_VirtualCamera = nullptr;
    LoadManager* m_LoadManager = nullptr;
    gb::Object* m_HandGesture = nullptr;
    gb::Object* m_HandGesture_new = nullptr;
    gb::Object* HANDSearchBtnpos = nullptr;
    gb::Object* HANDfishpos = nullptr;
    // One start position per island (EN_ISLANDNUM); an island without a map yet has none.
    std::array<gb::Object*, static_cast<size_t>(EN_ISLANDNUM::AREA_G_DOUKUTU_FIRST) + 1> m_StartPos{};
    // Later parts of the scene, reached through their named methods.
    StageNameView* m_IslandBanner = nullptr;
    gb::Component* m_MainReviewWindow = nullptr;  // PUB_Open
    gb::Component* m_BattleFlog = nullptr;        // PUB_FinBattle
    gb::Object* m_BattleFlogObject = nullptr;
    gb::Object* m_BattleFlog_Shadow = nullptr;
    gb::Object* pos_CP5_2_VSFlog_BattleFlagController = nullptr;
    // Scene hooks of the chapter files: the market of the later chapters and the captain's
    // post once the submarine is built (fin 6 or more, fin 10 or more).
    std::function<void(int32_t fin)> m_OverCp;

private:
    void RunStep();
    void HandOver(const Handover& next);
    void AdvanceAfter(float seconds);
    void StartPart(EN_CP_NUM chapter, EN_CP_IDX part);
    void PlaceHero(EN_ISLANDNUM island);
    void CamBlockChange(bool shown);
    void StoryMainEvent_OverCp(int32_t fin);
    const StoryPart* CurrentPart() const;

    std::map<std::pair<EN_CP_NUM, EN_CP_IDX>, StoryPart> parts_;
    std::unique_ptr<StoryTimeline> timeline_;
    // Counts dispatches, so a step that re-entered dispatch hands over nothing after it.
    uint64_t dispatch_count_ = 0;
    float normal_lens_ = DEF_OrthographicSize;  // the field's own lens size, taken at start
    gb::Vec2 hand_rest_{};
    gb::Vec2 hand_new_rest_{};

public:
    // The moves a step that hands over at a move's end (Handover::TweenEnd) waits on; the
    // chapters' own timed chains are sequences owned by the story's object.
    StoryTimeline& Timeline();
};

}  // namespace gb::game

#pragma once
// The hub of the game scene: the field's heads-up display (the move-mode and fish-mode
// bars, the gold tab, the check and ride buttons, the information ticker), the gold held,
// the equipped rod, knife, dress and bait, the ship and its ride points, the island last
// entered, pause and the periodic flush of the save store. Every other component of the
// scene holds a link to it and calls its PUB_ operations.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/field/catch_view.h"
#include "game/field/field_bar_button.h"
#include "game/field/field_button_bar.h"
#include "game/field/fish_gage_host.h"
#include "game/field/get_fish_mat.h"
#include "game/field/leaving_shadows.h"
#include "game/field/tap_effect.h"
#include "game/foundation/common.h"
#include "game/foundation/sound_ids.h"

namespace gb {
class Animator;
class Camera;
class Image;
class Joystick;
class Object;
class SpriteRenderer;
class Text;
}  // namespace gb

namespace gb::game {

class AudioManager;
class AniMoveX;
class FishGageController;
class FishMakerController;
class FishMakerManager;
class LoadManager;
class MainConfigWindow;
class MainDressWindow;
class MainFishListWindow;
class MainFoodListWindow;
class MainItemListWindow;
class MainLodListWindow;
class MainNifeListWindow;
class MainPlayerController;

class GameUiController : public gb::Component, public FishGageHost {
public:
    // Ship indices: 0 none, 1 to 5 the ships built one after the other.
    static constexpr int32_t SHIP_NUM = 6;
    static constexpr float FADE_TIME = 0.1f;
    static constexpr float DIM_ALPHA = 0.5f;
    static constexpr float GOLD_COUNT_TIME = 1.0f;
    // The ride caption while no ship is owned.
    static constexpr std::string_view SHIP_UNKNOWN = "？？？";

    GameUiController();

    void OnEnable() override;
    void Start() override;
    // A touch anywhere leaves its tap effect.
    void FixedUpdate() override;

    // Gold.
    int32_t PUB_GetGold() const { return m_Gold; }
    void PUB_UPDGold(int32_t updGold);

    // Equipment, chosen in the lists. An id outside its kind's range (other than -1 where
    // "none" exists) is refused.
    void PUB_SetRod(int32_t id);
    void PUB_SetNife(int32_t id);
    void PUB_SetDress(int32_t id);
    void PUB_SetFood(int32_t id);
    int32_t PUB_Get_Rod() const override { return m_SetRod; }
    int32_t PUB_Get_Nife() const { return m_SetNife; }
    int32_t PUB_Get_Dress() const override { return m_SetDress; }
    int32_t PUB_Get_Food() const { return m_SetFood; }
    // One unit of the set bait goes to the current bite; its id, or -1 without bait.
    int32_t PUB_Use_Food() override;
    // Obtaining equipment, through the lists that own the records.
    void PUB_AddRod(int32_t id);
    void PUB_AddNife(int32_t id);
    void PUB_AddDress(int32_t id);
    void PUB_AddFood(int32_t id, int32_t num);
    bool PUB_CheckHitRod(int32_t KindFish) const;

    // Mode switching between the two bars.
    void BTN_MV_FishMode();
    void BTN_FS_MoveMode();
    void PUB_ControlRadyBtn(bool mode);
    // The hero's mode: walking, sailing or fishing; without a hero, what the controller last put it in.
    EN_PRM_MODE PUB_GetPlayerMode() const;

    // Ship riding.
    void PUB_ShipRideActive(bool mode, gb::Vec3 pos, EN_ISLANDNUM eN_ISLANDNUM);
    void BTN_MV_ShioRide(bool NoChangePos);
    void PUB_DO_BTN_MV_ShioRide(bool RideType);
    void PUB_ShipUpdate(int32_t idx);
    int32_t PUB_GetShipKey() const { return m_ShipGetKey; }

    // Islands and areas.
    void PUB_UPDMoveMap(EN_ISLANDNUM move, bool FlagNameShow);
    EN_ISLANDNUM PUB_GetKEY_STORY_OLDMAP();
    int32_t PUB_GetNowAreaIdx() const { return m_NowAreaIdx; }
    // Shows or hides the overlay that keeps touches off the camera during scripted scenes.
    void PUB_CamBlockChange(bool mode);
    void PUB_SetNowAreaIdx(int32_t num) { m_NowAreaIdx = num; }

    // The scrolling information label.
    void PUB_UPDInfomationLabelText(EN_STR_KEY_INFO InfotextEN);

    // Sound, forwarded to the scene's audio manager.
    void PUB_PlaySE(EN_SE se, float vol);
    void PUB_PlayBGM(EN_BGM bgm);
    void PUB_StopBGM();
    void PUB_FootStepPlay(bool mode);
    void PUB_RodMovePlay(bool mode);

    float PUB_GetLoadTime(Common::EN_KIND_LOADTIME kind) const;

    // The check button and the select (answer) buttons under a message.
    static constexpr int32_t MAX_MULTISELECTBUTTON = 4;
    static constexpr int32_t SHIPMOVE_GOLD = 30;     // the captain's fare
    static constexpr int32_t EVSUB_HOLE_GOLD = 250;  // the villager's price for opening the hole
    // Named methods carry one int; a call of two values packs them as first * LINK_PAIR + second.
    static constexpr int LINK_PAIR = 1000;
    static constexpr int LinkPair(int first, int second) { return first * LINK_PAIR + second; }

    // A townsperson (or a chest, or none for the bed) in range registers what the check button does.
    void PUB_TalkOn(gb::Component* pep, EN_CHECK mode);
    void PUB_CheckOn(gb::Component* chest, EN_CHECK mode);
    void PUB_TalkOff();
    void PUB_CheckOff();
    void BTN_Check();
    // Blocktype 0 takes the joystick (and the clock) away and blocks every press but the answers;
    // 1 only makes the menu tabs unusable. FlagHigh has no effect.
    void PUB_SetActive_SelectMessage(bool flagActive, int32_t Blocktype, bool FlagHigh);
    // Shows or hides the on-screen joystick; the day's clock stops while it is away.
    void PUB_ChangeJoystick(bool flag) { ChangeJoystick(flag); }
    void PUB_Set_SelectBtn(bool flagLeft, EN_SELECTBUTTON butonkind, const std::string& strText);
    void BTN_SelectBtn(bool flagLeft);
    // Up to MAX_MULTISELECTBUTTON stacked buttons, one per value; a missing caption shows empty.
    void PUB_Set_SelectBtn_Multi(std::span<const EN_SELECTBUTTON> buttonkind,
                                 std::span<const std::string> strText);
    void BTN_SelectBtn_Multi(int32_t buttonIdx);

    EN_CHECK m_CheckMode = EN_CHECK::NULL_;
    // The townsperson in talking range: PUB_Talk, PUB_Shop, PUB_INN, PUB_ShipShop, PUB_RodShop,
    // PUB_FoodShop, PUB_ItemBoxShop, PUB_Yusha, PUB_FlogCollector, PUB_Exit(LinkPair(nameActive,
    // FlagWhiteHukidashi)) and PUB_CpuNameActive(nameActive).
    gb::Component* m_PepCon = nullptr;
    // The chest in range: PUB_ChestOpen, PUB_LockChestOpen.
    gb::Component* m_ChestSen = nullptr;
    EN_SELECTBUTTON Left_SELECTBUTTON = EN_SELECTBUTTON::NONE_EVENT;
    EN_SELECTBUTTON Right_SELECTBUTTON = EN_SELECTBUTTON::NONE_EVENT;
    std::array<EN_SELECTBUTTON, MAX_MULTISELECTBUTTON> m_Multi_SELECTBUTTON{};
    gb::Object* m_SelectMessage = nullptr;
    gb::Object* m_SelectBlock = nullptr;  // keeps presses off everything but the answers
    FieldBarButton m_LeftSelectBtn, m_RightSelectBtn;
    std::array<FieldBarButton, MAX_MULTISELECTBUTTON> m_MultiSelectBtns;
    gb::Joystick* m_FloatingJoystick = nullptr;
    // Later components the answers reach by their named methods.
    // PUB_StorySeq, PUB_StorySeq_NextCp, PUB_StorySeq_BACK, PUB_StorySeq_BACK2, Change_Joystick(flag).
    gb::Component* m_StoryManager = nullptr;
    // The day clock: PUB_Set_Flag_StopTime(flag), used while no story engine is linked.
    gb::Component* m_DayNightManager = nullptr;
    gb::Component* m_MessageManager = nullptr;  // PUB_MessageOff
    gb::Component* m_MainShopWindow = nullptr;  // PUB_Open (buying), PUB_SELLWindowOpen
    // The workshops and the item box: PUB_OpenSelect (their keeper's talk, with m_PepCon as the
    // keeper) and PUB_Open.
    gb::Component* m_ShipMakeWindow = nullptr;
    gb::Component* m_RodMakeWindow = nullptr;
    gb::Component* m_FoodMakeWindow = nullptr;
    gb::Component* m_ItemBoxWindow = nullptr;
    // PUB_Open; PUB_OpenSelect for the bed, placing its choice at the hero it links itself.
    gb::Component* m_RestWindow = nullptr;
    gb::Component* m_FlogCollector = nullptr;  // PUB_SELECTBUTTON(select)
    // The side events: NG_Do_EVSUB_HOLE, PUB_DoSubEvKey(LinkPair(subkind, SetNum)).
    gb::Component* m_StorySubManager = nullptr;
    // The captain's voyages: PUB_CaptenTalk(FlagRes), PUB_CaptenShipMove(selectbutton).
    gb::Component* m_CaptenShipMoveManager = nullptr;

    // The hole's price paid and the hole opened, or the villager's refusal to a hero short of
    // it; both the villager's own offer and the story's payment step come here.
    bool PayEvSubHole();

private:
    void BindCheckSelectMethods();
    void ClearCheckTarget();
    void RunSelectAction(EN_SELECTBUTTON select);
    // The action of one answer; true when the townsperson's name label shows again afterwards.
    bool DoSelectButton(EN_SELECTBUTTON select);
    bool PayShipMove(EN_SELECTBUTTON island);
    void SetMenuTabsUsable(bool usable);
    // The story engine's joystick switch, which also stops the day clock while the stick is away.
    void ChangeJoystick(bool flag);

public:
    // Pause and the way back to the title.
    void PUB_PoseStart();
    void PUB_PoseEnd();
    void BTN_Title();

    // The delayed call that flushes the save store every SAVE_TIME_INTERVAL seconds.
    void OnSave();

    // State.
    int32_t m_Gold = 0;
    int32_t m_ShipGetKey = 0;
    int32_t m_SetRod = 0;
    int32_t m_SetNife = -1;
    int32_t m_SetDress = -1;
    int32_t m_SetFood = -1;
    int32_t m_NowFishFood = -1;
    bool m_DoWaite = false;
    bool m_RideOn = false;
    bool m_RideOff = false;
    gb::Vec3 m_RidePos;
    EN_ISLANDNUM m_EN_ISLANDNUM = EN_ISLANDNUM::FIRSTISLAND;
    EN_ISLANDNUM m_KEY_STORY_OLDMAP = EN_ISLANDNUM::NONE_SET;
    int32_t m_NowAreaIdx = 0;
    bool m_RodMovePlayMode = false;
    float m_LoadTime = 4.0f;
    float m_LoadTime_Fin = 4.0f;
    float m_LoadTime_AppWake = 4.0f;
    std::string m_SerchStr;
    // The float is out; the fishing flow sets it.
    bool m_FishWaite = false;
    EN_PRM_MODE m_PlayerMode = EN_PRM_MODE::MOVE;

    // Heads-up display.
    FieldButtonBar m_MoveModeBtns;
    FieldButtonBar m_FishModeBtns;
    FieldBarButton m_MenuBtn, m_MapBtn, m_ShipBtn, m_SearchBtn, m_RadyBtn;
    FieldBarButton m_LodBtn, m_EsaBtn, m_FixBtn, m_ExitBtn, m_FishingBtn;
    gb::Text* m_GoldText = nullptr;
    gb::Text* m_InfoText = nullptr;
    AniMoveX* m_InfoTicker = nullptr;
    // The equipment shown on both bars.
    gb::Image* m_MoveRodImg = nullptr;
    gb::Image* m_FishRodImg = nullptr;
    gb::Image* m_MoveFoodImg = nullptr;
    gb::Image* m_FishFoodImg = nullptr;
    gb::Text* m_MoveFoodNum = nullptr;
    gb::Text* m_FishFoodNum = nullptr;

    // Scene links.
    gb::Object* m_SafeArea = nullptr;  // holds the tap effects
    TapEffects m_TapEffects;
    gb::Object* m_CamBlock = nullptr;
    AudioManager* m_AudioMng = nullptr;
    LoadManager* m_LoadManager = nullptr;
    MainPlayerController* m_Player = nullptr;
    MainFishListWindow* m_FishList = nullptr;
    MainItemListWindow* m_ItemList = nullptr;
    MainLodListWindow* m_LodList = nullptr;
    MainNifeListWindow* m_NifeList = nullptr;
    MainFoodListWindow* m_FoodList = nullptr;
    MainDressWindow* m_DressList = nullptr;
    MainConfigWindow* m_ConfigWindow = nullptr;
    // Components that join the scene later, reached through their named methods.
    gb::Component* m_ShortMessage = nullptr;   // the short notice: PUB_ShowMessage(id)
    gb::Component* m_StageNameView = nullptr;  // the island name banner: PUB_IslandShow, PUB_ClearAreaidx

    // Fishing (game_ui_fishing.cpp, game_ui_catch_result.cpp): one button casts, strikes and
    // reels in; a landed fish is shown, counted and cut into materials.
    static constexpr gb::Vec3 GET_FISH_IMG_SCALE{5.0f, 5.0f, 1.0f};
    static constexpr gb::Vec2 GET_FISH_TAG_SIZE{250.0f, 60.0f};
    // The shadow's animator states.
    static constexpr int32_t SHADOW_SWIM = 0;
    static constexpr int32_t SHADOW_HOOKED = 1;
    static constexpr int32_t SHADOW_CAUGHT = 2;
    // The battle frog is the boss of this stage; bosses after LAST_SHOWN_BOSS_STAGE are never
    // shown as a catch.
    static constexpr int32_t FROG_BATTLE_STAGE = 5;
    static constexpr int32_t LAST_SHOWN_BOSS_STAGE = 4;

    void BTN_FS_Fishing();
    void PUB_FishHit_OnBite(const ST_FIHS_PARA& Getpara, gb::Object& FishObj, bool FlagTutorial,
                            int32_t numcp = 0, int32_t idxcp = 0);
    void PUB_FS_FishingNG() override;
    void PUB_FishingMode(bool mode);
    void PUB_GetFishView();
    void PUB_GetFishResult();
    void PUB_Set_CntGetFish_StoryProcess(int32_t Maxgetcnt, int32_t TargetStage, bool bossflag);
    ST_FIHS_PARA PUB_Get_FishPara() const override { return m_FishPara; }
    EN_BOOST PUB_Get_BoostMode() const override { return m_BoostMode; }
    // The delayed call that takes the caught fish away from over the hero.
    void Func_GetFishDelete();
    // Whether a strike now would hit: a fish is on and the bar is inside the hit area.
    bool PUB_GageWouldHit() const;

    bool m_FishHit = false;
    bool m_GetFishOk = false;
    ST_FIHS_PARA m_FishPara;
    LeavingShadows m_LeavingShadows;
    gb::Object* m_FishObj = nullptr;
    gb::SpriteRenderer* m_FishSpriteRenderer = nullptr;
    gb::Animator* m_FishShadowAnimator = nullptr;
    bool m_FlagTutorial = false;
    int32_t m_FlagTutorial_numcp = 0;
    int32_t m_FlagTutorial_idxcp = 0;
    int32_t m_CntGetFish_StoryProcess = 0;
    int32_t m_MAXCntGetFish_StoryProcess = 0;
    int32_t m_TargetStageNum_StoryProcess = 0;
    bool m_FlagGetFish_targetBoss = false;
    EN_BOOST m_BoostMode = EN_BOOST::NULL_;
    bool m_ItemMode = false;

    // Boosts (game_ui_boost.cpp): one timed boost at a time, counted down in running game time.
    static constexpr float PRM_ADS_TIMER = 300.0f;
    // The countdown ends a boost at this much time left; a release sets it just below.
    static constexpr float ADS_TIMER_END = 0.5f;
    static constexpr float ADS_TIMER_RELEASE = 0.4f;
    static constexpr float BOOST_TAB_IN_X = -75.0f;
    static constexpr float BOOST_TAB_OUT_X = 200.0f;
    static constexpr float BOOST_TAB_TIME = 0.1f;
    // Starts boost `mode` when none runs; otherwise ends the running one at the next step.
    void PUB_BoostMode(int32_t mode);
    // The double-price sale for the sell window's current visit.
    void PUB_SellGoldx2();
    float m_AdsTimer = PRM_ADS_TIMER;
    bool m_AdsTimerExec = false;
    gb::Object* m_BoostTab = nullptr;
    gb::Text* m_BoostTimeText = nullptr;
    gb::Object* m_BoostEffect = nullptr;
    // The power-up window: PUB_ReleaseText, PUB_TimeOutText, PUB_CloseWindows.
    gb::Component* m_PowerUpWindow = nullptr;
    gb::Component* m_SellWindow = nullptr;  // PUB_AdsSellOk
    // Fish landed since the scene started, and the kind of the last one.
    int32_t m_CntLanded = 0;
    EN_KIND_FISH m_LastLanded = EN_KIND_FISH::NUM;

    // Scene links of the fishing.
    FishGageController* m_FishGage = nullptr;
    FishMakerController* m_FishMaker = nullptr;  // the aiming marker
    FishMakerManager* m_FishMakerManager = nullptr;
    gb::Camera* m_MainCamera = nullptr;
    std::vector<gb::Object*> m_UkiZones;  // the float's approach and hook zones
    CatchView m_Catch;
    gb::Text* m_NewFishName1 = nullptr;  // found at start under the new-fish window
    gb::Text* m_NewFishName2 = nullptr;
    gb::Animator* m_NewFishImg = nullptr;
    // The battle frog: PUB_MainControl_FISH_Hit, PUB_MainControl_FISH_Get, PUB_FishingNG.
    gb::Component* m_BattleFrog = nullptr;

private:
    void BindFishingMethods();
    void StartCatchView();
    void Cast();
    void Strike();
    void ReelIn();
    void ShowUkiZones(bool show);
    void PlaceGage();
    void SetShadowState(int32_t state);
    void FS_FishingOK();
    void Func_GetFish();
    void CountStoryCatch();
    void RetireShadow(bool lost);
    void FadeOutShadow(const LeavingFish& fish);
    void PopCatchImg();
    void ResetResult();
    void AnimateResult();
    void Func_GetMaterial(const FishMats& mats);
    void Func_NotGetMaterial();
    void SlideMatRow(const CatchMaterialRow& row, float at);
    bool DoubleGain() const;
    bool VibrationOn() const;

private:
    void BindMethods();
    void LoadShip();
    void LoadGold();
    void ShowStartBars();
    void SetCaptions();
    void InitMenuWindows();
    void RunBugFix1();
    void ShowGold(int32_t gold);
    void ShowFood();
    void ShowInfomationLabel(std::string_view key);
    void RideCaption();
    // Flips the bars: `from` folds, then `to` unfolds; clears m_DoWaite at the end.
    void SwitchBars(const FieldButtonBar& from, const FieldButtonBar& to);
    // Calls a later component's named method when the link is set.
    static void CallLink(gb::Component* link, std::string_view method, std::optional<int> argument = {});
    void Start_AdsTimer();
    void StepAdsTimer(float dt);
    void EndBoost();
    void ShowAdsTimer();
};

}  // namespace gb::game

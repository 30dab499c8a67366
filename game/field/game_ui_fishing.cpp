// The fishing loop of the field controller: the one fishing button (cast, strike, reel in),
// the bite, the landing and the loss, and the story's catch goal.
#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fade.h"
#include "engine/ui/rect_math.h"
#include "game/field/aim_marker.h"
#include "game/field/fish_gage_builder.h"
#include "game/field/fish_gage_controller.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/foundation/text_keys.h"
#include "game/menus/item_pictures.h"
#include "game/menus/main_config_window.h"

namespace gb::game {
namespace {

constexpr float SHADOW_TO_MARKER_TIME = 0.3f;
constexpr float SHADOW_FADE_TIME = 1.5f;
// The hidden time is drawn between these two. With the 1.5 second fade before it, an area is freed
// roughly 4.5 to 6.5 seconds after its fish was landed or lost.
constexpr float SHADOW_HIDDEN_MIN = 3.0f;
constexpr float SHADOW_HIDDEN_MAX = 5.0f;
// A lost tutorial fish shows again at the alpha it swims with.
constexpr float TUTORIAL_SHADOW_ALPHA = 178.0f / 255.0f;
constexpr float TUTORIAL_SHOW_DELAY = 1.0f;
constexpr float TUTORIAL_SHOW_TIME = 2.0f;
// The gauge keeps to the screen: near either edge it moves inward by half its width.
constexpr float GAGE_EDGE_X = 450.0f;
constexpr float GAGE_RAISE_Y = 50.0f;

}  // namespace

// The strings are the names these methods are called by from outside, so they have to stay even if
// a method is renamed.
void GameUiController::BindFishingMethods() {
    bind_method("BTN_FS_Fishing", [this] { BTN_FS_Fishing(); });
    bind_method("PUB_GetFishResult", [this] { PUB_GetFishResult(); });
    bind_method("Func_GetFishDelete", [this] { Func_GetFishDelete(); });
}

// Two flags choose what the press does: m_FishWaite means the line is out, m_FishHit that a fish
// is on it. With the line in, it casts if the marker is over water; with both set it strikes; with
// m_FishWaite alone it reels in.
void GameUiController::BTN_FS_Fishing() {
    if (m_Player && m_Player->m_Waite) {  // the float is flying
        PUB_PlaySE(EN_SE::E14_GUI_WAITE, 1.0f);
        return;
    }
    const bool onWater = m_FishMaker && m_FishMaker->m_Hit;
    if (onWater && !m_FishWaite) {
        Cast();
    } else if (m_FishWaite && m_FishHit) {
        Strike();
    } else if (m_FishWaite) {
        ReelIn();
    } else {
        PUB_PlaySE(EN_SE::E14_GUI_WAITE, 1.0f);
    }
}

void GameUiController::Cast() {
    PUB_PlaySE(EN_SE::E10_FISHING_STR, 1.0f);
    // Scale zero hides the picture of the previous catch, which PopCatchImg left showing.
    if (m_Catch.m_GetFishImg) m_Catch.m_GetFishImg->object().set_local_scale({});
    m_FishWaite = true;
    if (m_Player) m_Player->PUB_Fishing(true);
    ShowUkiZones(false);  // they come back when the float lands
    // The joystick stays off until ReelIn, FS_FishingOK or PUB_FS_FishingNG gives it back, so a
    // new way to end a cast has to do the same.
    ChangeJoystick(false);
}

void GameUiController::Strike() {
    if (!m_FishGage) return;
    bool FlagMiss = false;
    const int32_t r = m_FishGage->PUB_GageHit(false, FlagMiss);
    // STOP is tested before the other results so that it can't be taken for one of them. After it,
    // 0 lands the fish, a negative value loses it, and a positive one keeps the fight going, with
    // FlagMiss choosing only the sound.
    if (r == FishGageController::RESGAGEHIT_STOP) return;
    if (r == 0) {
        FS_FishingOK();
    } else if (r < 0) {
        PUB_FS_FishingNG();
    } else {
        PUB_PlaySE(FlagMiss ? EN_SE::E13_FISHING_BAD : EN_SE::E12_FISHING_GOOD, 1.0f);
    }
}

void GameUiController::ReelIn() {
    PUB_PlaySE(EN_SE::E11_FISHING_END, 1.0f);
    ShowUkiZones(false);
    // m_FishHit needs no reset, as the button comes here only when nothing has bitten.
    m_FishWaite = false;
    if (m_Player) m_Player->PUB_Fishing(false);
    ChangeJoystick(true);
}

void GameUiController::ShowUkiZones(bool show) {
    for (gb::Object* zone : m_UkiZones) {
        if (zone) zone->set_active(show);
    }
}

void GameUiController::PUB_FishingMode(bool mode) {
    if (m_Catch.m_FishingBackImg) m_Catch.m_FishingBackImg->set_active(mode);
    m_FishingBtn.SetCaption(
        Localize::Get(mode ? EN_STR_KEY_UI::LBL_TAB_FISHING_HIT : EN_STR_KEY_UI::LBL_TAB_FISHING));
}

void GameUiController::PUB_FishHit_OnBite(const ST_FIHS_PARA& Getpara, gb::Object& FishObj, bool FlagTutorial,
                                          int32_t numcp, int32_t idxcp) {
    // A bite counts only while the line is out and empty, so a second shadow at the float can't
    // replace the first.
    if (!m_FishWaite || m_FishHit) return;
    PUB_PlaySE(EN_SE::E15_FISHING_HIT, 1.0f);
    if (VibrationOn()) engine().device().vibrate();

    // The fish's details are stored before the gauge opens, because FS_FishingOK may run a few
    // lines below and reads them from these fields.
    m_FishPara = Getpara;
    m_FishObj = &FishObj;
    // Either component may be missing on the fish object; the code that uses these pointers checks
    // them for null.
    m_FishSpriteRenderer = FishObj.get_component<gb::SpriteRenderer>();
    m_FishShadowAnimator = FishObj.get_component<gb::Animator>();
    m_FlagTutorial = FlagTutorial;
    m_FlagTutorial_numcp = numcp;
    m_FlagTutorial_idxcp = idxcp;
    m_FishHit = true;

    PlaceGage();
    if (m_FishGage && m_FishGage->PUB_GageOpen(m_FishPara.m_KindFish)) {
        FS_FishingOK();  // the bait alone landed it
        return;
    }
    if (m_Player) m_Player->PUB_ANM_Hit();
    if (m_FishMaker) {
        const gb::Vec3 aim = m_FishMaker->object().position();
        // The shadow keeps its own z, so its depth doesn't change on the way to the marker.
        engine().tweens().move(FishObj, {aim.x, aim.y, FishObj.position().z}, SHADOW_TO_MARKER_TIME);
    }
    SetShadowState(SHADOW_HOOKED);
    if (m_FishPara.m_FlagBoss && m_FishPara.m_StageNum == FROG_BATTLE_STAGE)
        CallLink(m_BattleFrog, "PUB_MainControl_FISH_Hit");
}

// The settings' vibration switch; without the settings window there is no switch to turn it off.
bool GameUiController::VibrationOn() const {
    return !m_ConfigWindow || m_ConfigWindow->PUB_VibrationOn();
}

// At the marker's point on the screen, kept inside it, a little above the float.
void GameUiController::PlaceGage() {
    gb::Camera* camera = m_MainCamera ? m_MainCamera : engine().cameras().main_camera();
    if (!m_FishGage || !m_FishMaker || !camera) return;
    gb::UiSystem& ui = engine().ui();
    // The marker's world point becomes a screen point and then a canvas point; the edge limit and
    // the raise below are in canvas units.
    const gb::Vec2 screen = camera->world_to_screen(m_FishMaker->object().position(), ui.screen_size());
    gb::Object& gage = m_FishGage->object();
    gb::set_canvas_position(gage, ui.screen_to_canvas(screen));
    gb::RectTransform* rect = gage.rect();
    if (!rect) return;
    // Half of the gauge's width as drawn, scale included. If that width were 200, a gauge at x 500
    // would move to 400, and one at exactly 450 would stay.
    const float half = FishGageLayout::WIDTH * FishGageLayout::SCALE * 0.5f;
    if (rect->anchored_position.x > GAGE_EDGE_X) {
        rect->anchored_position.x -= half;
    } else if (rect->anchored_position.x < -GAGE_EDGE_X) {
        rect->anchored_position.x += half;
    }
    rect->anchored_position.y += GAGE_RAISE_Y;
}

void GameUiController::SetShadowState(int32_t state) {
    if (m_FishShadowAnimator) m_FishShadowAnimator->set_int("State", state);
}

// Only asks and changes nothing: true with a fish on the line, the gauge not stopped and the bar
// in the hit area.
bool GameUiController::PUB_GageWouldHit() const {
    return m_FishHit && m_FishGage && !m_FishGage->m_Flag_GageUpdStop && m_FishGage->PUB_BarInHitArea();
}

void GameUiController::FS_FishingOK() {
    PUB_PlaySE(EN_SE::E12_FISHING_GOOD, 1.0f);
    if (m_FishGage) m_FishGage->PUB_GageClose();
    m_FishWaite = false;
    if (m_Player) m_Player->PUB_Fishing(false);
    // Both flags are down before Func_GetFish runs, since it may call the story or the frog
    // battle, which then find the line already in.
    m_FishHit = false;
    Func_GetFish();
    ChangeJoystick(true);
}

void GameUiController::Func_GetFish() {
    m_GetFishOk = true;
    ++m_CntLanded;
    m_LastLanded = m_FishPara.m_KindFish;
    // Bosses above LAST_SHOWN_BOSS_STAGE get no picture, no fading shadow and no step towards the
    // story goal, though they are in m_CntLanded already. A boss up to that stage is treated like
    // an ordinary fish.
    if (m_FishPara.m_FlagBoss && m_FishPara.m_StageNum > LAST_SHOWN_BOSS_STAGE) {
        if (m_FishPara.m_StageNum == FROG_BATTLE_STAGE) CallLink(m_BattleFrog, "PUB_MainControl_FISH_Get");
        return;
    }
    SetShadowState(SHADOW_CAUGHT);
    RetireShadow(false);
    PopCatchImg();
    if (m_MAXCntGetFish_StoryProcess > 0) CountStoryCatch();
}

// The shadow of a landed or lost fish lingers while it fades; it must not be hooked again, and
// its area is freed (a lost golden frog may come back) once it has gone, wherever the player is.
void GameUiController::RetireShadow(bool lost) {
    if (auto* shadow = m_FishObj ? m_FishObj->get_component<FishShadowController>() : nullptr)
        shadow->PUB_Set_FlagHitNone(true);
    // Bundles what the end of the fade needs, as a new bite overwrites m_FishPara and may come
    // before the fade is over.
    const LeavingFish fish{m_FishMakerManager, m_FishPara, lost};
    if (fish.m_Spawner) fish.m_Spawner->PUB_FishLeaving(fish.m_Fish.m_Areaidx, fish.m_Fish.m_FlagMain);
    FadeOutShadow(fish);
}

// The shadow fades out and stays hidden a few seconds more before its area is free again.
void GameUiController::FadeOutShadow(const LeavingFish& fish) {
    // With no shadow to fade there is nothing to wait for, so the fish is reported gone at once;
    // otherwise its area would stay taken.
    if (!m_FishSpriteRenderer || !m_FishObj) {
        LeavingShadows::Gone(fish);
        return;
    }
    const float hidden = engine().random().range_float(SHADOW_HIDDEN_MIN, SHADOW_HIDDEN_MAX);
    m_LeavingShadows.Start(engine().tweens(), *m_FishObj, *m_FishSpriteRenderer, SHADOW_FADE_TIME, hidden, fish);
}

void GameUiController::PopCatchImg() {
    if (!m_Catch.m_GetFishImg) return;
    gb::Object& img = m_Catch.m_GetFishImg->object();
    // An earlier pop may still be running or waiting out its delay, and would work against the
    // reset below.
    engine().tweens().kill_all_of(img);
    img.set_local_position({});
    img.set_local_scale({});
    img.set_local_rotation(0.0f);
    m_Catch.m_GetFishImg->set_sprite(FishPicture(m_FishPara.m_KindFish));
    // The picture stays at scale zero for 0.2 seconds, then grows to full size in 0.1.
    engine().tweens().scale(img, GET_FISH_IMG_SCALE, 0.1f).delay(0.2f);
}

void GameUiController::PUB_FS_FishingNG() {
    if (!m_FishHit) return;  // nothing is on the line
    ChangeJoystick(true);
    PUB_PlaySE(EN_SE::E13_FISHING_BAD, 1.0f);
    SetShadowState(SHADOW_SWIM);
    if (m_FishGage) m_FishGage->PUB_GageClose();
    m_FishWaite = false;
    if (m_Player) m_Player->PUB_Fishing(false);
    m_FishHit = false;

    // Tested before the boss flag: a tutorial fish is not retired, its shadow comes back, and the
    // story is moved on instead.
    if (m_FlagTutorial) {
        if (m_FishSpriteRenderer && m_FishObj) {
            gb::fade(engine().tweens(), *m_FishObj, *m_FishSpriteRenderer, 0.0f, SHADOW_FADE_TIME);
            gb::fade(engine().tweens(), *m_FishObj, *m_FishSpriteRenderer, TUTORIAL_SHADOW_ALPHA,
                     TUTORIAL_SHOW_TIME)
                .delay(TUTORIAL_SHOW_DELAY);
        }
        CallLink(m_StoryManager, "PUB_NEXT_CntSequence");
        CallLink(m_StoryManager, "PUB_StorySeq");
        return;
    }
    // An ordinary fish is retired and its area freed later. A lost boss is not retired, and only
    // the frog battle is told of the loss.
    if (!m_FishPara.m_FlagBoss) {
        RetireShadow(true);
        return;
    }
    if (m_FishPara.m_StageNum == FROG_BATTLE_STAGE) CallLink(m_BattleFrog, "PUB_FishingNG");
}

// TargetStage holds a stage number, or a fish kind when bossflag is set; CountStoryCatch compares
// it accordingly. A Maxgetcnt of 0 or less means no goal, because Func_GetFish counts only above
// 0.
void GameUiController::PUB_Set_CntGetFish_StoryProcess(int32_t Maxgetcnt, int32_t TargetStage,
                                                       bool bossflag) {
    m_CntGetFish_StoryProcess = 0;
    m_MAXCntGetFish_StoryProcess = Maxgetcnt;
    m_TargetStageNum_StoryProcess = TargetStage;
    m_FlagGetFish_targetBoss = bossflag;
}

void GameUiController::CountStoryCatch() {
    const bool counts = m_FlagGetFish_targetBoss
                            ? static_cast<int32_t>(m_FishPara.m_KindFish) == m_TargetStageNum_StoryProcess
                            : m_FishPara.m_StageNum == m_TargetStageNum_StoryProcess;
    if (counts) ++m_CntGetFish_StoryProcess;
    // With a goal of 3, the first two matching catches return here and the third goes on to the
    // story.
    if (m_CntGetFish_StoryProcess < m_MAXCntGetFish_StoryProcess) return;
    // The goal is cleared before the story is called, because that call may set the next goal,
    // which a later reset would wipe out.
    m_MAXCntGetFish_StoryProcess = 0;
    m_TargetStageNum_StoryProcess = 0;
    CallLink(m_StoryManager, "PUB_StorySeq");
}

}  // namespace gb::game

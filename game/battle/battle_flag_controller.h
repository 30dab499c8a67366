#pragma once
// The giant frog of the temple pond. In the attack phase it dives, swims under water to a
// random spot, surfaces and spits a volley of acid balls at the hero; after a few dives it
// hides and roams the pond as a fish shadow that the ordinary fishing loop can hook. Landed,
// it is flung ashore, the Brave runs up and strikes it, and it jumps back into the water; at
// its last hit point it goes down and the story goes on. Every chain runs on tweens, delayed
// calls, its animator and the events its animations send back; only the throw steps per frame
// (FlogThrowPath). In story mode each attack spits one ball at the Brave.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "game/story/story_person.h"

namespace gb {
class Animator;
class Object;
class SpriteRenderer;
}  // namespace gb

namespace gb::game {

class AcidBallPool;
class FishShadowController;
class FlogThrowPath;
class GameUiController;
class MainPlayerController;
class MessageManager;
class StoryManager;
class homingController;

class BattleFlagController : public gb::Component {
public:
    enum class EN_FLOG_MAINSEQ : int { FLOG_ATTACK = 0, FISH = 1 };
    enum class EN_FLOG_ANIMATOR_SEQCNT : int {
        WATTELIDLE = 0,
        DOWN = 1,
        COLORCHANGE = 2,
        STANDUP = 3,
        DARKIDLE = 4,
        IDLE = 5,
        WATERIN = 6,
        WATERHIDE = 7,
        WATERUNHIDE = 8,
        ATTCK = 9,
    };

    static constexpr int32_t SPREAD_BALLS = 5;
    static constexpr float SIZEKEISUU_ACIDBALL_MIN = 1.0f;
    static constexpr float SIZEKEISUU_ACIDBALL_MAX = 1.8f;
    static constexpr float SIZEKEISUU_ACIDBALL_S = 1.0f;
    static constexpr float SIZEKEISUU_ACIDBALL_M = 1.4f;
    static constexpr float SIZEKEISUU_ACIDBALL_L = 1.8f;
    static constexpr float MOVESPD_S = 5.0f;
    static constexpr float MOVESPD_M = 7.0f;
    static constexpr float MOVESPD_L = 10.0f;
    static constexpr int32_t MIN_ATTACKCNT = 5;
    static constexpr int32_t MAX_ATTACKCNT = 7;
    static constexpr int32_t MIN_MOVECNT = 7;
    static constexpr int32_t MAX_MOVECNT = 10;
    static constexpr float MIN_MOVETIME_FLOG = 0.1f;
    static constexpr float MIN_MOVETIME_FLOGSHADOW = 0.15f;
    static constexpr float MAX_MOVETIME = 0.2f;
    static constexpr float MIN_WAITTIME = 2.0f;
    static constexpr float MAX_WAITTIME = 3.0f;
    static constexpr float GAIN_ONPARA = 4.0f;
    static constexpr float SHAKE_TIME = 0.2f;
    static constexpr int32_t START_HP = 3;
    // The record the frog's shadow carries, so that landing it reaches this frog and not the catch display.
    static constexpr int32_t BATTLE_STAGE = 5;
    static constexpr gb::Vec3 SCALE_ACIDBALL_DEF{1.0f, 1.0f, 1.0f};
    static constexpr gb::Vec3 LeftLook{2.0f, 2.0f, 1.0f};
    static constexpr gb::Vec3 RightLook{-2.0f, 2.0f, 1.0f};

    BattleFlagController();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void PUB_BattleStart();
    void PUB_FinBattle();
    void PUB_SetStoryEvent(bool setflag, std::vector<gb::Vec3> VSBrave_VSPos);
    void PUB_SetAttackFalseNone(bool set) { m_AttackFalseNone = set; }
    void PUB_MainControl_FISH_Hit();
    void PUB_MainControl_FISH_Get();
    void PUB_FishingNG();
    void SetTarget(gb::Vec3 target);

    // Animation events.
    void Animation_WaterHideAttack_FIN();
    void Animation_WaterHide_FIN();
    void Animation_WaterUnHide_FIN();
    void Animation_WatterIdle_Start() { m_FlagAttckFinWait = false; }
    void Animation_Attack_START();
    void Animation_Attack_FIN();
    void Animation_WaterIn_FIN();
    void Animation_SequenceCnt_Fin();
    void ANM_Water();

    // Delayed calls.
    void Loop_AttackDo();
    void Invoke_MessageOff();
    void FlogDie();

    // Scene links.
    gb::Animator* m_Flog_Animator = nullptr;
    gb::SpriteRenderer* m_Flog_SpriteRenderer = nullptr;
    AcidBallPool* m_AcidBallOya = nullptr;
    gb::Object* m_Piyo2EF = nullptr;
    gb::Object* m_TapMaker = nullptr;
    StoryManager* m_StoryManager = nullptr;
    MessageManager* m_MessageManager = nullptr;
    GameUiController* m_GameUiController = nullptr;
    FishShadowController* m_FishShadowController = nullptr;
    gb::Object* m_Trans_FlogMovePos_MAX = nullptr;
    gb::Object* m_Trans_FlogMovePos_MIN = nullptr;
    gb::Object* m_BattleFlog_Shadow = nullptr;
    gb::Object* m_BattleFlog_FishHitPos = nullptr;
    gb::Object* m_BattleFlog_FishHitMiddle = nullptr;
    gb::Object* m_BattleFlog_WaterInPos = nullptr;
    StoryPerson m_Brave;
    gb::Object* m_Brave_Facing = nullptr;  // his speech anchor, which carries the facing scale
    gb::Object* m_Brave_FishHitPos = nullptr;
    gb::Object* m_Brave_AttackPos = nullptr;
    gb::Object* m_Brave_Sword2_10 = nullptr;
    MainPlayerController* m_Player = nullptr;
    gb::Object* m_Player_FishHitPos = nullptr;
    gb::Object* m_CameraPos_BraveAttack = nullptr;
    gb::Object* m_CameraPos_Battle = nullptr;  // the arena's view, where the camera returns after a strike
    FlogThrowPath* m_Throw = nullptr;
    std::array<float, SPREAD_BALLS> m_Angle{-90.0f, -60.0f, -120.0f, -30.0f, -150.0f};
    // The Brave's six fight positions of the story's scene, for a story mode switched on by name.
    std::vector<gb::Vec3> m_SceneVSPos;

    // State.
    float m_FlogMovePos_XMAX = 0.0f;
    float m_FlogMovePos_YMAX = 0.0f;
    float m_FlogMovePos_XMIN = 0.0f;
    float m_FlogMovePos_YMIN = 0.0f;
    int32_t m_FlogHP = START_HP;
    EN_FLOG_MAINSEQ m_MainSEQCnt = EN_FLOG_MAINSEQ::FLOG_ATTACK;
    int32_t m_MoveCnt = 0;
    int32_t m_AttackCnt = 0;
    bool m_FlagPlayerGameOver = false;
    bool m_FlagFishHit = false;
    bool m_FlagAttckFinWait = false;
    bool m_FlagWaterHideAttackFin = false;
    bool m_AttackFalseNone = false;
    bool m_FlagStory = false;
    std::vector<gb::Vec3> m_VSBrave_VSPos;
    int32_t m_CntStory = 0;
    float m_moveSpeed = MOVESPD_S;

private:
    bool StopCheck();
    void MainControl();
    void Dive();
    void PrepareAttack();
    void DecideAfterAttack();
    void Roam();
    void SpitStoryBall();
    void Volley();
    void HomingVolley(int32_t count, float size);
    void SpreadVolley(float size, bool super);
    homingController* GrowBall(float size, bool super, gb::SequenceHandle& growth, bool first);
    void Shake();
    gb::Vec3 RandomPondPoint() const;
    float SwimTime(gb::Vec3 to, float perUnit) const;
    void StrikeSequence();
    void BackIntoWater();
    void FaceBoth(const gb::Vec3& look);
    void BraveMoving(bool on);
    void HeroMoving(bool on);
    void ReturnToRest();

    gb::SequenceHandle chain_;
    std::array<homingController*, SPREAD_BALLS> spread_{};
};

}  // namespace gb::game

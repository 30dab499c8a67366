#pragma once
// A fish shadow in the water: carries its fish, wanders by itself, flees from a float that
// lands on it, swims to a float within reach and bites when it touches the float's hook zone.
// Needs a Rigidbody2D on its object (its wander velocity) and a trigger collider the float's
// zones can meet.
#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/field/fish_para_record.h"

namespace gb {
class MapObjectProperties;
class Object;
class Rigidbody2D;
}  // namespace gb

namespace gb::game {

class FishShadowController : public gb::Component {
public:
    FishShadowController();

    // Scale by size class, x then y.
    static constexpr std::array<std::array<float, 2>, 3> FishSizeScale{
        {{3.5f, 3.5f}, {5.0f, 5.0f}, {7.0f, 7.0f}}};
    static constexpr float ESCAPE_TIME = 1.5f;
    static constexpr float APPROACH_TIME = 2.0f;

    // Scene data.
    float m_MAXmoveSpeed = 0.5f;
    float m_EscapeSpeed = 1.5f;
    bool m_FlagTutorial = false;
    bool m_FlagBossBattle = false;
    gb::Object* m_Uki = nullptr;  // the float's "UkiMain"; found under "Uki" when unset
    // Whether the equipped rod can hook this kind (the field controller's PUB_CheckHitRod);
    // without it nothing can hook the golden frog.
    std::function<bool(int32_t)> m_CheckHitRod;
    // The fishing area it lives in: wandering turns back at its edge. None: no edge.
    const gb::MapObjectProperties* m_HomeArea = nullptr;

    void PUB_SetFishPara(EN_KIND_FISH KindFish, int32_t StageNum, bool FlagBoss, int32_t Areaidx,
                         bool FlagMain);
    bool UkiMove_OnReach();
    ST_FIHS_PARA UkiHit_OnReach(bool& Res);
    void UkiEscape_OnReach();
    void PUB_InitPara(bool flagZoneExit);
    void PUB_Set_FlagHitNone(bool flag) { m_FlagHitNone = flag; }
    void PUB_SetTRUE_FlagTutorial_NOW() { m_FlagTutorial_NOW = true; }
    void PUB_SetFALSE_FlagTutorial_NOW() { m_FlagTutorial_NOW = false; }
    bool PUB_Get_FlagTutorial() const { return m_FlagTutorial; }

    const ST_FIHS_PARA& PUB_GetFishPara() const { return m_fishpara; }
    bool PUB_Get_FlagHitNone() const { return m_FlagHitNone; }
    bool PUB_Get_FlagEscapeMove() const { return m_FlagEscapeMove; }
    bool PUB_Get_AutoFishMove() const { return m_AutoFishMove; }
    // The picture of a kind and size class: the gold one for the golden frog.
    static const char* ShadowSprite(EN_KIND_FISH kind, int32_t sizeClass);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    float DrawFishSize(int32_t sizeClass);
    bool RodRefuses() const;
    void NextLeg();
    void StopMoves();
    void TutorialReturn(float delay);

    ST_FIHS_PARA m_fishpara;
    bool m_AutoFishMove = true;
    gb::Vec2 m_direction;
    float m_moveSpeed = 0.0f;
    float m_moveTime = 0.0f;
    bool m_StopFlag = false;
    bool m_FlagEscapeMove = false;
    bool m_FlagApproach = false;  // swimming to the float: its escape zone no longer drives it off
    bool m_FlagHitNone = false;
    bool m_FlagTutorial_NOW = false;
    gb::Vec3 m_StratPos;
    gb::Rigidbody2D* m_Body = nullptr;
};

}  // namespace gb::game

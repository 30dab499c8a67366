#pragma once
// The hero in the field: walks, sails and fishes, all steered by the floating joystick
// (or the arrow keys on desktop). In fishing mode the stick moves the aiming marker; the
// cast and the reel-in are animations whose events throw the float out and bring it back.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/field/water_splash.h"
#include "game/foundation/common_enums.h"

namespace gb {
class Animator;
class Joystick;
class LineRenderer;
class Object;
class ParticleEmitter;
class Rigidbody2D;
class SpriteRenderer;
class VirtualCamera;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;
class HeroRodSprite;
class PetFollower;

class MainPlayerController : public gb::Component {
public:
    static constexpr float FISHING_DIST_LIMIT = 5.0f;
    static constexpr float D01_ANGEL_KEISUU_MoveSpeed = 1.5f;
    static constexpr int SHIP_NUM = 6;
    static constexpr int PET_NUM = 4;
    static constexpr float CAST_TIME_LIMIT = 0.65f;
    static constexpr float REEL_TIME_LIMIT = 0.5f;
    static constexpr float FLIGHT_TIME_PER_UNIT = 0.1f;
    static constexpr float TURN_TIME = 0.2f;
    static constexpr float CHARA_SCALE = 2.0f;
    static constexpr int LAND_LAYER = 3;

    MainPlayerController();

    void Start() override;
    void Update() override;

    void PUB_FishingMode(bool mode);
    void PUB_Fishing(bool release);
    void PUB_ANM_FishingOn();
    void PUB_ANM_FishingOff();
    void PUB_ANM_Hit();
    void PUB_SetDress(int id);
    void PUB_SetRod(int id);
    void PUB_RodSetting(int spd);
    void PUB_ShipMode(bool mode, gb::Vec3 pos, EN_ISLANDNUM eN_ISLANDNUM, bool NoChangePos);
    void PUB_SetShipKey(int key);

    // Followers: townspeople the story takes along; only the first one walks behind the hero.
    void PUB_SetPetObj(PetFollower& setTransform);
    void PUB_ClearPetObj();
    void PUB_MovePetObj(gb::Vec3 setpos);
    void UnlockMovePet() { Flag_WaitMovePet = false; }
    std::array<PetFollower*, PET_NUM> m_PetObj{};
    int m_IdxPetObj = 0;
    bool m_FlagPetDo = false;
    bool m_FlagPetDoFirst = false;
    gb::Vec2 m_PetMoveDis;
    float m_MAXPETDIS = 0.5f;
    float MAX_WaitTimeMovePet = 0.1f;
    bool Flag_WaitMovePet = false;
    gb::Vec3 m_oldPosPlayerPetMove;

    // The ship's heading from the stick angle in degrees: 0 up, then clockwise to 7 (up-left).
    static int ShipDirectIndex(float angle);

    EN_PRM_MODE m_Mode = EN_PRM_MODE::MOVE;
    float m_MoveSpeed = 4.0f;
    float m_RodSpeed = 0.1f;
    bool m_Waite = false;
    bool m_Throw = false;
    bool m_FishOn = false;
    int m_ShipKey = 0;
    std::array<int, SHIP_NUM> m_ShipLayer{3, 8, 8, 20, 21, 21};
    int m_DressId = -1;
    int m_RodId = 0;

    // Scene links. Each may be missing; what it serves is then skipped.
    gb::Joystick* m_Joystick = nullptr;
    gb::Animator* m_PlayerAnimator = nullptr;  // on the animated child that raises the fishing events
    gb::Animator* m_RodAnimator = nullptr;
    HeroRodSprite* m_RodSprite = nullptr;
    gb::Object* m_Rod = nullptr;
    gb::Object* m_FishMaker = nullptr;  // the aiming marker
    gb::Object* m_FishMakerStartPos = nullptr;
    gb::Object* m_Uki = nullptr;                // the float
    WaterSplashes m_Splashes;                   // where it lands
    void (MainPlayerController::*m_UkiArrived)() = nullptr;  // what the float's flight ends in
    std::vector<gb::Object*> m_UkiZones;        // approach and hook zones, live while it lies in the water
    std::vector<gb::Animator*> m_UkiAnimators;  // the world float and its copy in the interface
    gb::Object* m_LineStart = nullptr;
    gb::LineRenderer* m_Line = nullptr;
    gb::ParticleEmitter* m_FootStep = nullptr;
    gb::Object* m_WalkBody = nullptr;
    gb::Object* m_ShipBody = nullptr;
    gb::Animator* m_ShipAnimator = nullptr;
    std::vector<std::string>
        m_ShipAnimSets;                // animator controller of each ship index; empty names are skipped
    std::vector<gb::Object*> m_Dress;  // by EN_DRESS
    gb::VirtualCamera* m_VirtualCamera = nullptr;
    AudioManager* m_AudioManager = nullptr;
    // Told when the float leaves and comes back, and shows the catch it brings.
    GameUiController* m_GameUiController = nullptr;

    // The appearance parts (both arms share a sprite, both legs too).
    gb::SpriteRenderer* m_Hair = nullptr;
    gb::SpriteRenderer* m_Face = nullptr;
    gb::SpriteRenderer* m_Body = nullptr;
    std::array<gb::SpriteRenderer*, 2> m_Arms{};
    std::array<gb::SpriteRenderer*, 2> m_Legs{};
    std::vector<gb::Object*> m_BackHairs;  // by EN_BACK_HAIR_TYPE

    // Steering of this frame: the stick, or the desktop keys while the stick rests.
    gb::Vec2 Deflection() const;
    bool Walking() const { return m_Walking; }
    // Turns to the side of the scale's sign (positive faces left); story walks turn him too.
    void FaceTo(float x_scale);

private:
    void PetStep(gb::Vec2 deflection);
    void SkinSetUp();
    void StopWalking();
    void FootSteps(bool on);
    void RodSound(bool on);
    void SetVelocity(gb::Vec2 velocity);
    void MoveWalk(gb::Vec2 deflection);
    void MoveShip(gb::Vec2 deflection);
    void MoveMarker(gb::Vec2 deflection);
    void SetAnimBool(const char* name, bool value);
    void SetAnimTrigger(const char* name);
    void SetUkiState(int state);
    void ShowUkiZones(bool show);
    void ShowUki(bool show);
    void DrawLineTo(gb::Vec3 end);
    void UkiFly(gb::Vec3 to, float time_limit, float delay, void (MainPlayerController::*arrived)());
    void OnUkiLanded();
    void OnUkiBack();
    void BoardAt(gb::Vec3 pos);
    void SetSailing(bool sailing);
    void ShowMenuButton(bool usable);
    void ShowJoystick(bool show);

    gb::Rigidbody2D* m_Rigidbody = nullptr;
    bool m_Walking = false;
    bool m_RodSoundOn = false;
    float m_FacingX = CHARA_SCALE;
};

}  // namespace gb::game

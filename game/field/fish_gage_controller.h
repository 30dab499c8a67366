#pragma once
// The reel gauge: a bar sweeps across a frame, a hit area sits at a random place and shrinks,
// hearts show the fish's strength. A strike with the bar on the hit area takes hearts off; a
// miss uses up the safety margin. No heart left lands the fish; no margin, or no hit area,
// loses it. The rod, the bait, the dress and the gauge boost change the numbers at each bite.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/field/fish_para_record.h"
#include "game/foundation/fish_kinds.h"

namespace gb {
class CanvasGroup;
class Image;
class Object;
class Text;
}  // namespace gb

namespace gb::game {

class AniMoveHol;
class FishGageHost;

class FishGageController : public gb::Component {
public:
    static constexpr float GAGEWIDTH_RED = 15.0f;
    static constexpr int32_t RESGAGEHIT_STOP = -100;
    static constexpr int32_t RESGAGEHIT_NG = -1;
    static constexpr float FISHBAR_SPEEDSTOP = 0.0f;
    static constexpr float GAGE_HEIGHT = 23.0f;
    static constexpr gb::Color GAGECOLOR_DEF{0.0f, 1.0f, 0.09803922f, 0.39215687f};
    static constexpr gb::Color GAGECOLOR_RED{1.0f, 0.047058824f, 0.0f, 0.5882353f};

    FishGageController() : Component("FishGageController") {}

    void Start() override;
    void Update() override;

    // True when the bait alone lands the fish and no gauge opens.
    bool PUB_GageOpen(EN_KIND_FISH KindFish);
    // RESGAGEHIT_STOP while paused, RESGAGEHIT_NG when the fish is lost, 0 when it is landed,
    // else the hearts left (FlagMiss set when the strike missed and the fish stays on).
    int32_t PUB_GageHit(bool DebugFishALLOK, bool& FlagMiss);
    void PUB_GageClose();
    // The bar stands inside the hit area: a strike now would be GOOD, unless the gauge is paused.
    bool PUB_BarInHitArea() const;
    void PUB_Set_Flag_GageUpdStop(bool flag) { m_Flag_GageUpdStop = flag; }

    int32_t m_HitNum = 0;
    float m_MAXGageWidth = 0.0f;
    float m_NOWGageWidth = 0.0f;
    float m_FishBar_Speed = 0.5f;
    float m_GageWidth_Speed = 0.0f;
    float m_KEISUUGageWidth = 0.0f;
    float m_KEISUU_FishBar_Speed = 1.0f;
    float m_KEISUU_GageWidth_Speed = 1.0f;
    int32_t m_StartHPDecrease = 0;
    int32_t m_HitSafeNG = 0;
    int32_t m_SetRod = -1;
    int32_t m_SetDress = -1;
    int32_t m_SetFood = -1;
    ST_FIHS_PARA m_FishPara;
    bool Flag_GageUpd = false;
    bool Flag_GageRED = false;
    bool m_Flag_GageUpdStop = false;

    // Scene links. The field controller must implement FishGageHost; without one the gauge
    // runs with no equipment, no boost and no bait.
    gb::Component* m_GameUiController = nullptr;
    gb::Object* m_Gage = nullptr;  // shown while open
    gb::CanvasGroup* m_GageCanvas = nullptr;
    gb::Object* m_GageFrame = nullptr;  // its width is the gauge width
    AniMoveHol* m_FishBar = nullptr;
    gb::Object* m_HitArea = nullptr;  // pivot top-left, x measured like the bar's
    gb::Image* m_HitAreaImage = nullptr;
    gb::Text* m_HitText = nullptr;
    void (FishGageController::*m_HitTextThen)() = nullptr;  // for the text fading now
    std::vector<gb::Object*> m_Hearts;  // each with an animator of states "Full" and "Empty"
    gb::Object* m_HitEffect = nullptr;

private:
    FishGageHost* Host() const;
    void ApplyEquipment();
    int32_t HeartsPerGood();
    void ShowHearts();
    void PlaceHitArea();
    void SetHitAreaColor(bool red);
    void ShrinkHitArea(float dt);
    void StrikeGood();
    void OnGoodShown();
    void GageNG();
    // `then` runs once the text has faded, unless another text took its place first.
    void ShowText(std::string_view text, gb::Color color, float delay, float fade,
                  void (FishGageController::*then)() = nullptr);
    void PlayHeart(size_t index, const char* state);
    void ReplayHitEffect();
    float GageWidth() const;
};

}  // namespace gb::game

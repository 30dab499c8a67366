#pragma once
// Keeps the water of the current stage stocked with fish shadows: every fishing area holds at
// most one fish; a repeating random timer fills empty areas from the stage's table, rarely with
// the golden frog at night; a shadow fades in only while the player stands in its area.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/field/stage_tables.h"
#include "game/foundation/common.h"
#include "game/foundation/fish_kinds.h"

namespace gb {
class MapObjectProperties;
class Object;
class SpriteRenderer;
}  // namespace gb

namespace gb::game {

class FishShadowController;

class FishMakerManager : public gb::Component {
public:
    static constexpr int32_t MAX_STAGE = StageTables::MAX_STAGE;
    static constexpr int32_t MAXAREACNT_MAXIDX = 25;
    static constexpr int32_t MAX_FISHPOS = 3;
    static constexpr int32_t MAX_BOSSFISH = 3;
    static constexpr float WAITTIME_START = 2.0f;
    static constexpr float WAITTIME_MIN = 1.0f;
    static constexpr float WAITTIME_MAX = 2.5f;
    static constexpr float WAITTIME_CLEARFISHSHADOW = 20.0f;
    static constexpr float WAITTIME_CLEARFISHSHADOW_EARLY = 8.0f;
    static constexpr float WAITTIME_SHADOWON_MIN = 0.5f;
    static constexpr float WAITTIME_SHADOWON_MAX = 0.8f;
    static constexpr float SHADOWON_MIN = 2.0f;
    static constexpr float SHADOWON_MAX = 5.0f;
    static constexpr float SHADOWOFF = 2.0f;
    static constexpr float SHADOW_ALPHA = 0.7f;
    static constexpr int32_t YES_GOLDGET = 1;
    static constexpr int32_t NONE = 0;
    static constexpr int32_t MAXNUM_GOLDFLOG = Common::MAXNUM_KEY_IMPORTANT_GOLDFLOG;

    FishMakerManager();

    // Scene data. Shadow parents hold children "0".."24" (and "Boss0".."Boss2" under the main
    // one); each stage's area-sensor parent holds "MAIN" and "SUB", each with one child per
    // area named by its index, each with spawn points "0".."2".
    gb::Object* m_ShadowParent_MAIN = nullptr;
    gb::Object* m_ShadowParent_SUB = nullptr;
    std::array<gb::Object*, MAX_STAGE> m_OyaAreaSenser{};
    // The field controller's answers. Without them: the stage saved as the last island, and
    // never night (nothing else tells the time).
    std::function<int32_t()> m_GetStage;
    std::function<bool()> m_IsNight;
    gb::Component* m_GameUiController = nullptr;  // told PUB_SetNowAreaIdx by name when set

    void PUB_FishMake();
    void PUB_Set_AreaSenser(int32_t idx, bool FlagActive, bool FlagMain);
    void PUB_Decrease_Cnt_MakeFish(int32_t StageNum, int32_t Areaidx, bool FlagArea);
    // The area's fish was landed or got away: its shadow fades out on the fishing flow's timer,
    // which the player's coming and going must not cut short, until the area is freed.
    void PUB_FishLeaving(int32_t Areaidx, bool FlagArea);
    void PUB_NGFish(EN_KIND_FISH Fishkind);
    void PUB_GetOUGONGAERU(int32_t NowAreaIdx);
    bool PUB_Get_KEY_IMPORTANT_GOLDFLOG_AREA(int32_t checkidx) const;
    void PUB_Set_FlagMakeStop(bool setflag);
    void PUB_AlwaysOnlyFish(bool setflag, EN_KIND_FISH setFishkind, bool FlagClear);
    void PUB_Flag_NonActSub(bool setflag) { m_Flag_NonActSub = setflag; }
    void PUB_Set_ShipMoveFlag(bool early);
    void PUB_Clear_FishShadow(bool SetactiveNone);
    // The golden-frog area the player stands in; indices outside the frog keys are ignored.
    void PUB_SetNowAreaIdx(int32_t idx);
    int32_t PUB_GetNowAreaIdx() const { return m_NowAreaIdx; }

    int32_t PUB_GetStageNum() const { return m_StageNum; }
    int32_t PUB_GetAreaCnt(bool FlagMain) const { return LayerOf(FlagMain).maxAreaCnt; }
    bool PUB_IsAlive(int32_t idx, bool FlagMain) const;
    bool PUB_NowGoldFlog() const { return m_NowGoldFlog; }
    FishShadowController* PUB_GetShadow(int32_t idx, bool FlagMain) const;

    void Start() override;

private:
    struct Layer {
        std::array<gb::Object*, MAXAREACNT_MAXIDX> shadow{};
        std::array<FishShadowController*, MAXAREACNT_MAXIDX> controller{};
        std::array<gb::SpriteRenderer*, MAXAREACNT_MAXIDX> sprite{};
        std::array<bool, MAXAREACNT_MAXIDX> alive{};
        std::array<bool, MAXAREACNT_MAXIDX> senser{};
        std::array<bool, MAXAREACNT_MAXIDX> leaving{};
        std::array<std::array<std::array<gb::Vec3, MAX_FISHPOS>, MAXAREACNT_MAXIDX>, MAX_STAGE> fishPos{};
        std::array<std::array<const gb::MapObjectProperties*, MAXAREACNT_MAXIDX>, MAX_STAGE> area{};
        std::array<int32_t, MAX_STAGE> cntAreaSenser{};
        int32_t maxAreaCnt = 0;
    };

    void InvokeStart();
    void CollectShadows(gb::Object* parent, Layer& layer);
    void ReadAreas(int32_t stage, bool FlagMain);
    int32_t CurrentStage() const;
    void ChangeStage(int32_t stage);
    void FillLayer(bool FlagMain);
    EN_KIND_FISH DrawKind(int32_t area, bool FlagMain);
    EN_KIND_FISH GoldFrogRule(EN_KIND_FISH kind);
    void PlaceAtRandom(Layer& layer, int32_t area);
    void ShowShadow(Layer& layer, int32_t area);
    void HideShadow(Layer& layer, int32_t area);
    Layer& LayerOf(bool FlagMain) { return FlagMain ? m_Main : m_Sub; }
    const Layer& LayerOf(bool FlagMain) const { return FlagMain ? m_Main : m_Sub; }

    Layer m_Main;
    Layer m_Sub;
    std::array<gb::Object*, MAX_BOSSFISH> m_BossShadow{};
    int32_t m_StageNum = -1;
    std::array<int32_t, MAXNUM_GOLDFLOG> m_GoldFlogGet{};
    int32_t m_NowAreaIdx = 0;
    bool m_NowGoldFlog = false;
    bool m_FlagMakeStop = false;
    bool m_FlagMakeStop_Clear = false;
    bool m_ShipMoveFlag = false;
    bool m_ShipMoveFlag_EarlyShip = false;
    bool Flag_ClearWait = false;
    bool m_Flag_AlwaysOnlyFish = false;
    EN_KIND_FISH m_AlwaysOnlyFish = EN_KIND_FISH{};
    bool m_NoChangePos = false;
    bool m_Flag_NonActSub = false;
};

}  // namespace gb::game

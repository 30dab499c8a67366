/*
 * Start collects the shadow objects and area positions, then a timer chain takes over:
 * PUB_FishMake schedules its own next run, and a run clears the water, follows a stage change or
 * fills empty areas. The main and sub layers share the same code, and within a layer one index
 * names the area, its shadow, its controller and its flags. The alive flag says an area holds a
 * fish, senser that the player is in it, and leaving that its fish is fading out on the fishing
 * flow's timer. PUB_Clear_FishShadow sets maxAreaCnt from the current stage, so nothing can spawn
 * before it has run.
 */
#include "game/field/fish_maker_manager.h"

#include <string>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fade.h"
#include "engine/world/map_object_properties.h"
#include "game/field/fish_shadow_controller.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/save_keys.h"

namespace gb::game {
namespace {

// FillLayer draws 0 to 99 for each empty area and spawns when the draw is below the chance, so 50
// of the 100 values fill a main area and 30 a sub area on each run.
constexpr int32_t SPAWN_CHANCE_MAIN = 50;  // in 100
constexpr int32_t SPAWN_CHANCE_SUB = 30;
constexpr int32_t GOLDFLOG_ODDS = 1000;  // one in this many spawns
constexpr int32_t STAGE_SPECIAL_FISH = static_cast<int32_t>(EN_ISLANDNUM::MITURIN);

// Null for a stage outside the table, which includes the -1 held until InvokeStart has run.
const StageTables::StageRule* RuleOf(int32_t stage) {
    return StageTables::InRange(stage) ? &StageTables::Rules[static_cast<std::size_t>(stage)] : nullptr;
}

const char* LayerName(bool FlagMain) {
    return FlagMain ? "MAIN" : "SUB";
}

std::size_t At(int32_t i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

// Invoke finds these by string, so each name must match its caller letter for letter, odd spelling
// included.
FishMakerManager::FishMakerManager() : Component("FishMakerManager") {
    bind_method("InvokeStart", [this] { InvokeStart(); });
    bind_method("PUB_FishMake", [this] { PUB_FishMake(); });
    bind_method("Inovke_PUB_Clear_FishShadow", [this] { PUB_Clear_FishShadow(false); });
}

void FishMakerManager::Start() {
    CollectShadows(m_ShadowParent_MAIN, m_Main);
    CollectShadows(m_ShadowParent_SUB, m_Sub);
    for (int32_t i = 0; i < MAX_BOSSFISH; ++i) {
        gb::Object* boss =
            m_ShadowParent_MAIN ? m_ShadowParent_MAIN->child("Boss" + std::to_string(i)) : nullptr;
        m_BossShadow[At(i)] = boss;
        if (boss) boss->set_active(false);
    }
    // The saved catches are copied into memory once, so the spawn check need not read the save.
    // PUB_GetOUGONGAERU keeps both in step.
    for (int32_t n = 0; n < MAXNUM_GOLDFLOG; ++n)
        m_GoldFlogGet[At(n)] =
            Common::Get_SlotInt(Common::GetIndexKey(Common::KEY_IMPORTANT_GOLDFLOG, n), NONE);
    // Every stage is read up front, so a stage change only has to switch the index. A stage that
    // makes no fish keeps an area count of 0.
    for (int32_t stage = 0; stage < MAX_STAGE; ++stage) {
        const auto& rule = StageTables::Rules[At(stage)];
        if (!rule.makeFish) continue;
        ReadAreas(stage, true);
        if (rule.subActive) ReadAreas(stage, false);
    }
    Invoke("InvokeStart", WAITTIME_START);
}

// Shadows are matched by name, so a missing child leaves a null at its own index and does not
// shift the others. FillLayer skips an area whose controller is null.
void FishMakerManager::CollectShadows(gb::Object* parent, Layer& layer) {
    for (int32_t i = 0; i < MAXAREACNT_MAXIDX; ++i) {
        gb::Object* shadow = parent ? parent->child(std::to_string(i)) : nullptr;
        if (!shadow) continue;
        layer.shadow[At(i)] = shadow;
        layer.controller[At(i)] = shadow->get_component<FishShadowController>();
        layer.sprite[At(i)] = shadow->get_component<gb::SpriteRenderer>();
        shadow->set_active(false);
    }
}

// Counts areas up to the first missing name: children "0", "1" and "3" give a count of 2, and "3"
// is not used. Area names therefore have to run without gaps.
void FishMakerManager::ReadAreas(int32_t stage, bool FlagMain) {
    Layer& layer = LayerOf(FlagMain);
    gb::Object* oya = m_OyaAreaSenser[At(stage)];
    gb::Object* areas = oya ? oya->child(LayerName(FlagMain)) : nullptr;
    int32_t count = 0;
    while (areas && count < MAXAREACNT_MAXIDX) {
        gb::Object* area = areas->child(std::to_string(count));
        if (!area) break;
        layer.area[At(stage)][At(count)] = area->get_component<gb::MapObjectProperties>();
        for (int32_t p = 0; p < MAX_FISHPOS; ++p) {
            gb::Object* spawn = area->child(std::to_string(p));
            // An area without this spawn point offers its own position instead, so the random
            // choice among the three always finds a filled entry.
            layer.fishPos[At(stage)][At(count)][At(p)] = (spawn ? spawn : area)->position();
        }
        ++count;
    }
    layer.cntAreaSenser[At(stage)] = count;
}

// The stage has to be known before the clear, which takes its area counts from it, and the clear
// has to come before the first fill.
void FishMakerManager::InvokeStart() {
    m_StageNum = CurrentStage();
    PUB_Clear_FishShadow(false);
    PUB_FishMake();
}

int32_t FishMakerManager::CurrentStage() const {
    if (m_GetStage) return m_GetStage();
    return Common::Get_SlotIndex(Common::KEY_STORY_OLDMAP, 0, MAX_STAGE);
}

// The closing Invoke is reached on every path, even while making is stopped, so lifting the stop
// needs no restart of the timer.
void FishMakerManager::PUB_FishMake() {
    if (m_FlagMakeStop) {
        // The clear is done once, on the first run after the stop was set; later runs only keep
        // the timer going.
        if (m_FlagMakeStop_Clear) {
            m_FlagMakeStop_Clear = false;
            PUB_Clear_FishShadow(false);
        }
    } else {
        const int32_t stage = CurrentStage();
        // Without a voyage the change clears at once and the new stage is filled in this same run.
        // After a voyage it raises Flag_ClearWait, which holds the fill back.
        if (stage != m_StageNum) ChangeStage(stage);
        const StageTables::StageRule* rule = RuleOf(m_StageNum);
        if (!Flag_ClearWait && rule && rule->makeFish) {
            FillLayer(true);
            if (rule->subActive && !m_Flag_NonActSub) FillLayer(false);
        }
    }
    Invoke("PUB_FishMake", engine().random().range_float(WAITTIME_MIN, WAITTIME_MAX));
}

void FishMakerManager::ChangeStage(int32_t stage) {
    m_StageNum = stage;
    if (!m_ShipMoveFlag) {
        PUB_Clear_FishShadow(false);
        return;
    }
    // After a voyage the old fish stay a while, so the arrival does not look empty at once.
    m_ShipMoveFlag = false;
    // The stage number is already the new one, while the alive flags and maxAreaCnt still belong
    // to the old. Filling now would mix the two, so it waits until PUB_Clear_FishShadow lowers
    // this flag.
    Flag_ClearWait = true;
    const float wait = m_ShipMoveFlag_EarlyShip ? WAITTIME_CLEARFISHSHADOW_EARLY : WAITTIME_CLEARFISHSHADOW;
    m_ShipMoveFlag_EarlyShip = false;
    Invoke("Inovke_PUB_Clear_FishShadow", wait);
}

void FishMakerManager::FillLayer(bool FlagMain) {
    Layer& layer = LayerOf(FlagMain);
    gb::Random& random = engine().random();
    const int32_t chance = FlagMain ? SPAWN_CHANCE_MAIN : SPAWN_CHANCE_SUB;
    for (int32_t a = 0; a < layer.maxAreaCnt; ++a) {
        FishShadowController* controller = layer.controller[At(a)];
        // An area stays alive until PUB_Decrease_Cnt_MakeFish or a clear frees it, which is what
        // limits it to one fish.
        if (layer.alive[At(a)] || !controller) continue;
        if (random.range_int(0, 100) >= chance) continue;
        layer.alive[At(a)] = true;
        const EN_KIND_FISH kind = DrawKind(a, FlagMain);
        // After a clear that left the shadows standing, main-layer fish take over the place where
        // the shadow is; sub-layer fish are still moved.
        if (!FlagMain || !m_NoChangePos) PlaceAtRandom(layer, a);
        // This has to come before the sprite is chosen, because it writes the size class that
        // ShadowSprite reads back from the record.
        controller->PUB_SetFishPara(kind, m_StageNum, false, a, FlagMain);
        controller->m_HomeArea = layer.area[At(m_StageNum)][At(a)];
        if (gb::SpriteRenderer* sprite = layer.sprite[At(a)])
            sprite->set_sprite(
                FishShadowController::ShadowSprite(kind, controller->PUB_GetFishPara().m_KindFishSize));
        // With nobody in the area the fish exists unseen, and PUB_Set_AreaSenser shows it when the
        // player arrives.
        if (layer.senser[At(a)]) ShowShadow(layer, a);
    }
}

// The stage number indexes the tables unchecked here, so the caller must have found a rule for it
// first, as PUB_FishMake does. Later steps override earlier ones: table draw, story swap, golden
// frog, and last the forced kind.
EN_KIND_FISH FishMakerManager::DrawKind(int32_t /*area*/, bool FlagMain) {
    gb::Random& random = engine().random();
    const auto stage = At(m_StageNum);
    const auto& rule = StageTables::Rules[stage];
    EN_KIND_FISH kind{};
    if (FlagMain) {
        // The draw picks a table entry, not a kind, so a kind listed in two entries comes up twice
        // as often as one listed once.
        const int32_t entry = random.range_int(0, StageTables::MAX_KINDFISHSTAGE);
        kind = static_cast<EN_KIND_FISH>(StageTables::m_kindFishStage[stage][At(entry)]);
        // The big one of the third island waits for late in the story.
        if (m_StageNum == STAGE_SPECIAL_FISH && kind == EN_KIND_FISH::N026_DOROHEDORO &&
            Common::Get_SlotInt(Common::KEY_FINEVCPNUM, static_cast<int32_t>(EN_CP_NUM::NONE)) <
                static_cast<int32_t>(EN_CP_NUM::CP5_4))
            kind = EN_KIND_FISH::N014_PIONI;
        if (rule.goldMain) kind = GoldFrogRule(kind);
    } else {
        const int32_t entry = random.range_int(0, StageTables::MAX_KINDFISHSTAGE_SUB);
        kind = static_cast<EN_KIND_FISH>(StageTables::m_kindFishStage_SUB[stage][At(entry)]);
        if (rule.goldSub) kind = GoldFrogRule(kind);
    }
    return m_Flag_AlwaysOnlyFish ? m_AlwaysOnlyFish : kind;
}

// Swaps the drawn kind for the golden frog only if none is out, it is night, the frog of the
// player's current area is uncaught, and a draw from 0 to 999 gives 0. The area tested is
// m_NowAreaIdx, not the one being filled.
EN_KIND_FISH FishMakerManager::GoldFrogRule(EN_KIND_FISH kind) {
    if (m_NowGoldFlog || !m_IsNight || !m_IsNight()) return kind;
    if (PUB_Get_KEY_IMPORTANT_GOLDFLOG_AREA(m_NowAreaIdx)) return kind;
    if (engine().random().range_int(0, GOLDFLOG_ODDS) != 0) return kind;
    m_NowGoldFlog = true;
    return EN_KIND_FISH::N027_OUGONGAERU;
}

void FishMakerManager::PlaceAtRandom(Layer& layer, int32_t area) {
    gb::Object* shadow = layer.shadow[At(area)];
    if (!shadow || !StageTables::InRange(m_StageNum)) return;
    const int32_t p = engine().random().range_int(0, MAX_FISHPOS);
    shadow->set_position(layer.fishPos[At(m_StageNum)][At(area)][At(p)]);
}

void FishMakerManager::ShowShadow(Layer& layer, int32_t area) {
    gb::Object* shadow = layer.shadow[At(area)];
    gb::SpriteRenderer* sprite = layer.sprite[At(area)];
    FishShadowController* controller = layer.controller[At(area)];
    if (!shadow || !sprite) return;
    // An unfinished fade-out would otherwise run on and switch the shadow off at its end.
    engine().tweens().kill(sprite);
    // Only a hidden shadow starts from clear. One caught halfway through its fade-out keeps its
    // present alpha and rises from there, without a blink.
    if (!shadow->active_self()) sprite->set_color({1.0f, 1.0f, 1.0f, 0.0f});
    shadow->set_active(true);
    gb::Random& random = engine().random();
    const float delay = random.range_float(WAITTIME_SHADOWON_MIN, WAITTIME_SHADOWON_MAX);
    const float duration = random.range_float(SHADOWON_MIN, SHADOWON_MAX);
    gb::fade(engine().tweens(), *this, *sprite, SHADOW_ALPHA, duration)
        .delay(delay)
        .on_complete([controller] {
            if (controller) controller->PUB_Set_FlagHitNone(false);
        });
}

// The fish stays alive while hidden, so the same one, with the same record, comes back when the
// player returns. It moves to a new spawn point only after the fade, when the jump cannot be seen.
void FishMakerManager::HideShadow(Layer& layer, int32_t area) {
    gb::Object* shadow = layer.shadow[At(area)];
    gb::SpriteRenderer* sprite = layer.sprite[At(area)];
    if (!shadow || !sprite) return;
    engine().tweens().kill(sprite);
    gb::fade(engine().tweens(), *this, *sprite, 0.0f, SHADOWOFF).on_complete([this, &layer, shadow, area] {
        shadow->set_active(false);
        PlaceAtRandom(layer, area);
    });
}

void FishMakerManager::PUB_Set_AreaSenser(int32_t idx, bool FlagActive, bool FlagMain) {
    if (idx < 0 || idx >= MAXAREACNT_MAXIDX) return;
    Layer& layer = LayerOf(FlagMain);
    // Noted even for an empty area, so that a fish spawned there later is shown at once.
    layer.senser[At(idx)] = FlagActive;
    if (!layer.alive[At(idx)] || layer.leaving[At(idx)]) return;
    if (FlagActive) {
        ShowShadow(layer, idx);
    } else {
        HideShadow(layer, idx);
    }
}

void FishMakerManager::PUB_Decrease_Cnt_MakeFish(int32_t /*StageNum*/, int32_t Areaidx, bool FlagArea) {
    if (Areaidx < 0 || Areaidx >= MAXAREACNT_MAXIDX) return;
    Layer& layer = LayerOf(FlagArea);
    layer.alive[At(Areaidx)] = false;
    if (!layer.leaving[At(Areaidx)]) return;
    layer.leaving[At(Areaidx)] = false;
    // The player left while it faded out: finish the hide that was held back.
    gb::Object* shadow = layer.shadow[At(Areaidx)];
    // With the player still in the area, the shadow is left as it is for the next spawn to reuse.
    if (layer.senser[At(Areaidx)] || !shadow) return;
    shadow->set_active(false);
    PlaceAtRandom(layer, Areaidx);
}

void FishMakerManager::PUB_FishLeaving(int32_t Areaidx, bool FlagArea) {
    if (Areaidx < 0 || Areaidx >= MAXAREACNT_MAXIDX) return;
    Layer& layer = LayerOf(FlagArea);
    // A mark on an empty area would stick to the next fish there and make PUB_Set_AreaSenser
    // ignore it.
    if (layer.alive[At(Areaidx)]) layer.leaving[At(Areaidx)] = true;
}

void FishMakerManager::PUB_NGFish(EN_KIND_FISH Fishkind) {
    // Losing the frog lets GoldFrogRule draw another one.
    if (Fishkind == EN_KIND_FISH::N027_OUGONGAERU) m_NowGoldFlog = false;
}

void FishMakerManager::PUB_GetOUGONGAERU(int32_t NowAreaIdx) {
    if (NowAreaIdx < 0 || NowAreaIdx >= MAXNUM_GOLDFLOG) return;
    m_GoldFlogGet[At(NowAreaIdx)] = YES_GOLDGET;
    Common::Set_SlotInt(Common::GetIndexKey(Common::KEY_IMPORTANT_GOLDFLOG, NowAreaIdx), YES_GOLDGET);
}

bool FishMakerManager::PUB_Get_KEY_IMPORTANT_GOLDFLOG_AREA(int32_t checkidx) const {
    if (checkidx < 0 || checkidx >= MAXNUM_GOLDFLOG) return true;  // no frog lives there
    return m_GoldFlogGet[At(checkidx)] == YES_GOLDGET;
}

void FishMakerManager::PUB_Set_FlagMakeStop(bool setflag) {
    m_FlagMakeStop = setflag;
    // Only asks for the clear; the next timer run performs it, so the fish may stay up to
    // WAITTIME_MAX longer.
    if (setflag) m_FlagMakeStop_Clear = true;
}

void FishMakerManager::PUB_AlwaysOnlyFish(bool setflag, EN_KIND_FISH setFishkind, bool FlagClear) {
    m_Flag_AlwaysOnlyFish = setflag;
    m_AlwaysOnlyFish = setFishkind;
    // Passing true frees the areas but leaves the shadows and sensers alone, so the new kind takes
    // over in place.
    if (FlagClear) PUB_Clear_FishShadow(true);
}

// Must be called before the timer notices the new stage. ChangeStage uses the mark up, so each
// voyage needs its own call.
void FishMakerManager::PUB_Set_ShipMoveFlag(bool early) {
    m_ShipMoveFlag = true;
    m_ShipMoveFlag_EarlyShip = early;
}

void FishMakerManager::PUB_SetNowAreaIdx(int32_t idx) {
    if (idx < 0 || idx >= MAXNUM_GOLDFLOG) return;
    m_NowAreaIdx = idx;
    if (m_GameUiController) m_GameUiController->call_required("PUB_SetNowAreaIdx", idx);
}

// With false, fades are killed, shadows hidden and sensers reset. With true, only the areas are
// freed, so shadows stay visible and refilled areas know whether the player is there.
void FishMakerManager::PUB_Clear_FishShadow(bool SetactiveNone) {
    const bool known = StageTables::InRange(m_StageNum);
    m_Main.maxAreaCnt = known ? m_Main.cntAreaSenser[At(m_StageNum)] : 0;
    m_Sub.maxAreaCnt = known ? m_Sub.cntAreaSenser[At(m_StageNum)] : 0;
    for (Layer* layer : {&m_Main, &m_Sub}) {
        for (int32_t i = 0; i < MAXAREACNT_MAXIDX; ++i) {
            layer->alive[At(i)] = false;
            layer->leaving[At(i)] = false;
            if (SetactiveNone) continue;
            layer->senser[At(i)] = false;
            if (gb::SpriteRenderer* sprite = layer->sprite[At(i)]) engine().tweens().kill(sprite);
            if (gb::Object* shadow = layer->shadow[At(i)]) shadow->set_active(false);
        }
    }
    m_NoChangePos = SetactiveNone;
    // Every fishing stage's area parent goes off before the current one goes on, so only one set
    // of areas is active.
    for (int32_t stage = 0; stage < MAX_STAGE; ++stage) {
        gb::Object* oya = m_OyaAreaSenser[At(stage)];
        if (oya && StageTables::Rules[At(stage)].makeFish) oya->set_active(false);
    }
    const StageTables::StageRule* rule = RuleOf(m_StageNum);
    if (rule && rule->makeFish && m_OyaAreaSenser[At(m_StageNum)])
        m_OyaAreaSenser[At(m_StageNum)]->set_active(true);
    // Filling may resume, and since no fish is left on record, a golden frog may be drawn again.
    Flag_ClearWait = false;
    m_NowGoldFlog = false;
}

bool FishMakerManager::PUB_IsAlive(int32_t idx, bool FlagMain) const {
    return idx >= 0 && idx < MAXAREACNT_MAXIDX && LayerOf(FlagMain).alive[At(idx)];
}

FishShadowController* FishMakerManager::PUB_GetShadow(int32_t idx, bool FlagMain) const {
    return idx >= 0 && idx < MAXAREACNT_MAXIDX ? LayerOf(FlagMain).controller[At(idx)] : nullptr;
}

}  // namespace gb::game

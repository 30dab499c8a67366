/*
 * Runs the reeling contest from hook to landing or loss. PUB_GageOpen reads the equipment from the
 * host and sets up hearts, hit area and speeds; Update then narrows the area while PUB_GageHit
 * judges each tap by the bar's position. A good strike pauses everything until its text has faded,
 * when OnGoodShown places a fresh area or, with no hearts left, stops the shrinking. Flag_GageUpd
 * says that a contest is running, m_Flag_GageUpdStop that it is paused, and m_HitNum holds the
 * hearts left.
 */
#include "game/field/fish_gage_controller.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/tween/fade.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/field/fish_gage_host.h"
#include "game/foundation/fish_para.h"
#include "game/ui_anim/ani_move_hol.h"

namespace gb::game {
namespace {

constexpr gb::Color TEXT_RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr gb::Color TEXT_BLUE{0.0f, 0.0f, 1.0f, 1.0f};
constexpr float DRESS_BONUS = 0.1f;
constexpr float DRESS_BONUS_PASTE = 0.3f;
constexpr float PASTE_WIDTH_BONUS = 0.2f;
constexpr float HIT_AREA_MARGIN_LEFT = 2.0f;
constexpr float HIT_AREA_MARGIN_RIGHT = 4.0f;
constexpr float HEART_POP_SCALE = 1.6f;
constexpr float HEART_POP_TIME = 0.2f;

// Reads the table without a range check; PUB_GageOpen has already refused a bad kind.
float Sts(EN_KIND_FISH kind, FishPara::EN_IDX_FISHSTS idx) {
    return FishPara::FishSTS[static_cast<size_t>(kind)][static_cast<size_t>(idx)];
}

bool IsFood(int32_t food, EN_FOOD which) {
    return food == static_cast<int32_t>(which);
}

// Each paste suits one size class of fish.
bool PasteMatches(int32_t food, int32_t size_class) {
    return (IsFood(food, EN_FOOD::F07_PASTE) && size_class == FishPara::SIZE_M) ||
           (IsFood(food, EN_FOOD::F08_SP_PASTE) && size_class == FishPara::SIZE_S) ||
           (IsFood(food, EN_FOOD::F09_HP_PASTE) && size_class == FishPara::SIZE_L);
}

}  // namespace

void FishGageController::Start() {
    if (m_Gage) m_Gage->set_active(false);
    if (m_GageCanvas) m_GageCanvas->set_alpha(0.0f);
    if (m_HitText) m_HitText->object().set_active(false);
}

FishGageHost* FishGageController::Host() const {
    // Null when no controller is linked or the linked one doesn't implement FishGageHost; callers
    // handle both alike.
    return dynamic_cast<FishGageHost*>(m_GameUiController);
}

float FishGageController::GageWidth() const {
    const gb::RectTransform* rect = m_GageFrame ? m_GageFrame->rect() : nullptr;
    return rect ? rect->size_delta.x : 0.0f;
}

// Works out the modifiers for one fish, resetting those of the last one. It must run before the
// hearts and widths are computed, since both use its results.
void FishGageController::ApplyEquipment() {
    FishGageHost* host = Host();
    const bool boost = host && host->PUB_Get_BoostMode() == EN_BOOST::GAGE;
    m_KEISUU_FishBar_Speed = boost ? 1.5f : 1.0f;
    m_KEISUU_GageWidth_Speed = boost ? 0.5f : 1.0f;

    m_SetFood = host ? host->PUB_Use_Food() : -1;
    if (host) m_FishPara = host->PUB_Get_FishPara();
    m_StartHPDecrease = 0;
    m_KEISUUGageWidth = 0.0f;
    float dress_bonus = DRESS_BONUS;
    if (IsFood(m_SetFood, EN_FOOD::F04_TUNOEBI)) m_StartHPDecrease = 1;
    if (IsFood(m_SetFood, EN_FOOD::F05_SP_TUNOEBI)) m_StartHPDecrease = 2;
    if (IsFood(m_SetFood, EN_FOOD::F06_HP_TUNOEBI)) m_StartHPDecrease = 3;
    if (PasteMatches(m_SetFood, m_FishPara.m_KindFishSize)) {
        m_KEISUUGageWidth = PASTE_WIDTH_BONUS;
        dress_bonus = DRESS_BONUS_PASTE;
    }

    m_SetRod = host ? host->PUB_Get_Rod() : -1;
    // The count of misses that loses the fish: with 1 the first miss does, with 2 the first shows
    // "MISS" and the second loses it. Good strikes don't restore it.
    m_HitSafeNG = m_SetRod == static_cast<int32_t>(EN_ROD::R03_SHELL) ? 2 : 1;

    m_SetDress = host ? host->PUB_Get_Dress() : -1;
    // Replaces the paste's bonus and doesn't add to it: a matching paste alone gives 0.2, this
    // dress alone 0.1, and both together 0.3.
    if (m_SetDress == static_cast<int32_t>(EN_DRESS::D03_INDIAN)) m_KEISUUGageWidth = dress_bonus;
}

// True means the bait's head start has already landed the fish and no gauge opens. False means
// that the gauge is open, or that the kind was invalid and nothing was set up.
bool FishGageController::PUB_GageOpen(EN_KIND_FISH KindFish) {
    const auto kind = static_cast<int32_t>(KindFish);
    if (kind < 0 || kind >= static_cast<int32_t>(EN_KIND_FISH::NUM)) {
        gb::log::error("reel gauge: no fish kind " + std::to_string(kind));
        return false;
    }
    ApplyEquipment();
    m_HitNum = static_cast<int32_t>(Sts(KindFish, FishPara::EN_IDX_FISHSTS::HEART));
    ReplayHitEffect();
    // A head start of 3 against a fish with 2 hearts ends here, before hearts and hit area are
    // prepared.
    if (m_StartHPDecrease >= m_HitNum) {
        ShowText("HIT!", TEXT_RED, 0.2f, 0.1f);
        return true;
    }
    ShowHearts();

    const float width = GageWidth();
    // Both terms are shares of the frame: at width 300, a fish's share of 0.4 and a bonus of 0.2
    // give 120 + 60 = 180.
    m_MAXGageWidth = width * Sts(KindFish, FishPara::EN_IDX_FISHSTS::GAGE_WIDTH) + width * m_KEISUUGageWidth;
    PlaceHitArea();
    m_FishBar_Speed = Sts(KindFish, FishPara::EN_IDX_FISHSTS::BAR_SPEED) * m_KEISUU_FishBar_Speed;
    if (m_FishBar) m_FishBar->PUB_UpdateMoveSpeed(m_FishBar_Speed);
    // GAGE_SPEED is the time a full area takes to vanish, so a larger value is easier: 180 over 6
    // seconds shrinks by 30 a second, or by 15 with the gauge boost.
    m_GageWidth_Speed =
        m_MAXGageWidth / Sts(KindFish, FishPara::EN_IDX_FISHSTS::GAGE_SPEED) * m_KEISUU_GageWidth_Speed;

    Flag_GageUpd = true;
    SetHitAreaColor(false);
    ShowText("HIT!", TEXT_RED, 0.2f, 0.1f);
    if (m_Gage) m_Gage->set_active(true);
    if (m_GageCanvas) {
        gb::CanvasGroup* group = m_GageCanvas;
        // Stops a closing fade that may still be running; its completion would otherwise hide the
        // gauge just opened.
        engine().tweens().kill(group);
        gb::fade(engine().tweens(), *group, *group, 1.0f, 0.25f).delay(0.3f);
    }
    return false;
}

// Every heart of the fish is full at first; the bait's head start empties the top ones a
// moment later, so the player sees them go.
void FishGageController::ShowHearts() {
    for (size_t i = 0; i < m_Hearts.size(); ++i) {
        if (!m_Hearts[i]) continue;
        m_Hearts[i]->set_active(static_cast<int32_t>(i) < m_HitNum);
        m_Hearts[i]->set_local_scale({1.0f, 1.0f, 1.0f});
        PlayHeart(i, "Full");
    }
    // Copied because m_HitNum is lowered below, before the delayed callback runs. With 5 hearts
    // and a head start of 2, the callback empties hearts 4 and 3, and 3 remain to be won.
    const int32_t top = m_HitNum;
    const int32_t emptied = m_StartHPDecrease;
    engine().tweens().wait(*this, 0.1f).on_complete([this, top, emptied] {
        for (int32_t i = top - 1; i >= top - emptied; --i)
            PlayHeart(static_cast<size_t>(i), "Empty");
    });
    m_HitNum -= m_StartHPDecrease;
}

void FishGageController::PlayHeart(size_t index, const char* state) {
    gb::Animator* animator =
        index < m_Hearts.size() && m_Hearts[index] ? m_Hearts[index]->get_component<gb::Animator>() : nullptr;
    if (animator) animator->play(state);
}

void FishGageController::ReplayHitEffect() {
    if (!m_HitEffect) return;
    m_HitEffect->set_active(false);  // an animator starts over when it is enabled again
    m_HitEffect->set_active(true);
}

void FishGageController::PlaceHitArea() {
    m_NOWGageWidth = m_MAXGageWidth;
    // The largest x that keeps the area inside the right margin: 300 - 4 - 180 = 116, so x falls
    // between 2 and 116. For an area too wide to fit, this drops below the left margin, and min
    // and max keep the range in order.
    const float far = GageWidth() - HIT_AREA_MARGIN_RIGHT - m_NOWGageWidth;
    const float x = engine().random().range_float(std::min(HIT_AREA_MARGIN_LEFT, far),
                                                  std::max(HIT_AREA_MARGIN_LEFT, far));
    if (gb::RectTransform* rect = m_HitArea ? m_HitArea->rect() : nullptr) {
        rect->anchored_position = {x, 0.0f};
        rect->size_delta = {m_NOWGageWidth, GAGE_HEIGHT};
    }
}

void FishGageController::SetHitAreaColor(bool red) {
    Flag_GageRED = red;
    if (m_HitAreaImage) m_HitAreaImage->set_color(red ? GAGECOLOR_RED : GAGECOLOR_DEF);
}

void FishGageController::Update() {
    if (Flag_GageUpd && !m_Flag_GageUpdStop) ShrinkHitArea(engine().clock().delta_time());
}

void FishGageController::ShrinkHitArea(float dt) {
    gb::RectTransform* rect = m_HitArea ? m_HitArea->rect() : nullptr;
    if (!rect) return;
    // Only the width changes, so the left edge stays put and the right edge closes in on it.
    const float width = rect->size_delta.x - m_GageWidth_Speed * dt;
    if (width <= GAGEWIDTH_RED && !Flag_GageRED) SetHitAreaColor(true);
    rect->size_delta = {std::max(width, 0.0f), GAGE_HEIGHT};
    if (width <= 0.0f) {
        // Clears Flag_GageUpd before the host is told, so the loss is reported once and not again
        // on the next frame.
        GageNG();
        if (FishGageHost* host = Host()) host->PUB_FS_FishingNG();
    }
}

// Both ends count as hits. The comparison holds because area and bar measure x from the same left
// edge.
bool FishGageController::PUB_BarInHitArea() const {
    const gb::RectTransform* area = m_HitArea ? m_HitArea->rect() : nullptr;
    const gb::RectTransform* bar = m_FishBar ? m_FishBar->object().rect() : nullptr;
    return area && bar && area->anchored_position.x <= bar->anchored_position.x &&
           bar->anchored_position.x <= area->anchored_position.x + area->size_delta.x;
}

// Returns the hearts left, with 0 for a landed fish, or RESGAGEHIT_NG when the fish is lost, or
// RESGAGEHIT_STOP for a tap during the pause. FlagMiss is set on a forgiven miss and never cleared
// here, so the caller must reset it before the call.
int32_t FishGageController::PUB_GageHit(bool /*DebugFishALLOK*/, bool& FlagMiss) {
    if (m_Flag_GageUpdStop) return RESGAGEHIT_STOP;
    if (PUB_BarInHitArea()) {
        StrikeGood();
        return m_HitNum;
    }
    m_HitSafeNG -= 1;
    if (m_HitSafeNG <= 0) {
        if (m_FishBar) m_FishBar->PUB_UpdateMoveSpeed(FISHBAR_SPEEDSTOP);
        GageNG();
        return RESGAGEHIT_NG;
    }
    ShowText("MISS", TEXT_BLUE, 0.4f, 0.1f);
    FlagMiss = true;
    return m_HitNum;
}

void FishGageController::StrikeGood() {
    m_Flag_GageUpdStop = true;
    if (m_FishBar) m_FishBar->PUB_UpdateMoveSpeed(FISHBAR_SPEEDSTOP);
    const int32_t n = HeartsPerGood();
    // Stops at zero, so a strike worth more than the hearts left can't make the count negative.
    for (int32_t k = 0; k < n && m_HitNum > 0; ++k) {
        m_HitNum -= 1;
        // Lowered first, the count is also the index of the topmost full heart: going from 3 to 2
        // empties heart 2.
        const auto index = static_cast<size_t>(m_HitNum);
        if (index < m_Hearts.size() && m_Hearts[index]) {
            gb::Object& heart = *m_Hearts[index];
            engine().tweens().scale(heart, HEART_POP_SCALE, HEART_POP_TIME);
            // Waits for the growth to finish before shrinking back, since both tweens drive the
            // same scale.
            engine().tweens().scale(heart, 1.0f, HEART_POP_TIME).delay(HEART_POP_TIME);
        }
        PlayHeart(index, "Empty");
    }
    // The pause lasts as long as the text, 0.6 + 0.4 = 1 second, and OnGoodShown lifts it.
    ShowText("GOOD", TEXT_RED, 0.6f, 0.4f, &FishGageController::OnGoodShown);
}

void FishGageController::OnGoodShown() {
    m_Flag_GageUpdStop = false;
    if (m_FishBar) m_FishBar->PUB_UpdateMoveSpeed(m_FishBar_Speed);
    if (m_HitNum > 0) {
        // The new area is back at full width, so every good strike also renews the time left.
        PlaceHitArea();
        SetHitAreaColor(false);
    } else {
        // The fish is landed; without this the area would go on shrinking and report a loss.
        Flag_GageUpd = false;
    }
}

int32_t FishGageController::HeartsPerGood() {
    int32_t n = 1;
    if (m_SetRod == static_cast<int32_t>(EN_ROD::R02_NORMAL) ||
        m_SetRod == static_cast<int32_t>(EN_ROD::R09_FLOG)) {
        n = engine().random().range_int(1, 3);
    } else if (m_SetRod == static_cast<int32_t>(EN_ROD::R04_HORN)) {
        n = 2;
    }
    // Bait and dress add to the rod's number: the horn rod's 2, this second bait's 2 and the devil
    // dress's 1 take 5 hearts.
    if (IsFood(m_SetFood, EN_FOOD::F01_HIMOMUSI)) n += 1;
    if (IsFood(m_SetFood, EN_FOOD::F02_SP_HIMOMUSI)) n += 2;
    if (IsFood(m_SetFood, EN_FOOD::F03_HP_HIMOMUSI)) n += 3;
    if (m_SetDress == static_cast<int32_t>(EN_DRESS::D02_DEVIL)) n += 1;
    return n;
}

void FishGageController::GageNG() {
    m_HitNum = RESGAGEHIT_NG;
    ShowText("BAD", TEXT_BLUE, 0.4f, 0.1f);
    Flag_GageUpd = false;
}

void FishGageController::PUB_GageClose() {
    m_HitNum = 0;
    if (!m_GageCanvas) {
        if (m_Gage) m_Gage->set_active(false);
        return;
    }
    gb::CanvasGroup* group = m_GageCanvas;
    // The callback holds the gauge object itself, as it needs nothing else from the controller.
    gb::Object* gage = m_Gage;
    engine().tweens().kill(group);
    gb::fade(engine().tweens(), *group, *group, 0.0f, 0.5f).on_complete([gage] {
        if (gage) gage->set_active(false);
    });
}

void FishGageController::ShowText(std::string_view text, gb::Color color, float delay, float fade,
                                  void (FishGageController::*then)()) {
    if (!m_HitText) {
        // Without a label the follow-up runs at once, or a good strike would leave the gauge
        // paused.
        if (then) (this->*then)();
        return;
    }
    gb::Text* label = m_HitText;
    // Killed without completing, so the text shown before never runs what was to follow it.
    engine().tweens().kill(label);
    m_HitTextThen = then;
    label->set_text(text);
    // Puts alpha back to 1, since the previous text faded to 0.
    label->set_color({color.r, color.g, color.b, 1.0f});
    label->object().set_active(true);
    gb::fade(engine().tweens(), *label, *label, 0.0f, fade)
        .delay(delay)
        .on_complete([this, label] {
            label->object().set_active(false);
            // Emptied before the call, so the follow-up runs once and may itself show a text with
            // its own follow-up.
            if (auto next = std::exchange(m_HitTextThen, nullptr)) (this->*next)();
        });
}

}  // namespace gb::game

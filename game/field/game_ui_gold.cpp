/*
 * Loads, changes, saves and shows the player's gold. An update stores and saves the new total at
 * once, while the text counts up or down to it, so the amount held doesn't wait for the animation.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/tween/text_tweens.h"
#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"

namespace gb::game {
namespace {

constexpr gb::Color GOLD_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr gb::Color GOLD_RED{1.0f, 0.0f, 0.0f, 1.0f};

// Takes 64 bits so that a sum beyond the int32_t range is clamped instead of overflowing.
int32_t ClampGold(int64_t gold) {
    return static_cast<int32_t>(std::clamp<int64_t>(gold, 0, Common::PRM_MAX_GOLD));
}

}  // namespace

// A stored amount outside 0 .. PRM_MAX_GOLD (a damaged save) loads clamped into it.
void GameUiController::LoadGold() {
    const int32_t stored = Common::Get_SlotInt(Common::KEY_GOLD, 200);
    m_Gold = ClampGold(stored);
    if (stored < 0) gb::log::warning("stored gold " + std::to_string(stored) + " is negative; loading 0");
}

void GameUiController::PUB_UPDGold(int32_t updGold) {
    const int32_t total = ClampGold(int64_t{m_Gold} + updGold);
    if (m_GoldText) {
        gb::TweenSystem& tweens = engine().tweens();
        // Ends a count still running on this text, or two would write to it in turn.
        tweens.kill(m_GoldText);
        gb::Text* text = m_GoldText;
        tweens
            .count(
                *text, text, m_Gold, total, [text](const std::string& s) { text->set_text(s); },
                GOLD_COUNT_TIME)
            .on_complete([this, total] { ShowGold(total); });
    }
    // Has to follow the tween's start, which takes the old m_Gold as the number to count from.
    m_Gold = total;
    Common::Set_SlotInt(Common::KEY_GOLD, m_Gold);
    PUB_PlaySE(updGold > 0 ? EN_SE::E21_SELL : EN_SE::E22_PAY, 1.0f);
}

void GameUiController::ShowGold(int32_t gold) {
    if (!m_GoldText) return;
    m_GoldText->set_text(gb::format_thousands(gold));
    m_GoldText->set_color(gold >= Common::PRM_MAX_GOLD ? GOLD_RED : GOLD_WHITE);
}

}  // namespace gb::game

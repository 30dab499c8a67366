// The timed boosts: started by a rewarded video, shown by the boost tab's countdown, ended
// when it runs out or when the player releases the boost.
#include <cstdio>

#include "engine/engine.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"

namespace gb::game {
namespace {

constexpr float LAST_SECONDS = 10.0f;
constexpr gb::Color TIMER_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr gb::Color TIMER_RED{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void GameUiController::PUB_BoostMode(int32_t mode) {
    CallLink(m_PowerUpWindow, "PUB_CloseCheck");
    if (m_BoostMode != EN_BOOST::NULL_) {
        // The countdown ends the running boost at its next step.
        m_AdsTimer = ADS_TIMER_RELEASE;
        return;
    }
    if (mode != static_cast<int32_t>(EN_BOOST::ITEM) && mode != static_cast<int32_t>(EN_BOOST::GAGE)) return;
    PUB_PlaySE(EN_SE::E38_POWER_UP, 1.0f);
    CallLink(m_PowerUpWindow, "PUB_CloseWindows");
    m_BoostMode = static_cast<EN_BOOST>(mode);
    Start_AdsTimer();
    CallLink(m_PowerUpWindow, "PUB_ReleaseText");
}

void GameUiController::PUB_SellGoldx2() {
    CallLink(m_SellWindow, "PUB_AdsSellOk");
}

void GameUiController::Start_AdsTimer() {
    m_AdsTimer = PRM_ADS_TIMER;
    ShowAdsTimer();
    if (m_BoostEffect) m_BoostEffect->set_active(true);
    if (!m_BoostTab) {
        m_AdsTimerExec = true;
        return;
    }
    engine().tweens().kill(m_BoostTab);
    engine().tweens().anchor_move_x(*m_BoostTab, BOOST_TAB_IN_X, BOOST_TAB_TIME).on_complete([this] {
        m_AdsTimerExec = true;
    });
}

void GameUiController::StepAdsTimer(float dt) {
    m_AdsTimer -= dt;
    if (m_AdsTimer > ADS_TIMER_END) {
        ShowAdsTimer();
        return;
    }
    EndBoost();
}

void GameUiController::EndBoost() {
    m_AdsTimerExec = false;
    m_AdsTimer = 0.0f;
    ShowAdsTimer();
    m_BoostMode = EN_BOOST::NULL_;
    if (m_BoostTab) {
        engine().tweens().kill(m_BoostTab);
        engine().tweens().anchor_move_x(*m_BoostTab, BOOST_TAB_OUT_X, BOOST_TAB_TIME);
    }
    if (m_BoostEffect) m_BoostEffect->set_active(false);
    CallLink(m_PowerUpWindow, "PUB_TimeOutText");
}

// Whole minutes and seconds, "04:59"; red over the last ten seconds; "00:00" once over.
void GameUiController::ShowAdsTimer() {
    if (!m_BoostTimeText) return;
    const int total = m_AdsTimer > ADS_TIMER_END ? static_cast<int>(m_AdsTimer) : 0;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", total / 60 % 100, total % 60);
    if (m_BoostTimeText->text() != text) m_BoostTimeText->set_text(text);
    m_BoostTimeText->set_color(total > 0 && m_AdsTimer <= LAST_SECONDS ? TIMER_RED : TIMER_WHITE);
}

}  // namespace gb::game

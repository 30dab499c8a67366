/*
 * Offers a rest until morning or night and charges for it at an inn. PUB_OpenSelect (home) or
 * PUB_Inn (inn) first sets m_FlagHome, which PUB_Open reads to show or hide the prices and Pay
 * reads to charge or not. Both buttons go through Pay and then Sleep, which moves the clock and
 * closes the window.
 */
#include "game/menus/rest_window.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/day_clock.h"

namespace gb::game {
namespace {

constexpr std::string_view SELECT_REST = "SELECTBUTTON_RESTWINDOW";
constexpr std::string_view SELECT_NO = "SELECTBUTTON_NOPAY";

}  // namespace

RestWindow::RestWindow() : Component("RestWindow") {
    bind_method("PUB_OpenSelect", [this] { PUB_OpenSelect(); });
    bind_method_int("PUB_Inn", [this](int gold) { PUB_Inn(gold); });
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("BTN_Morning", [this] { BTN_Morning(); });
    bind_method("BTN_Night", [this] { BTN_Night(); });
    bind_method("PUB_SetStoryFlag_ON", [this] { PUB_SetStoryFlag_ON(); });
}

void RestWindow::Start() {
    SetFixedLabels(m_Labels);
    ShowPrices();
}

// The bed asks whether to rest; the answer "rest" opens the window through the field controller.
void RestWindow::PUB_OpenSelect() {
    // Set before the controller check, so the rest is free even when no question can be shown.
    m_FlagHome = true;
    if (!m_UiMng) return;
    m_UiMng->PUB_SetActive_SelectMessage(true, 0, false);
    m_UiMng->PUB_Set_SelectBtn(true, EN_SELECTBUTTON::SHOP_RESTWINDOW, Localize::Get(SELECT_REST));
    m_UiMng->PUB_Set_SelectBtn(false, EN_SELECTBUTTON::NONE_EVENT, Localize::Get(SELECT_NO));
}

// A negative price (a damaged townsperson setting) is free rather than a gift of gold.
void RestWindow::PUB_Inn(int32_t gold) {
    m_FlagHome = false;
    // Clamping also protects Pay, which hands the negated price to PUB_UPDGold: a price of -50
    // would otherwise add 50 gold.
    m_GOLD_REST = gold < 0 ? 0 : gold;
    ShowPrices();
}

void RestWindow::ShowPrices() {
    const std::string price = std::to_string(m_GOLD_REST) + "G";
    SetText(m_01_Morning_GoldText, price);
    SetText(m_02_Night_GoldText, price);
}

void RestWindow::PUB_Open() {
    // At home the price texts are hidden, since they still hold the last inn's price or the
    // default "300G".
    SetShown(m_01_Morning_GoldText, !m_FlagHome);
    SetShown(m_02_Night_GoldText, !m_FlagHome);
    if (m_Window) m_Window->open();
}

bool RestWindow::Pay() {
    if (m_FlagHome || !m_UiMng) return true;
    // Gold equal to the price is enough: at 300G a purse of 300 pays, while 299 gets the message
    // and keeps its gold.
    if (m_UiMng->PUB_GetGold() < m_GOLD_REST) {
        if (m_UiMng->m_ShortMessage)
            m_UiMng->m_ShortMessage->call_method("PUB_ShowMessage", static_cast<int>(EN_STR_KEY_SH_MES::SH100_NOT_GOLD));
        return false;
    }
    m_UiMng->PUB_UPDGold(-m_GOLD_REST);
    return true;
}

void RestWindow::Sleep(int32_t hour) {
    if (m_DayNightMng) m_DayNightMng->PUB_Set_GameTime(hour, true, false);
    if (m_Window) m_Window->close();
}

void RestWindow::BTN_Morning() {
    // A failed payment leaves the window open, the clock alone and the story flag set for a later
    // try.
    if (!Pay()) return;
    Sleep(CHANGE_MORNING);
    if (!m_StoryFlag) return;
    // Cleared before the story is called, so one request advances the story once and a new request
    // made during the call is not lost.
    m_StoryFlag = false;
    if (m_UiMng && m_UiMng->m_StoryManager) m_UiMng->m_StoryManager->call_method("PUB_StorySeq");
}

void RestWindow::BTN_Night() {
    // Asked before Pay, so choosing night while it is already night costs nothing and leaves the
    // window open.
    if (m_DayNightMng && m_DayNightMng->PUB_IsNight()) {
        if (m_UiMng && m_UiMng->m_ShortMessage)
            m_UiMng->m_ShortMessage->call_method("PUB_ShowMessage", static_cast<int>(EN_STR_KEY_SH_MES::SH51_IN_NIGHT));
        return;
    }
    if (!Pay()) return;
    Sleep(CHANGE_NIGHT);
}

}  // namespace gb::game

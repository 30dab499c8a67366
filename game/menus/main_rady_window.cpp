/*
 * Runs the in-game menu as a main panel and a row of lists that slide over it. BTN_Rady_Open
 * starts on the main panel, from which BTN_PanelOpen brings in a list, while OpenList starts
 * directly on rods or bait. m_open guards the entry and close buttons, m_PanelIdx tells BTN_Close
 * whether to go back or shut, and each opening gives the shared close button its own handler. Work
 * that must wait for a slide is kept in m_MainSlid or m_Shut and run once on completion.
 */
#include "game/menus/main_rady_window.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/equipment_list_window.h"
#include "game/menus/main_fish_list_window.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {

MainRadyWindow::MainRadyWindow() : Component("MainRadyWindow") {
    bind_method("BTN_Rady_Open", [this] { BTN_Rady_Open(); });
    bind_method("BTN_Lod_Open", [this] { BTN_Lod_Open(); });
    bind_method("BTN_Food_Open", [this] { BTN_Food_Open(); });
    bind_method_int("BTN_PanelOpen", [this](int id) { BTN_PanelOpen(id); });
    // The three close names are also passed as strings to ShowCloseEvent, which binds by name, so
    // both spellings must agree.
    bind_method("BTN_Close", [this] { BTN_Close(); });
    bind_method("BTN_LodClose", [this] { BTN_LodClose(); });
    bind_method("BTN_FoodClose", [this] { BTN_FoodClose(); });
    bind_method("PUB_Close", [this] { PUB_Close(); });
}

void MainRadyWindow::Start() {
    RememberAndHide(m_Window);
    // Starts at 1 because entry 0 is the main panel, which stays in place.
    for (int32_t i = 1; i < static_cast<int32_t>(m_SubPanels.size()); ++i) {
        PlaceX(m_SubPanels[static_cast<size_t>(i)], PANEL_OUT_X);
        SetShown(m_SubPanels[static_cast<size_t>(i)], false);
    }
    if (m_TitleText) m_TitleText->set_alpha(0.0f);
    for (const ST_LABEL& label : m_Labels)
        SetText(label.m_Text, Localize::Get(label.m_Key));
}

gb::Object* MainRadyWindow::Panel(EN_PANEL_TYPE type) const {
    return ViewAt(m_SubPanels, static_cast<int32_t>(type));
}

// The type must be below PANEL_NUM, since LBL_TITLE has no entry for TITLE.
void MainRadyWindow::ShowTitle(EN_PANEL_TYPE type) {
    gb::Text* title = m_TitleText;
    if (!title) return;
    // Starts fully transparent, so the new text fades in from nothing even if the last fade was
    // cut short.
    title->set_color({LBL_COLOR.r, LBL_COLOR.g, LBL_COLOR.b, 0.0f});
    engine().tweens().kill(title);
    engine().tweens().to_color(
        *this, title, [title] { return title->color(); }, [title](gb::Color c) { title->set_color(c); },
        LBL_COLOR, TITLE_FADE_TIME);
    SetText(title, Localize::Get(LBL_TITLE[static_cast<size_t>(type)]));
}

void MainRadyWindow::SlideX(gb::Object* part, float x, float time) {
    if (!part || !part->rect()) return;
    engine().tweens().kill(part);
    engine().tweens().anchor_move_x(*part, x, time);
}

void MainRadyWindow::SlideY(gb::Object* part, float y, float time) {
    if (!part || !part->rect()) return;
    engine().tweens().kill(part);
    engine().tweens().anchor_move_y(*part, y, time);
}

// Without a main panel there is no slide to wait for, so `done` runs at once and the caller's
// cleanup still happens.
void MainRadyWindow::SlideMain(float x, std::function<void()> done) {
    gb::Object* main = Panel(EN_PANEL_TYPE::RADY);
    if (!main || !main->rect()) {
        if (done) done();
        return;
    }
    engine().tweens().kill(main);
    if (m_PanelsGroup) m_PanelsGroup->set_blocks_input(false);
    // Kept here rather than in the completion, which stays small enough to need no storage; a
    // new slide kills the old one, whose continuation would never have run either.
    m_MainSlid = std::move(done);
    engine().tweens().anchor_move_x(*main, x, PANEL_TIME).on_complete([this] {
        if (m_PanelsGroup) m_PanelsGroup->set_blocks_input(true);
        RunOnce(m_MainSlid);
    });
}

// Placing the panel kills its slide, and with it the completion that would let the panels take
// taps again, so that is done here.
void MainRadyWindow::PlaceMain(float x) {
    PlaceX(Panel(EN_PANEL_TYPE::RADY), x);
    if (m_PanelsGroup) m_PanelsGroup->set_blocks_input(true);
}

void MainRadyWindow::PlaceX(gb::Object* part, float x) {
    if (!part || !part->rect()) return;
    engine().tweens().kill(part);
    part->rect()->anchored_position.x = x;
}

void MainRadyWindow::OpenWith(gb::Object* bar, const char* close) {
    SlideY(bar, BTNS_HIDDEN_Y, BTNS_TIME);
    SlideY(m_CloseBtnRect, 0.0f, BTNS_TIME);
    if (m_CloseBtn) ShowCloseEvent(close);
    m_open = true;
    // A close may still be sliding the field's buttons back; clearing the flag lets the next
    // PUB_Close do its work.
    m_CloseWaite = false;
}

// Needs m_CloseBtn to be set. On the first opening with BTN_Close, entry 0 is made and swapped in,
// and entry 0 then holds the button's original event. Opening the rods next swaps that pair back,
// then makes entry 1 for BTN_LodClose and swaps it in, so the original event now rests in entry 1.
void MainRadyWindow::ShowCloseEvent(const char* close) {
    gb::UiEvent& button = m_CloseBtn->on_click();
    // The binding on show goes back to its place (and the button gets what that place held).
    if (m_CloseShown >= 0) std::swap(button, m_CloseEvents[static_cast<size_t>(m_CloseShown)].m_Event);
    // Compares the text, as equal literals need not share an address. The pointer itself is
    // stored, so `close` must outlive this window, as a literal does.
    auto it = std::find_if(m_CloseEvents.begin(), m_CloseEvents.end(),
                           [close](const CloseEvent& e) { return std::strcmp(e.m_Method, close) == 0; });
    if (it == m_CloseEvents.end()) {
        it = m_CloseEvents.insert(m_CloseEvents.end(), CloseEvent{close, {}});
        it->m_Event.add_method(*this, close);
    }
    std::swap(button, it->m_Event);
    // An index stays valid when a later insert moves the vector's storage; an iterator would not.
    m_CloseShown = static_cast<int>(it - m_CloseEvents.begin());
}

void MainRadyWindow::BTN_Rady_Open() {
    if (m_open) return;  // already open: the tab is on its way out
    ShowTitle(EN_PANEL_TYPE::RADY);
    // Whatever a quick close left sliding, the menu opens on its main panel.
    HideListsBut(EN_PANEL_TYPE::RADY);
    PlaceMain(0.0f);
    m_PanelIdx = EN_PANEL_TYPE::RADY;
    OpenWith(m_MoveBtnsRect, "BTN_Close");
    if (m_Window) m_Window->open();
    SlideIn(engine().tweens());
}

void MainRadyWindow::BTN_Lod_Open() {
    OpenList(EN_PANEL_TYPE::LOD_LIST, "BTN_LodClose");
}

void MainRadyWindow::BTN_Food_Open() {
    OpenList(EN_PANEL_TYPE::FOOD_LIST, "BTN_FoodClose");
}

// The list is put in place without a slide of its own, and the main panel waits off screen,
// because the whole window slides in. m_PanelIdx is left alone, since these lists close through
// CloseList and not BTN_Close.
void MainRadyWindow::OpenList(EN_PANEL_TYPE type, const char* close) {
    if (m_open) return;
    ShowTitle(type);
    OpenWith(m_FishBtnsRect, close);
    HideListsBut(type);
    SetShown(Panel(type), true);
    PlaceX(Panel(type), 0.0f);
    PlaceMain(PANEL_OUT_X);
    RefreshList(type);
    if (m_Window) m_Window->open();
    SlideIn(engine().tweens());
}

void MainRadyWindow::BTN_LodClose() {
    CloseList(EN_PANEL_TYPE::LOD_LIST);
}

void MainRadyWindow::BTN_FoodClose() {
    CloseList(EN_PANEL_TYPE::FOOD_LIST);
}

void MainRadyWindow::CloseList(EN_PANEL_TYPE type) {
    if (!m_open) return;
    // The panels go back to their places only after the window has slid out, so the player does
    // not see them jump.
    Shut([this, type] {
        PlaceX(Panel(type), PANEL_OUT_X);
        PlaceMain(0.0f);
        SetShown(Panel(type), false);
    });
}

void MainRadyWindow::BTN_PanelOpen(int32_t id) {
    // Accepts 1 to 8. The main panel, 0, is reached by going back, and 9 would run past the
    // titles.
    if (id <= static_cast<int32_t>(EN_PANEL_TYPE::RADY) || id >= PANEL_NUM) {
        gb::log::warning("MainRadyWindow: no panel " + std::to_string(id));
        return;
    }
    if (!m_open) return;
    const auto type = static_cast<EN_PANEL_TYPE>(id);
    m_PanelIdx = type;
    ShowTitle(type);
    // A list tapped while another slides away takes its place at once.
    HideListsBut(type);
    gb::Object* panel = Panel(type);
    SetShown(panel, true);
    // Slides from wherever the panel stands: normally from off screen, or from partway if it was
    // still leaving.
    SlideX(panel, 0.0f, PANEL_TIME);
    SlideMain(MAIN_OUT_X, {});
    RefreshList(type);
}

void MainRadyWindow::HideListsBut(EN_PANEL_TYPE shown) {
    for (int32_t i = 1; i < static_cast<int32_t>(m_SubPanels.size()); ++i) {
        if (i == static_cast<int32_t>(shown)) continue;
        gb::Object* panel = m_SubPanels[static_cast<size_t>(i)];
        // Hidden lists are already out of the way; only one still showing needs its slide stopped
        // and its place reset.
        if (!panel || !panel->active_self()) continue;
        PlaceX(panel, PANEL_OUT_X);
        SetShown(panel, false);
    }
}

void MainRadyWindow::RefreshList(EN_PANEL_TYPE type) {
    switch (type) {
        case EN_PANEL_TYPE::FISH_LIST:
            if (m_FishListWind) m_FishListWind->PUB_Open();
            break;
        case EN_PANEL_TYPE::ITEM_LIST:
            if (m_ItemListWind) m_ItemListWind->PUB_Open();
            break;
        case EN_PANEL_TYPE::LOD_LIST:
            if (m_LodListWind) m_LodListWind->PUB_Open();
            break;
        case EN_PANEL_TYPE::FOOD_LIST:
            if (m_FoodListWind) m_FoodListWind->PUB_Open();
            break;
        case EN_PANEL_TYPE::NIFE_LIST:
            if (m_NifeListWind) m_NifeListWind->PUB_Open();
            break;
        case EN_PANEL_TYPE::ARMER_LIST:
            if (m_DressListWind) m_DressListWind->PUB_Open();
            break;
        // The tutorial and settings panels have no list to refresh.
        default:
            break;
    }
}

// The first tap on an open list goes back to the main panel and the next one shuts the window.
// m_PanelIdx changes before the slide starts, so a second tap during the slide already shuts.
void MainRadyWindow::BTN_Close() {
    if (!m_open) return;
    if (m_PanelIdx != EN_PANEL_TYPE::RADY) {
        const EN_PANEL_TYPE shown = m_PanelIdx;
        m_PanelIdx = EN_PANEL_TYPE::RADY;
        ShowTitle(EN_PANEL_TYPE::RADY);
        SlideX(Panel(shown), PANEL_OUT_X, PANEL_TIME);
        SlideMain(0.0f, [this, shown] {
            // The list is hidden only if it has not become the current panel again by the time the
            // slide ends.
            if (m_PanelIdx != shown) SetShown(Panel(shown), false);
        });
        return;
    }
    Shut({});
}

// m_open falls before the slide starts, so further close taps are ignored while the window leaves.
// The window is closed first and `then` runs after it.
void MainRadyWindow::Shut(std::function<void()> then) {
    m_open = false;
    PUB_Close();
    // As for the main panel's slide: a new slide-out kills the old one and its continuation.
    m_Shut = std::move(then);
    SlideOut(engine().tweens(), [this] {
        if (m_Window) m_Window->close();
        RunOnce(m_Shut);
    });
}

// Taken out before it runs, since it may start the next slide and set a new one.
void MainRadyWindow::RunOnce(std::function<void()>& then) {
    std::function<void()> run = std::move(then);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly before the
    // call.
    then = nullptr;
    if (run) run();
}

// A repeated call during the slide back is ignored, so the slides do not restart. Both bars are
// sent to 0, whichever of them the opening moved away.
void MainRadyWindow::PUB_Close() {
    if (m_CloseWaite) return;
    m_CloseWaite = true;
    SlideY(m_CloseBtnRect, BTNS_HIDDEN_Y, BTNS_TIME);
    SlideY(m_MoveBtnsRect, 0.0f, BTNS_TIME);
    if (!m_FishBtnsRect || !m_FishBtnsRect->rect()) {
        // With no fishing bar to slide, no completion would clear the flag, and later calls would
        // be ignored until the next opening.
        m_CloseWaite = false;
        return;
    }
    engine().tweens().kill(m_FishBtnsRect);
    engine().tweens().anchor_move_y(*m_FishBtnsRect, 0.0f, BTNS_TIME).on_complete([this] {
        m_CloseWaite = false;
    });
}

}  // namespace gb::game

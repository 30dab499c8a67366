/*
 * Scrolls the map picture and swaps two sets of buttons as the window opens and closes. Start must
 * run first, since it records the positions that PUB_Open and PUB_Close slide back to. The scroll
 * buttons only set flags, which FixedUpdate turns into movement.
 */
#include "game/world/main_map_window.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/localize.h"

namespace gb::game {
namespace {

float AnchoredY(const gb::Object* rect) {
    return rect && rect->rect() ? rect->rect()->anchored_position.y : 0.0f;
}

}  // namespace

MainMapWindow::MainMapWindow() : Component("MainMapWindow") {
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("PUB_Close", [this] { PUB_Close(); });
    bind_method("BTN_LeftDown", [this] { BTN_LeftDown(); });
    bind_method("BTN_LeftUp", [this] { BTN_LeftUp(); });
    bind_method("BTN_RightDown", [this] { BTN_RightDown(); });
    bind_method("BTN_RightUp", [this] { BTN_RightUp(); });
    bind_method("BTN_Close", [this] { BTN_Close(); });
}

void MainMapWindow::Start() {
    move_btns_y_ = AnchoredY(m_MoveBtnsRect);
    // Read before the next line moves the button to HIDDEN_Y, or its shown position would be lost.
    close_btn_y_ = AnchoredY(m_CloseBtnRect);
    if (m_CloseBtnRect && m_CloseBtnRect->rect()) m_CloseBtnRect->rect()->anchored_position.y = HIDDEN_Y;
    if (m_TagText) m_TagText->set_text(Localize::Get(EN_STR_KEY_UI::LBL_MAP_TAG));
    for (const auto& [text, name] : m_PlaceNames)
        text->set_text(Localize::Get(name));
}

// The right button wins when both are held.
void MainMapWindow::FixedUpdate() {
    if (!m_MAPRect || !m_MAPRect->rect()) return;
    float& x = m_MAPRect->rect()->anchored_position.x;
    if (m_RDwn) {
        // With m_MAPWidth at 25, x goes 0, -10, -20 and then stops at -25.
        x = std::max(x - SCROLL_STEP, -m_MAPWidth);
    } else if (m_LDwn) {
        x = std::min(x + SCROLL_STEP, 0.0f);
    }
}

void MainMapWindow::PUB_Open() {
    // HIDDEN_Y is an offset here, so a rest position of 40 becomes -460; for the close button it
    // is the position itself.
    SlideY(m_MoveBtnsRect, move_btns_y_ + HIDDEN_Y);
    SlideY(m_CloseBtnRect, close_btn_y_);
    if (m_CloseBtn) {
        // Cleared first, so that reopening the window does not stack a second BTN_Close on the
        // button.
        m_CloseBtn->on_click().clear();
        m_CloseBtn->on_click().add_method(*this, "BTN_Close");
    }
    m_open = true;
}

void MainMapWindow::BTN_Close() {
    // A second press before the next opening does nothing.
    if (!m_open) return;
    m_open = false;
    if (m_Window) m_Window->close();
}

void MainMapWindow::PUB_Close() {
    SlideY(m_CloseBtnRect, HIDDEN_Y);
    SlideY(m_MoveBtnsRect, move_btns_y_);
}

void MainMapWindow::SlideY(gb::Object* rect, float y) {
    if (rect && rect->rect()) engine().tweens().anchor_move_y(*rect, y, SLIDE_TIME);
}

}  // namespace gb::game

#pragma once
// The world map window: the island chain in a picture wider than the window, scrolled sideways
// while the left or right button is held. The field's walking buttons slide away while it is
// open and its close button slides in.
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/text_keys.h"

namespace gb {
class Button;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class MainMapWindow : public gb::Component {
public:
    static constexpr float SCROLL_STEP = 10.0f;  // canvas units per fixed step
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr float HIDDEN_Y = -500.0f;  // below the rest position of the bars

    MainMapWindow();

    // Scene data.
    gb::WindowControl* m_Window = nullptr;
    gb::Object* m_MAPRect = nullptr;
    // How far the picture reaches past the window's right edge: x runs from 0 to minus this.
    float m_MAPWidth = 0.0f;
    gb::Object* m_MoveBtnsRect = nullptr;
    gb::Object* m_CloseBtnRect = nullptr;
    gb::Button* m_CloseBtn = nullptr;
    gb::Text* m_TagText = nullptr;
    // The place names on the picture, written in the player's language at start.
    std::vector<std::pair<gb::Text*, EN_STAGE_NAME>> m_PlaceNames;

    bool m_RDwn = false;
    bool m_LDwn = false;
    bool m_open = false;

    void Start() override;
    void FixedUpdate() override;

    void PUB_Open();
    void PUB_Close();
    void BTN_LeftDown() { m_LDwn = true; }
    void BTN_LeftUp() { m_LDwn = false; }
    void BTN_RightDown() { m_RDwn = true; }
    void BTN_RightUp() { m_RDwn = false; }
    void BTN_Close();

private:
    void SlideY(gb::Object* rect, float y);
    float move_btns_y_ = 0.0f;  // the walking buttons' rest position
    float close_btn_y_ = 0.0f;  // the close button's shown position
};

}  // namespace gb::game

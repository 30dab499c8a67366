#pragma once
// A one-line notice in a small panel (too little gold, an action not possible now) that
// opens, stays about 1.3 seconds and closes itself, on real time, so it plays while the
// game is paused. A new notice cuts off the one showing.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/text_keys.h"

namespace gb {
class Object;
class Text;
}  // namespace gb

namespace gb::game {

class ShortMessage : public gb::Component {
public:
    static constexpr gb::Vec3 InitVec{1.0f, 0.0f, 0.0f};
    static constexpr float OPEN_TIME = 0.2f;
    static constexpr float TEXT_IN_DELAY = 0.1f;
    static constexpr float CLOSE_DELAY = 1.2f;
    static constexpr float CLOSE_TIME = 0.1f;

    ShortMessage();

    void Start() override;
    void PUB_ShowMessage(EN_STR_KEY_SH_MES id);

    gb::Text* m_Mes = nullptr;
    gb::Object* m_PanelRect = nullptr;
};

}  // namespace gb::game

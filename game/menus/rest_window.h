#pragma once
// Sleeping until morning or night: at an inn for the innkeeper's price, free in the hero's own
// bed. A morning rest the story waits for advances the story by one step.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fixed_labels.h"

namespace gb {
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class DayClock;
class GameUiController;

class RestWindow : public gb::Component {
public:
    static constexpr int32_t CHANGE_MORNING = 7;
    static constexpr int32_t CHANGE_NIGHT = 19;
    static constexpr int32_t DEFAULT_GOLD_REST = 300;

    RestWindow();

    void Start() override;

    // The hero's own bed: sleeping is free.
    void PUB_OpenSelect();
    // An innkeeper with his price.
    void PUB_Inn(int32_t gold);
    void PUB_Open();
    void BTN_Morning();
    void BTN_Night();
    void PUB_SetStoryFlag_ON() { m_StoryFlag = true; }

    bool m_FlagHome = false;
    int32_t m_GOLD_REST = DEFAULT_GOLD_REST;
    bool m_StoryFlag = false;

    gb::Text* m_01_Morning_GoldText = nullptr;
    gb::Text* m_02_Night_GoldText = nullptr;
    FixedLabels m_Labels;
    gb::WindowControl* m_Window = nullptr;
    GameUiController* m_UiMng = nullptr;
    // The day's clock; sleeping changes nothing while there is none.
    DayClock* m_DayNightMng = nullptr;

private:
    // Pays at an inn; false (and the message) when the gold held is short.
    bool Pay();
    void Sleep(int32_t hour);
    void ShowPrices();
};

}  // namespace gb::game

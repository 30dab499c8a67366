#pragma once
// The power-up window: the material boost, a switch that stays on or off (on in a new game),
// and the gauge boost, started by a rewarded video and released on request. The running boost
// and its countdown belong to the field controller.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fixed_labels.h"

namespace gb {
class Image;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class GameUiController;

class PowerUpWindow : public gb::Component {
public:
    static constexpr gb::Color BRIGHT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr gb::Color DIM{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr int32_t MODE_RELEASE = -1;

    PowerUpWindow();

    void Start() override;

    void PUB_Open();
    void BTN_CheckItem();
    void BTN_CheckGage();
    void BTN_CheckOk();
    // The field controller's boost started or ended.
    void PUB_ReleaseText();
    void PUB_TimeOutText();
    void PUB_CloseCheck();
    void PUB_CloseWindows();

    bool m_ItemMode = true;
    int32_t m_Mode = MODE_RELEASE;

    gb::Text* m_ItemBtn = nullptr;
    gb::Image* m_ItemBtnImg = nullptr;
    gb::Text* m_GageBtn = nullptr;
    gb::Image* m_GageBtnImg = nullptr;
    gb::Text* m_CheckTitle = nullptr;
    gb::Text* m_CheckMes = nullptr;
    gb::Text* m_CheckOk = nullptr;
    FixedLabels m_Labels;

    gb::WindowControl* m_Window = nullptr;
    gb::WindowControl* m_CheckWind = nullptr;
    GameUiController* m_UiMng = nullptr;
    // The ad service: PUB_AdsVideo(mode).
    gb::Component* m_AdsManager = nullptr;

private:
    void ShowItemMode();
    void ShowGage(EN_STR_KEY_UI label, gb::Color color);
    void AskCheck(EN_STR_KEY_UI mes, EN_STR_KEY_UI ok);
};

}  // namespace gb::game

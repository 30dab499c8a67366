#pragma once
// The rod setting: how fast the aiming marker moves while fishing, from 1 to the number of
// cells of its gauge, saved under "RodSpeed" and handed to the hero. Opening it slides the
// fishing buttons away and the close button in.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/title/volume_meter.h"

namespace gb {
class Button;
class Image;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class MainPlayerController;

class MainLodSettingWindow : public gb::Component {
public:
    static constexpr gb::Color ON_COLOR = VolumeMeter::ON_COLOR;
    static constexpr gb::Color OFF_COLOR = VolumeMeter::OFF_COLOR;
    static constexpr int32_t DEFAULT_SPEED = 4;
    // The highest speed while the scene gives the gauge no cells.
    static constexpr int32_t SPEED_CELLS = 10;
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr float HIDDEN_Y = -500.0f;

    MainLodSettingWindow();

    void Start() override;

    void PUB_Open();
    void PUB_Close();
    void BTN_Right();
    void BTN_Left();
    void BTN_Close();
    // The highest speed: the number of gauge cells.
    int32_t PUB_MaxSpeed() const;

    // Scene links; each may be missing.
    std::vector<gb::Image*> m_Maters;  // the speed gauge, one cell per step
    gb::Text* m_SpeedText = nullptr;
    gb::Object* m_FishBtnsRect = nullptr;
    gb::Object* m_CloseBtnRect = nullptr;
    gb::Button* m_CloseBtn = nullptr;
    gb::WindowControl* m_Window = nullptr;
    MainPlayerController* m_Player = nullptr;

    int32_t m_Speed = DEFAULT_SPEED;
    std::string m_mes;
    bool m_open = false;

private:
    void ChangeSpeed(int32_t speed);
    void ShowSpeed();
    void SlideY(gb::Object* part, float y);
};

}  // namespace gb::game

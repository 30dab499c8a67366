#pragma once
// The in-game settings: music and effect volume and the vibration switch. Changes are
// written to the save store at once.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "game/title/settings_carousel.h"
#include "game/title/volume_meter.h"
#include "game/title/volume_settings.h"

namespace gb {
class Object;
class Text;
}  // namespace gb

namespace gb::game {

class MainConfigWindow : public gb::Component, public VolumeSettings {
public:
    static constexpr gb::Color ON_COLOR = VolumeMeter::ON_COLOR;
    static constexpr gb::Color OFF_COLOR = VolumeMeter::OFF_COLOR;
    static constexpr gb::Vec2 RIGHT_POS = SettingsCarousel::RIGHT_POS;
    static constexpr gb::Vec2 LEFT_POS = SettingsCarousel::LEFT_POS;
    static constexpr gb::Vec2 CENTER_POS = SettingsCarousel::CENTER_POS;
    // "KeyVIBE": 0 the fishing hit vibrates, 1 it does not.
    static constexpr int32_t VIBE_ON = 0;
    static constexpr int32_t VIBE_OFF = 1;

    MainConfigWindow();

    void PUB_Init();
    void PUB_Open() {}
    // The two arrows of the vibration switch; either flips it.
    void BTN_LNG_Left();
    void BTN_LNG_Right();
    bool PUB_VibrationOn() const { return m_Vibe == VIBE_ON; }

    // Scene links; each may be missing.
    gb::Text* m_VibeText = nullptr;
    std::vector<gb::Object*> m_VibeRect;  // the option labels, by switch value

    int32_t m_Vibe = VIBE_ON;

private:
    void FlipVibe();
};

}  // namespace gb::game

#pragma once
// The loading covers' three dots: the light steps from dot to dot while the cover shows,
// in unscaled time, so a paused game's cover still moves. Each showing starts at the first.
#include <array>
#include <string>

#include "engine/core/component.h"

namespace gb {
class Image;
}

namespace gb::game {

class AniLoadDots : public gb::Component {
public:
    // The frames of the sheet's "dots" animation, and its frame time.
    static constexpr const char* DOTS_SHEET = "title/loading/dots_";
    static constexpr float FRAME_TIME = 0.3f;

    AniLoadDots() : Component("AniLoadDots") {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The frame lit now, from 0.
    int PUB_Frame() const { return m_Shown; }

private:
    void Show(int frame);

    std::array<std::string, 3> m_Frames;
    gb::Image* m_Image = nullptr;
    float m_Elapsed = 0.0f;
    int m_Shown = -1;
};

}  // namespace gb::game

#pragma once
// Makes the reel gauge's objects with their art under a canvas object: the always-active
// root holding the controller (the field controller places it at the float), the gauge with
// its frame, bar, hit area and hearts, the hit text and the hit flash.
#include "game/field/fish_gage_controller.h"

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

struct FishGageLayout {
    static constexpr float WIDTH = 300.0f;  // the frame's width, the gauge width W
    static constexpr float SCALE = 2.0f;    // the pixel art is drawn at twice its size
    static constexpr size_t HEARTS = 6;     // the most hearts a fish has
};

// field_controller may be null; it is linked later through m_GameUiController.
FishGageController& BuildFishGage(gb::Engine& engine, gb::Object* canvas_parent,
                                  gb::Component* field_controller = nullptr);

}  // namespace gb::game

#pragma once
// A stepped setting shown as a row of meter images: image i is lit while i < step. A volume
// runs from 0 to the number of images. Shared by the settings windows and the rod setting.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace gb {
class Image;
}

namespace gb::game {

struct VolumeMeter {
    static constexpr gb::Color ON_COLOR{0.0f, 0.674f, 1.0f, 1.0f};
    static constexpr gb::Color OFF_COLOR{0.5f, 0.5f, 0.5f, 1.0f};

    // Lights every image below the step and dims the rest.
    static void Show(const std::vector<gb::Image*>& meters, int step);
    // One step up (at most `top`), lighting the image below the new step.
    static int Raise(const std::vector<gb::Image*>& meters, int step, int top);
    // One step down (at least `bottom`), dimming the image at the new step.
    static int Lower(const std::vector<gb::Image*>& meters, int step, int bottom = 0);
    // "BGM : 3".
    static std::string Label(std::string_view prefix, int step);
};

}  // namespace gb::game

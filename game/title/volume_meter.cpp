/*
 * Paints a stepped value on a row of images. Show recolours the whole row, while Raise and Lower
 * touch just the image the step crosses and return the new step, which the caller must store.
 */
#include "game/title/volume_meter.h"

#include "engine/ui/image.h"

namespace gb::game {
namespace {

void Tint(const std::vector<gb::Image*>& meters, int index, gb::Color color) {
    if (index < 0 || static_cast<size_t>(index) >= meters.size() || !meters[static_cast<size_t>(index)])
        return;
    meters[static_cast<size_t>(index)]->set_color(color);
}

}  // namespace

void VolumeMeter::Show(const std::vector<gb::Image*>& meters, int step) {
    for (size_t i = 0; i < meters.size(); ++i) {
        Tint(meters, static_cast<int>(i), static_cast<int>(i) < step ? ON_COLOR : OFF_COLOR);
    }
}

int VolumeMeter::Raise(const std::vector<gb::Image*>& meters, int step, int top) {
    if (step >= top) return step;
    ++step;
    // Going from step 3 to 4 lights image 3; Lower from 4 to 3 dims that same image.
    Tint(meters, step - 1, ON_COLOR);
    return step;
}

int VolumeMeter::Lower(const std::vector<gb::Image*>& meters, int step, int bottom) {
    if (step <= bottom) return step;
    --step;
    Tint(meters, step, OFF_COLOR);
    return step;
}

std::string VolumeMeter::Label(std::string_view prefix, int step) {
    return std::string(prefix) + std::to_string(step);
}

}  // namespace gb::game

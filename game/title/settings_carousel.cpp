/*
 * Picks one of three fixed places for each label, so labels on the same side share a spot.
 */
#include "game/title/settings_carousel.h"

#include "engine/core/object.h"
#include "engine/tween/tween_system.h"

namespace gb::game {

void SettingsCarousel::Place(gb::TweenSystem& tweens, const std::vector<gb::Object*>& options, int chosen,
                             bool animate) {
    for (size_t i = 0; i < options.size(); ++i) {
        gb::Object* option = options[i];
        if (!option || !option->rect()) continue;
        const int index = static_cast<int>(i);
        // With three options and 1 chosen, the labels go to x = -500, 0 and 500.
        const gb::Vec2 pos = index == chosen ? CENTER_POS : index < chosen ? LEFT_POS : RIGHT_POS;
        // An earlier move still running would keep pulling the label to its old slot.
        tweens.kill(option);
        if (animate) {
            tweens.anchor_move(*option, pos, MOVE_TIME);
        } else {
            option->rect()->anchored_position = pos;
        }
    }
}

}  // namespace gb::game

/*
 * Makes a fish kind's swim controller from the name of its still picture and keeps it for later
 * calls. FishAnimation checks the kind, looks in its static table and calls MakeFishAnimation when
 * the slot is empty.
 */
#include "game/field/fish_animation.h"

#include <array>
#include <string>

#include "engine/anim/animator_controller.h"
#include "game/menus/item_pictures.h"

namespace gb::game {
namespace {

constexpr float FISH_FRAME_TIME = 0.3f;
constexpr const char* STILL_FRAME = "swim_0";
constexpr const char* SECOND_FRAME = "swim_1";

std::shared_ptr<const gb::AnimatorController> MakeFishAnimation(EN_KIND_FISH kind) {
    const std::string still = FishPicture(kind);
    // Cuts the name where its last "swim_0" begins: "fish/n006_sibireculage/swim_0" gives the
    // sheet "fish/n006_sibireculage/", to which "swim_1" is added. A name without that part gives
    // no animation.
    const std::size_t frame_at = still.rfind(STILL_FRAME);
    if (frame_at == std::string::npos) return nullptr;
    const std::string sheet = still.substr(0, frame_at);
    auto clip = std::make_shared<gb::AnimationClip>();
    clip->name = "swim";
    clip->frames = {still, sheet + SECOND_FRAME};
    clip->frame_time = FISH_FRAME_TIME;
    auto controller = std::make_shared<gb::AnimatorController>();
    controller->name = sheet + "swim";
    controller->states.push_back({"Swim", std::move(clip)});
    return controller;
}

}  // namespace

// Made once a kind and shared, since a controller is never changed once made and the catch
// shows one at every landing.
std::shared_ptr<const gb::AnimatorController> FishAnimation(EN_KIND_FISH kind) {
    static std::array<std::shared_ptr<const gb::AnimatorController>, static_cast<size_t>(EN_KIND_FISH::NUM)> made;
    if (kind < EN_KIND_FISH{0} || kind >= EN_KIND_FISH::NUM) return nullptr;
    auto& controller = made[static_cast<size_t>(kind)];
    // A null result leaves the slot empty, so such a kind is tried again at the next call.
    if (!controller) controller = MakeFishAnimation(kind);
    return controller;
}

}  // namespace gb::game

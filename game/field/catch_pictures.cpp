/*
 * Builds the resource names a catch is drawn with, and the two-frame swim controller for a fish
 * kind. FishImage and FishAnimation both go through FishSheet, so the still picture and the first
 * animation frame name the same sprite. Values outside their enumeration are turned away before a
 * name or table is read, with an empty string or a null pointer as the answer.
 */
#include "game/field/catch_pictures.h"

#include <array>
#include <cctype>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "game/foundation/fish_mat_para.h"

namespace gb::game {
namespace {

constexpr float FISH_FRAME_TIME = 0.3f;
constexpr std::array<std::string_view, 2> FISH_FRAMES{"swim_0", "swim_1"};

// By FishMatPara::EN_MAT_IDXICON.
constexpr auto MATERIAL_ICONS = std::to_array<std::string_view>({
    "n01_maticon_uroko",
    "n02_maticon_fang",
    "n03_maticon_snail",
    "n04_maticon_shell",
    "n05_maticon_fin",
    "n06_maticon_tactile",
    "n07_maticon_oct_tentacle",
    "n08_maticon_sku_tentacle",
    "n09_maticon_spshell",
    "n10_maticon_hpshell",
    "n11_maticon_skin",
    "n12_maticon_heart",
    "n13_maticon_stomach",
    "n14_maticon_bone",
    "n15_maticon_scale",
    "n16_maticon_trofi",
});
// Ties the list's length to the enumeration, so an icon added to one alone stops the build. The
// order isn't checked and must be kept by hand.
static_assert(MATERIAL_ICONS.size() == ToIndex(FishMatPara::EN_MAT_IDXICON::NUM));

bool IsKind(EN_KIND_FISH kind) {
    return kind >= EN_KIND_FISH{0} && kind < EN_KIND_FISH::NUM;
}

// The sheet of a kind is named after it in lower case.
std::string FishSheet(EN_KIND_FISH kind) {
    std::string sheet = "fish/";
    // The detour through unsigned char is needed because tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    for (char c : NameOf(kind))
        sheet += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return sheet + "/";
}

}  // namespace

std::string FishImage(EN_KIND_FISH kind) {
    return IsKind(kind) ? FishSheet(kind) + std::string(FISH_FRAMES[0]) : std::string();
}

std::shared_ptr<const gb::AnimatorController> FishAnimation(EN_KIND_FISH kind) {
    if (!IsKind(kind)) return nullptr;
    auto clip = std::make_shared<gb::AnimationClip>();
    clip->name = "swim";
    for (std::string_view frame : FISH_FRAMES)
        clip->frames.push_back(FishSheet(kind) + std::string(frame));
    clip->frame_time = FISH_FRAME_TIME;
    auto controller = std::make_shared<gb::AnimatorController>();
    controller->name = FishSheet(kind) + "swim";
    controller->states.push_back({"Swim", std::move(clip)});
    return controller;
}

std::string MaterialIcon(EN_MAT mat) {
    // The range test must come first, since mat indexes FishParaList on the next line.
    if (mat < EN_MAT{0} || mat >= EN_MAT::NUM) return {};
    // As an unsigned size, a negative icon index becomes huge, so the one upper-bound test below
    // rejects it too.
    const auto icon = static_cast<std::size_t>(FishMatPara::FishParaList[ToIndex(mat)].IconIdx);
    return icon < MATERIAL_ICONS.size() ? "items/materials/" + std::string(MATERIAL_ICONS[icon])
                                        : std::string();
}

}  // namespace gb::game

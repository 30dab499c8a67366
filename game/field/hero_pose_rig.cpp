/*
 * Shifts the hero's parts up or down to match a named pose. Each part is kept with the local
 * position it had when added, and each pose is applied to that rest position rather than to the
 * current one. Shifts therefore never add up, and poses may come in any order.
 */
#include "game/field/hero_pose_rig.h"

#include <array>
#include <utility>

#include "engine/core/object.h"

namespace gb::game {
namespace {

// Read off the pose sheet: the chest drops a pixel on the out-breath, the body rises on a
// stride while one foot lifts.
constexpr std::array<std::pair<std::string_view, HeroPoseRig::PoseShift>, 7> POSE_SHIFTS = {{
    {"idle_1", {1, 0, 0}},
    {"stance_1", {1, 0, 0}},
    {"wait_1", {1, 0, 0}},
    {"walk_1", {-1, -1, 1}},
    {"walk_3", {-1, 1, -1}},
    {"catch_1", {-1, -1, -1}},
    {"cast_1", {1, 0, 0}},
}};

}  // namespace

void HeroPoseRig::AddPart(gb::Object& part, PartGroup group) {
    m_Parts.push_back({&part, part.local_position(), group});
}

HeroPoseRig::PoseShift HeroPoseRig::ShiftOf(std::string_view pose) {
    // Only the text after the last slash is compared: "hero/poses/walk_1" looks up "walk_1".
    const size_t slash = pose.rfind('/');
    const std::string_view frame = slash == std::string_view::npos ? pose : pose.substr(slash + 1);
    for (const auto& [name, shift] : POSE_SHIFTS) {
        if (name == frame) return shift;
    }
    return {};
}

void HeroPoseRig::set_frame_sprite(std::string_view pose) {
    const PoseShift shift = ShiftOf(pose);
    for (const Part& part : m_Parts) {
        const int down = part.group == PartGroup::Upper     ? shift.upper
                         : part.group == PartGroup::NearLeg ? shift.near_leg
                                                            : shift.far_leg;
        // The shift is subtracted: walk_1 has -1 for the upper group, so y becomes rest.y +
        // 0.0625.
        part.object->set_local_position(part.rest -
                                        gb::Vec3{0.0f, static_cast<float>(down) * ART_PIXEL, 0.0f});
    }
}

}  // namespace gb::game

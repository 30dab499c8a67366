#pragma once
// The hero is drawn from the appearance parts chosen in the character maker, so the pose
// frames of the hero's animations (drawn in the default look) are not shown as pictures:
// each pose instead shifts the parts by whole art pixels (a breath, a step), and the rod,
// animated frame for frame with the hero, shows the swing.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite_frame_target.h"

namespace gb {
class Object;
}

namespace gb::game {

class HeroPoseRig : public gb::Component, public gb::SpriteFrameTarget {
public:
    static constexpr float ART_PIXEL = 1.0f / 16.0f;  // one art pixel in the hero's local units

    enum class PartGroup { Upper, NearLeg, FarLeg };

    // How far each group sits below its rest place in a pose, in art pixels.
    struct PoseShift {
        int upper = 0;
        int near_leg = 0;
        int far_leg = 0;
    };

    HeroPoseRig() : Component("HeroPoseRig") {}

    // Adds a part at its rest place (its current local position).
    void AddPart(gb::Object& part, PartGroup group);
    // Takes a pose frame name ("hero/poses/walk_1"); a pose without a shift rests the parts.
    void set_frame_sprite(std::string_view pose) override;

    static PoseShift ShiftOf(std::string_view pose);

private:
    struct Part {
        gb::Object* object;
        gb::Vec3 rest;
        PartGroup group;
    };
    std::vector<Part> m_Parts;
};

}  // namespace gb::game

#pragma once
// The rod the hero holds: the rod animator names a pose ("up", "back", "out") and this shows
// that pose of the equipped rod ("hero/rods/r01_wood_up"), so one rod animation serves all rods.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/sprite_frame_target.h"

namespace gb {
class SpriteRenderer;
}

namespace gb::game {

class HeroRodSprite : public gb::Component, public gb::SpriteFrameTarget {
public:
    static constexpr std::string_view DEFAULT_POSE = "up";

    // The target sits on a child, so the animator's frames come here and not to the picture.
    explicit HeroRodSprite(gb::SpriteRenderer* target) : Component("HeroRodSprite"), m_Target(target) {}

    void set_frame_sprite(std::string_view pose) override;
    // An id outside the rods shows the first rod, with a log line.
    void PUB_SetRod(int id);
    int RodId() const { return m_RodId; }

private:
    void Show();

    gb::SpriteRenderer* m_Target;
    int m_RodId = 0;
    std::string m_Pose{DEFAULT_POSE};
    std::string m_SpriteName;
};

}  // namespace gb::game

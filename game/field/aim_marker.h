#pragma once
// The aiming marker: shows whether it points at fishable water (colliders tagged "FishArea").
// The fishing button reads m_Hit.
#include <array>
#include <string>

#include "engine/core/component.h"

namespace gb {
class SpriteRenderer;
}

namespace gb::game {

class FishMakerController : public gb::Component {
public:
    static constexpr const char* FISH_AREA_TAG = "FishArea";

    FishMakerController() : Component("FishMakerController") {}

    // Scene data: the icon with its two pictures, and the three rings (outer, middle, inner).
    gb::SpriteRenderer* m_Icon = nullptr;
    std::string m_OkSprite = "field/marker/marker_ok";
    std::string m_NgSprite = "field/marker/marker_ng";
    std::array<gb::SpriteRenderer*, 3> m_Meshes{};

    bool m_Hit = false;
    bool m_SpriteMode = false;

    // Forces the NG look and forgets the water.
    void PUB_Exit();

    void Start() override { SetLook(false); }
    void OnTriggerEnter2D(gb::Collider2D& other) override;
    void OnTriggerStay2D(gb::Collider2D& other) override;
    void OnTriggerExit2D(gb::Collider2D& other) override;

private:
    void SetLook(bool ok);
};

}  // namespace gb::game

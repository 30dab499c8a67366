#pragma once
// A sea area's trigger: when the hero (on foot or sailing) crosses into it, the island-name
// banner shows the area's name, unless that is the name it showed for an area last.
#include "engine/core/component.h"
#include "game/foundation/text_keys.h"

namespace gb::game {

class SeaAreaSenser : public gb::Component {
public:
    SeaAreaSenser() : Component("SeaAreaSenser") {}

    // Scene data.
    EN_STAGE_NAME m_EN_STAGE_NAME = EN_STAGE_NAME::NONE;
    // The island-name banner, reached by its PUB_AreaSenser(name) until it joins the scene.
    gb::Component* m_StageNameView = nullptr;

    void OnTriggerEnter2D(gb::Collider2D& other) override;
};

}  // namespace gb::game

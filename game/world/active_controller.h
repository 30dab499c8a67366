#pragma once
// A parent that swaps two groups of objects as it is shown or hidden: shown, its own group
// shows and the other hides; hidden, the other way round.
#include <vector>

#include "engine/core/component.h"

namespace gb {
class Object;
}  // namespace gb

namespace gb::game {

class ActiveController : public gb::Component {
public:
    ActiveController() : Component("ActiveController") {}

    void OnEnable() override;
    void OnDisable() override;

    std::vector<gb::Object*> m_ActObj;
    std::vector<gb::Object*> m_NoActObj;
};

}  // namespace gb::game

#pragma once
// Removes its object when an animation clip reaches the frame that calls ANM_Destroy
// (one-shot effects that clean up after themselves).
#include "engine/core/component.h"

namespace gb::game {

class AniAutoDestory : public gb::Component {
public:
    AniAutoDestory();

    void ANM_Destroy();
};

}  // namespace gb::game

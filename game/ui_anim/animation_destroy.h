#pragma once
// Ends its object when an animation clip calls EndDestroy: removes it, or only
// deactivates it so that it can be shown and played again.
#include "engine/core/component.h"

namespace gb::game {

class AnimationDestroy : public gb::Component {
public:
    AnimationDestroy();

    void EndDestroy();

    bool m_Destroy = false;
};

}  // namespace gb::game

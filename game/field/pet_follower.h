#pragma once
// What the hero asks of a townsperson it takes along: to be a follower (ignoring contacts),
// to end its talk, to show or hide its speech bubble, to walk one step, and where it stands.
#include "engine/core/math.h"

namespace gb {
class Object;
}

namespace gb::game {

class PetFollower {
public:
    virtual ~PetFollower() = default;
    virtual void PUB_PetMode(bool mode) = 0;
    virtual void PUB_Exit(bool nameActive, bool FlagWhiteHukidashi) = 0;
    virtual void PUB_FukidasiActive(bool mode) = 0;
    // Walks to PosPlayer over half a second, mirrored with m_FlipX.
    virtual void PUB_PetMove(gb::Vec3 PosPlayer, bool m_FlipX) = 0;
    virtual gb::Object& PetObject() = 0;
};

}  // namespace gb::game

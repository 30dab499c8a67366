#pragma once
// The hero's tags: "Player" on foot, "Ship" while sailing. Sensors meant for the hero alone test
// them, so that fish shadows and the float's zones crossing a sensor never act as the hero.
#include <string_view>

#include "engine/physics/collider2d.h"

namespace gb::game {

inline constexpr std::string_view HERO_ON_FOOT_TAG = "Player";
inline constexpr std::string_view HERO_SAILING_TAG = "Ship";

inline bool IsHero(const gb::Collider2D& other) {
    return other.tag() == HERO_ON_FOOT_TAG || other.tag() == HERO_SAILING_TAG;
}

inline bool IsHeroOnFoot(const gb::Collider2D& other) {
    return other.tag() == HERO_ON_FOOT_TAG;
}

}  // namespace gb::game

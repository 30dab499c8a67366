#pragma once
// The captain's scripted voyage in its three phases, each appended to a sequence the story
// owns: the walkers board one by one, the ship sails its waypoints, the walkers land one by
// one. The chapters that sail give their anchors, headings and durations.
#include <functional>
#include <optional>
#include <span>

#include "engine/tween/easing.h"
#include "game/story/story_enums.h"

namespace gb {
class Object;
class SequenceHandle;
class TweenSystem;
}  // namespace gb

namespace gb::game {

class StoryWalker;

// From the foot of the gangway over its top to the spot beside the ship.
struct BoardingPath {
    gb::Object* bridge;
    gb::Object* ride;
    gb::Object* side;
    float to_bridge, to_ride, to_side;
    bool right_from_bridge = true;  // a quay whose ship lies to the walker's left keeps the left look
};

struct VoyageLeg {
    gb::Object* waypoint;
    EN_DIRECT heading;
    float seconds;
};

// From the ship's side over the gangway's top and foot to where the walker stops.
struct LandingPath {
    gb::Object* ride;
    gb::Object* bridge;
    gb::Object* stop;
    float to_ride, to_bridge, to_stop;
};

// How a walker turns while landing: at the gangway's top, and at its stop.
struct LandingTurns {
    bool right_at_ride;
    bool right_at_stop;
};

constexpr float BOARDING_HOLD = 0.5f;  // beside the ship before stepping aboard

// Shown, "Move" on, the path walked facing right from the gangway on, "Move" off, the hold,
// then hidden and `aboard` runs.
void AppendBoarding(gb::TweenSystem& tweens, gb::SequenceHandle& sequence, const StoryWalker& walker,
                    const BoardingPath& path, std::function<void()> aboard);
// Each leg sets the ship's heading (its animator's "Direct") and moves it to the waypoint: in
// cubically the first leg, out cubically the last, the legs between at an even speed; or every
// leg with `every_leg` when one is given.
void AppendSailing(gb::TweenSystem& tweens, gb::SequenceHandle& sequence, gb::Object& ship,
                   std::span<const VoyageLeg> legs, EN_DIRECT arrival,
                   std::optional<gb::Ease> every_leg = std::nullopt);
// Shown, "Move" on, the path walked with its turns, "Move" off.
void AppendLanding(gb::TweenSystem& tweens, gb::SequenceHandle& sequence, const StoryWalker& walker,
                   const LandingPath& path, LandingTurns turns);
// The ship's heading on its animator, when it has one.
void SetShipHeading(gb::Object& ship, EN_DIRECT heading);

}  // namespace gb::game

/*
 * Builds the steps of a voyage onto a sequence the caller owns; nothing here plays it. Boarding,
 * sailing and landing each append callbacks for looks and visibility between the move tweens, so
 * every change happens when the sequence reaches it. The anchors' positions are read while the
 * steps are being appended.
 */
#include "game/story/story_voyage.h"

#include <cstddef>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "game/story/story_walker.h"

namespace gb::game {
namespace {

// With three legs the result is InCubic, Linear, OutCubic. A single leg is both first and last and
// gets InCubic, because the first test wins.
gb::Ease LegEase(size_t leg, size_t legs) {
    if (leg == 0) return gb::Ease::InCubic;
    return leg + 1 == legs ? gb::Ease::OutCubic : gb::Ease::Linear;
}

}  // namespace

void SetShipHeading(gb::Object& ship, EN_DIRECT heading) {
    if (auto* animator = ship.get_component_in_children<gb::Animator>(true))
        animator->set_float("Direct", static_cast<float>(heading));
}

void AppendBoarding(gb::TweenSystem& tweens, gb::SequenceHandle& sequence, const StoryWalker& walker,
                    const BoardingPath& path, std::function<void()> aboard) {
    gb::Object& body = walker.body();
    // The callbacks run after this function has returned, so they hold their own copy of the
    // walker. The objects it points to must still exist then.
    sequence
        .append_callback([walker] {
            walker.body().set_active(true);
            walker.Walking(true);
        })
        .append(tweens.move(body, path.bridge->position(), path.to_bridge))
        .append_callback([walker, right = path.right_from_bridge] {
            if (right) walker.Face(true);
        })
        .append(tweens.move(body, path.ride->position(), path.to_ride))
        .append(tweens.move(body, path.side->position(), path.to_side))
        .append_callback([walker] { walker.Walking(false); })
        .append_interval(BOARDING_HOLD)
        .append_callback([walker, aboard = std::move(aboard)] {
            walker.body().set_active(false);
            if (aboard) aboard();
        });
}

void AppendSailing(gb::TweenSystem& tweens, gb::SequenceHandle& sequence, gb::Object& ship,
                   std::span<const VoyageLeg> legs, EN_DIRECT arrival, std::optional<gb::Ease> every_leg) {
    for (size_t i = 0; i < legs.size(); ++i) {
        const VoyageLeg& leg = legs[i];
        // The heading is copied out of the leg, so the span may go once this returns; the ship is
        // held by reference and must outlive the sequence.
        sequence.append_callback([&ship, heading = leg.heading] { SetShipHeading(ship, heading); })
            .append(tweens.move(ship, leg.waypoint->position(), leg.seconds).ease(every_leg.value_or(LegEase(i, legs.size()))));
    }
    sequence.append_callback([&ship, arrival] { SetShipHeading(ship, arrival); });
}

void AppendLanding(gb::TweenSystem& tweens, gb::SequenceHandle& sequence, const StoryWalker& walker,
                   const LandingPath& path, LandingTurns turns) {
    gb::Object& body = walker.body();
    sequence
        .append_callback([walker] {
            walker.body().set_active(true);
            walker.Walking(true);
        })
        .append(tweens.move(body, path.ride->position(), path.to_ride));
    // A false right_at_ride leaves the look as it was, whereas a false right_at_stop turns the
    // walker left.
    if (turns.right_at_ride) sequence.append_callback([walker] { walker.Face(true); });
    sequence.append(tweens.move(body, path.bridge->position(), path.to_bridge))
        .append(tweens.move(body, path.stop->position(), path.to_stop))
        .append_callback([walker, right = turns.right_at_stop] {
            walker.Face(right);
            walker.Walking(false);
        });
}

}  // namespace gb::game

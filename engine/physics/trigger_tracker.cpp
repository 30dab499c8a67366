/*
 * Compares the pairs meeting now with those of the last step and turns the differences into
 * events. advance keeps the new pairs in meeting_ for the next comparison, while depart moves a
 * leaving collider's pairs to departed_, from where the next advance reports them as exits. The
 * held objects go from held_ to step_ in the same way.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>
#include <tuple>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

namespace gb {
namespace {

bool involves(const TriggerTracker::Pair& pair, const Collider2D& c) {
    return pair.a == &c || pair.b == &c;
}

}  // namespace

TriggerTracker::Pair TriggerTracker::pair_of(Collider2D& x, Collider2D& y) {
    // The strict test ends the recursion after one swap: orders 7 and 3 come out as 3, 7 whichever
    // is passed first.
    if (y.order_ < x.order_) return pair_of(y, x);
    return Pair{&x, &y, x.order_, y.order_, x.registration_, y.registration_};
}

const TriggerTracker::Step& TriggerTracker::advance(std::vector<Pair>& meeting) {
    std::sort(meeting.begin(), meeting.end());
    exits_.assign(departed_.begin(), departed_.end());
    departed_.clear();
    enters_.clear();
    stays_.clear();
    // The set operations need both lists sorted alike. With A and B before and B and C now, A
    // exits, C enters and B stays.
    std::set_difference(meeting_.begin(), meeting_.end(), meeting.begin(), meeting.end(),
                        std::back_inserter(exits_));
    std::set_difference(meeting.begin(), meeting.end(), meeting_.begin(), meeting_.end(),
                        std::back_inserter(enters_));
    std::set_intersection(meeting.begin(), meeting.end(), meeting_.begin(), meeting_.end(),
                          std::back_inserter(stays_));
    // Departed pairs were put in first, in the order they left.
    std::sort(exits_.begin(), exits_.end());
    meeting_.swap(meeting);
    meeting.clear();

    step_.events.clear();
    for (const Pair& p : exits_)
        step_.events.push_back({Phase::Exit, p.a, p.b});
    for (const Pair& p : enters_)
        step_.events.push_back({Phase::Enter, p.a, p.b});
    for (const Pair& p : stays_)
        step_.events.push_back({Phase::Stay, p.a, p.b});
    step_.held.clear();
    for (auto& [collider, object] : held_)
        step_.held.push_back(std::move(object));
    held_.clear();
    return step_;
}

void TriggerTracker::depart(Collider2D& collider) {
    // Its pairs move to departed_ in order; the rest keep theirs.
    auto kept = meeting_.begin();
    // Writing through kept never overtakes the reading, and the order survives, so meeting_ stays
    // sorted.
    for (const Pair& p : meeting_) {
        if (involves(p, collider)) {
            departed_.push_back(p);
        } else {
            *kept++ = p;
        }
    }
    meeting_.erase(kept, meeting_.end());
    // Called again from its destruction: hold the parents it has now.
    if (std::any_of(departed_.begin(), departed_.end(),
                    [&](const Pair& p) { return involves(p, collider); })) {
        std::erase_if(held_, [&](const auto& h) { return h.first == &collider; });
        for (Object* o = &collider.object(); o; o = o->parent())
            held_.emplace_back(&collider, o->shared_from_this());
    }
}

// step_ is left alone, so events still being read stay in place.
void TriggerTracker::clear() {
    meeting_.clear();
    departed_.clear();
    held_.clear();
}

}  // namespace gb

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

std::vector<std::shared_ptr<Object>> object_and_parents(Collider2D& c) {
    std::vector<std::shared_ptr<Object>> chain;
    for (Object* o = &c.object(); o; o = o->parent())
        chain.push_back(o->shared_from_this());
    return chain;
}

}  // namespace

TriggerTracker::Pair TriggerTracker::pair_of(Collider2D& x, Collider2D& y) {
    if (y.order_ < x.order_) return pair_of(y, x);
    return Pair{&x, &y, x.order_, y.order_, x.registration_, y.registration_};
}

const TriggerTracker::Step& TriggerTracker::advance(std::vector<Pair>& meeting) {
    std::sort(meeting.begin(), meeting.end());
    exits_.assign(departed_.begin(), departed_.end());
    departed_.clear();
    enters_.clear();
    stays_.clear();
    std::set_difference(meeting_.begin(), meeting_.end(), meeting.begin(), meeting.end(),
                        std::back_inserter(exits_));
    std::set_difference(meeting.begin(), meeting.end(), meeting_.begin(), meeting_.end(),
                        std::back_inserter(enters_));
    std::set_intersection(meeting.begin(), meeting.end(), meeting_.begin(), meeting_.end(),
                          std::back_inserter(stays_));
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
    for (auto& [collider, chain] : held_)
        std::move(chain.begin(), chain.end(), std::back_inserter(step_.held));
    held_.clear();
    return step_;
}

void TriggerTracker::depart(Collider2D& collider) {
    auto leaving = std::stable_partition(meeting_.begin(), meeting_.end(),
                                         [&](const Pair& p) { return !involves(p, collider); });
    departed_.insert(departed_.end(), leaving, meeting_.end());
    meeting_.erase(leaving, meeting_.end());
    // Called again from its destruction: hold the parents it has now.
    if (std::any_of(departed_.begin(), departed_.end(),
                    [&](const Pair& p) { return involves(p, collider); })) {
        auto held =
            std::find_if(held_.begin(), held_.end(), [&](const auto& h) { return h.first == &collider; });
        if (held == held_.end()) held = held_.insert(held_.end(), {&collider, {}});
        held->second = object_and_parents(collider);
    }
}

void TriggerTracker::clear() {
    meeting_.clear();
    departed_.clear();
    held_.clear();
}

}  // namespace gb

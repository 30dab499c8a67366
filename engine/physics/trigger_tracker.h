#pragma once
// Turns the trigger pairs that meet at each fixed step into enter, stay and exit events.
//
// - A pair that meets now and did not at the last step enters; one that met then and still does
//   stays, every step; one that no longer meets (apart, or a rule such as the layers now says no)
//   exits.
// - A collider that leaves the world (object deactivated or destroyed, collider disabled) exits
//   all its pairs at the next step. Joining again makes new pairs, so an object switched off and
//   on again while overlapping exits and enters again.
// - A step reports every exit, then every enter, then every stay; within each, pairs go by the
//   creation order of their colliders.
// - The object (and its parents) of a collider that left with open pairs is held until those
//   exits are reported, so the other side can still read it after it was destroyed.
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace gb {

class Collider2D;
class Object;

class TriggerTracker {
public:
    // Two colliders that meet, the one created first as a.
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        uint64_t order_a, order_b;
        uint64_t registration_a, registration_b;
        // Ordered by creation, then registration. Written with < and ==: the browser build's
        // library has no three-way comparison of tuples.
        auto key() const { return std::tie(order_a, order_b, registration_a, registration_b); }
        friend bool operator<(const Pair& x, const Pair& y) { return x.key() < y.key(); }
        friend bool operator==(const Pair& x, const Pair& y) { return x.key() == y.key(); }
    };
    enum class Phase { Exit, Enter, Stay };
    struct Event {
        Phase phase;
        Collider2D* a;
        Collider2D* b;
    };
    // A step's events and the departed objects held while they are reported.
    struct Step {
        std::vector<Event> events;
        std::vector<std::shared_ptr<Object>> held;
    };

    static Pair pair_of(Collider2D& x, Collider2D& y);
    // meeting: every pair that meets now, once each, in any order; it is taken, and handed back
    // empty with storage to reuse. The step stands until release_step().
    const Step& advance(std::vector<Pair>& meeting);
    // Lets the departed objects of the last step go.
    void release_step() { step_.held.clear(); }
    // The collider left the world (or is being destroyed after it left).
    void depart(Collider2D& collider);
    // Drops every pair and hold without reporting them.
    void clear();

private:
    std::vector<Pair> meeting_;  // sorted
    std::vector<Pair> departed_;
    std::vector<std::pair<const Collider2D*, std::shared_ptr<Object>>> held_;  // its object and parents
    // Reused at every step, so a step allocates nothing once warm.
    std::vector<Pair> exits_, enters_, stays_;
    Step step_;
};

}  // namespace gb

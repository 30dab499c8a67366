/*
 * Treats the world as a graph: a place is a stage plus whether the hero is aboard, and a passage
 * is a one-way edge between two places. passages() collects the edges from active warps, quays or
 * captains and attaches their trigger shapes last. first_passage() and passages_between() run the
 * same search over that list, one for the opening step and the other for the length. A returned
 * index counts into the list passed in, so it means nothing once that list is rebuilt.
 */
#include "app/automation/autoplay_goto_route.h"

#include <array>
#include <deque>
#include <map>

#include "app/automation/autoplay_walk.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/world/map_object_properties.h"
#include "engine/world/tile_layer.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/enum_names.h"
#include "game/world/pepole_controller.h"
#include "game/world/ship_ride_senser.h"
#include "game/world/warp_senser.h"

namespace gb::app {
namespace {

using game::WarpSenser;
using RideKind = WarpSenser::EN_RIDEKIND;

constexpr std::string_view kCaptainName = "MAP_ID07_NAME_PP01";

// A warp entered on foot leaves the hero walking unless it puts him aboard; one entered aboard
// leaves him aboard unless it lands him.
void add_warp(Engine& engine, const WarpSenser& warp, bool owns_ship, std::vector<Passage>& out) {
    if (warp.m_FlagWarpNG || !warp.m_MovePos) return;
    const Object* from = stage_under(engine, warp.object().position().xy());
    const Object* to = stage_under(engine, warp.m_MovePos->position().xy());
    // A target on no stage adds nothing, while a null origin is kept and matches only a hero on
    // foot who is on no stage himself.
    if (!to) return;
    const Vec2 arrival = warp.m_MovePos->position().xy();
    // With a ship owned, RIDEON gives ashore to aboard here and aboard to aboard below; RIDEOFF
    // gives ashore to ashore and aboard to ashore; NONE_SET gives this one passage alone.
    out.push_back({&warp, -1, arrival, {}, Passage::By::Warp, {from, false}, {to, warp.m_RideKind == RideKind::RIDEON}});
    // A door is walked through; a passage that changes the ride may lie in the sea or ashore.
    if (owns_ship && warp.m_RideKind != RideKind::NONE_SET)
        out.push_back({&warp, -1, arrival, {}, Passage::By::Warp, {nullptr, true}, {to, warp.m_RideKind != RideKind::RIDEOFF}});
}

void add_quay(Engine& engine, const game::ShipRideSenser& quay, std::vector<Passage>& out) {
    if (!quay.m_Tra) return;
    const Object* stage = stage_under(engine, quay.object().position().xy());
    if (!stage) return;
    out.push_back({&quay, -1, {}, {}, Passage::By::Board, {stage, false}, {stage, true}});
    // The null stage is no wildcard by itself: leaves() skips the stage comparison for a hero
    // aboard.
    out.push_back({&quay, -1, {}, {}, Passage::By::Land, {nullptr, true}, {stage, false}});
}

// The captain at his post offers the other quay islands; the button's place among them picks one.
void add_voyages(Engine& engine, const game::PepoleController& captain, std::vector<Passage>& out) {
    const Object* stage = stage_under(engine, captain.object().position().xy());
    // The stage's object name must match an island enumerator; elsewhere the captain adds no
    // voyage.
    const auto island = stage ? game::ValueOf<game::EN_ISLANDNUM>(stage->name()) : std::nullopt;
    if (!island) return;
    std::array<game::EN_SELECTBUTTON, game::PepoleController::MULTI_BUTTONS> kinds{};
    std::array<game::EN_SELECTBUTTON_TEXT, game::PepoleController::MULTI_BUTTONS> texts{};
    if (!game::PepoleController::FillDestinations(*island, kinds, texts)) return;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Object* to = stage_named(engine, game::NameOf(kinds[i]));
        // Entries without a stage are skipped but not renumbered: if only 0 and 2 resolve, the
        // passages keep buttons 0 and 2.
        if (to) out.push_back({&captain, static_cast<int>(i), {}, {}, Passage::By::Ferry, {stage, false}, {to, false}});
    }
}

bool leaves(const Passage& p, Place at) {
    return p.from.aboard == at.aboard && (at.aboard || p.from.stage == at.stage);
}

// Breadth first over places; for each place reached, the passage first taken on the way there.
struct Search {
    std::map<Place, std::pair<int, std::optional<size_t>>> reached;  // passages walked, first one
    std::optional<Place> goal;
};

Search search(const std::vector<Passage>& all, Place from, const std::function<bool(Place)>& arrived,
              const Blocked& blocked) {
    Search s;
    s.reached[from] = {0, std::nullopt};
    std::deque<Place> open{from};
    while (!open.empty()) {
        const Place at = open.front();
        open.pop_front();
        const auto [walked, first] = s.reached[at];
        // Tested when a place leaves the queue, the start included, so a start that is accepted
        // ends the search with 0 walked and no first passage.
        if (arrived(at)) {
            s.goal = at;
            return s;
        }
        for (size_t i = 0; i < all.size(); ++i) {
            const Passage& p = all[i];
            // A block holds for one owner at one exact place, so the same door stays usable from
            // elsewhere. Skipping places already reached keeps the shortest way and ends the
            // search on loops.
            if (!leaves(p, at) || blocked.count({p.owner, at}) || s.reached.count(p.to)) continue;
            // The first passage is handed down the way: passage 2 from A to B, then 5 from B to C,
            // stores {2, 2} for C. The test asks whether an index is present, so index 0 counts.
            s.reached[p.to] = {walked + 1, first ? first : std::optional<size_t>(i)};
            open.push_back(p.to);
        }
    }
    return s;
}

}  // namespace

const Object* stage_named(const Engine& engine, std::string_view name) {
    for (const auto& root : engine.roots()) {
        if (root->get_component<MapObjectProperties>() && root->name() == name) return root.get();
    }
    return nullptr;
}

Place place_of(const Engine& engine, const game::GameUiController& ui, const Object& hero) {
    return {stage_under(engine, hero.position().xy()), ui.PUB_GetPlayerMode() == game::EN_PRM_MODE::SHIP};
}

std::vector<Passage> passages(Engine& engine, const game::GameUiController& ui) {
    const bool owns_ship = ui.PUB_GetShipKey() != 0;
    std::vector<Passage> found;
    for (const WarpSenser* warp : all_active<WarpSenser>(engine))
        add_warp(engine, *warp, owns_ship, found);
    if (owns_ship) {
        for (const game::ShipRideSenser* quay : all_active<game::ShipRideSenser>(engine))
            add_quay(engine, *quay, found);
    } else if (ui.PUB_GetGold() >= kFerryFare) {
        for (const game::PepoleController* person : all_active<game::PepoleController>(engine)) {
            if (person->m_PName == kCaptainName) add_voyages(engine, *person, found);
        }
    }
    // Runs after all passages are found, and without stopping at a match, because one owner may
    // have several: a warp's two directions or a captain's voyages. The shapes are copies taken at
    // this moment.
    for (const Collider2D* c : placed_colliders(engine)) {
        if (!c->is_trigger()) continue;
        for (Passage& p : found) {
            if (&c->object() == &p.owner->object()) p.triggers.push_back(c->world_shape());
        }
    }
    return found;
}

std::optional<size_t> first_passage(const std::vector<Passage>& all, Place from,
                                    const std::function<bool(Place)>& arrived, const Blocked& blocked) {
    const Search s = search(all, from, arrived, blocked);
    if (!s.goal) return std::nullopt;
    return s.reached.at(*s.goal).second;
}

// Unlike first_passage(), this gives 0 when the start is already accepted, and it ignores blocked
// passages.
std::optional<int> passages_between(const std::vector<Passage>& all, Place from,
                                    const std::function<bool(Place)>& arrived) {
    const Search s = search(all, from, arrived, {});
    if (!s.goal) return std::nullopt;
    return s.reached.at(*s.goal).first;
}

}  // namespace gb::app

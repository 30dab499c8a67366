#pragma once
// The built-in player's way between stages: the doors, ladders and sea warps the hero enters
// and the quays where the own ship is boarded or left, and the order to take them in to reach
// a stage. Every stage and interior is a map of its own in one world.
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/physics/shape_geometry.h"

namespace gb {
class Component;
class Engine;
class Object;
}  // namespace gb

namespace gb::game {
class GameUiController;
}  // namespace gb::game

namespace gb::app {

// The captain's fare.
inline constexpr int kFerryFare = 30;

// Where the hero is: the stage under him, and whether he is aboard the own ship (the stage is
// then the one whose sea he sails on, or none on the open sea between them).
struct Place {
    const Object* stage = nullptr;
    bool aboard = false;
    auto operator<=>(const Place&) const = default;
};

// One way from a place to another. Aboard, the own ship sails anywhere: a passage entered
// aboard is taken to be open from every place at sea until a try shows it is not.
struct Passage {
    enum class By { Warp, Board, Land, Ferry };
    const Component* owner = nullptr;  // the warp, the quay or the captain
    int button = -1;                   // the ferry's: the captain's destination button
    Vec2 arrival;                      // a warp's: where it puts the hero
    std::vector<WorldShape> triggers;  // the hero inside one takes it
    By by = By::Warp;
    Place from;  // for a passage entered aboard, only `aboard` counts
    Place to;
};

// The stage or interior of that name, or none.
const Object* stage_named(const Engine& engine, std::string_view name);
Place place_of(const Engine& engine, const game::GameUiController& ui, const Object& hero);

// Every open passage of the world: the quays and what is entered aboard only when the hero has
// a ship of his own, the captain's voyages only while he has none and can pay the fare.
std::vector<Passage> passages(Engine& engine, const game::GameUiController& ui);

// The passages a try found closed, each with the place it was tried from.
using Blocked = std::set<std::pair<const Component*, Place>>;

// The index of the passage to take first on the fewest passages from `from` to a place that
// `arrived` accepts; nothing when none can be reached or the hero is there already.
std::optional<size_t> first_passage(const std::vector<Passage>& all, Place from,
                                    const std::function<bool(Place)>& arrived, const Blocked& blocked);
// How many passages lie between `from` and the nearest place `arrived` accepts; nothing when
// none can be reached.
std::optional<int> passages_between(const std::vector<Passage>& all, Place from,
                                    const std::function<bool(Place)>& arrived);

}  // namespace gb::app

#include "game/scenes/captain_ship.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace gb::game {
namespace {

constexpr const char* SHIP_LAYER = "Character";  // sorts by the waterline with the people on the pier

}  // namespace

void BuildCaptainShip(gb::Engine& engine, gb::Object* island) {
    if (!island) return;
    const gb::Object* berth = island->find_descendant(CAPTAIN_SHIP_BERTH);
    if (!berth) {
        gb::log::error("the island's map has no " + std::string(CAPTAIN_SHIP_BERTH) + ": the captain's ship is left out");
        return;
    }
    gb::Object& ship = engine.create_object(std::string(CAPTAIN_SHIP));
    ship.set_position(berth->position());
    ship.add_component<gb::SortingGroup>().set_sorting_layer(SHIP_LAYER);
    ship.add_component<gb::SpriteRenderer>("field/captain_ship/left").set_sorting_layer(SHIP_LAYER);
    ship.add_component<gb::Animator>().set_controller(std::string(CAPTAIN_SHIP_CONTROLLER));
    // Out of sight until a voyage of the story brings it.
    ship.set_active(false);
}

}  // namespace gb::game

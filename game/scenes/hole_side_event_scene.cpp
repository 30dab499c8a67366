/*
 * Looks up the objects of the hole's side event by name and hands them to the scene's
 * StorySubManager component. Without that component it returns at once and logs nothing; once it
 * is found, Find logs a warning for a name the scene lacks and the remaining links are still made
 * where they can be.
 */
#include "game/scenes/hole_side_event_scene.h"

#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "game/story/story_sub_manager.h"
#include "game/world/pepole_controller.h"
#include "game/world/warp_senser.h"

namespace gb::game {
namespace {

gb::Object* Find(const gb::Engine& engine, const char* name) {
    gb::Object* found = engine.find(name);
    if (!found) gb::log::warning(std::string("the hole's side event has no ") + name + " in this scene");
    return found;
}

// Talking to him asks for the price: pay, or leave it.
void OfferThePrice(PepoleController& villager) {
    villager.m_SpecialMes = true;
    villager.m_EN_SELECTBUTTON = {EN_SELECTBUTTON::SELECTBUTTON_EVSUB_HOLE, EN_SELECTBUTTON::NONE_EVENT};
    villager.m_SelectButtonText = {EN_SELECTBUTTON_TEXT::SELECTBUTTON_PAY, EN_SELECTBUTTON_TEXT::SELECTBUTTON_NOPAY};
}

}  // namespace

void WireHoleSideEvent(const gb::Engine& engine) {
    gb::Object* manager = engine.find("StorySubManager");
    auto* found = manager ? manager->get_component<StorySubManager>() : nullptr;
    if (!found) return;
    StorySubManager& side = *found;
    side.m_Pepole_HoleEventOn = Find(engine, HOLE_EVENT_ON);
    side.m_Pepole_HoleEventOff = Find(engine, HOLE_EVENT_OFF);
    if (gb::Object* hole = Find(engine, HOLE_WARP)) side.m_Hole = hole->get_component<WarpSenser>();
    gb::Object* villager = Find(engine, HOLE_VILLAGER);
    auto* person = villager ? villager->get_component<PepoleController>() : nullptr;
    // The villager is linked only together with his controller, because the animator and the price
    // choice below are both reached through it.
    if (!person) return;
    side.m_Pepole_Hole = villager;
    side.m_Pepole_HoleController = person;
    side.m_Pepole_Hole_Animator = person->m_Animator;
    OfferThePrice(*person);
}

}  // namespace gb::game

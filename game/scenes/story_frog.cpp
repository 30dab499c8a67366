#include "game/scenes/story_frog.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/event_flog_controller.h"
#include "game/field/character_part.h"
#include "game/world/pepole_controller.h"

namespace gb::game {
namespace {

// In front of the people it comes up to: it swallows the Brave whole, so it covers him.
constexpr int FROG_SORT = PepoleController::SORT_FRONT + 1;

}  // namespace

void BuildStoryFrog(gb::Engine& engine, AudioManager* audio) {
    const gb::Object* start = engine.find(STORY_FROG_START);
    if (!start) return;
    // Its place is the top of its head, where its lines are shown; the picture hangs below.
    gb::Object& frog = engine.create_object(std::string(STORY_FROG));
    frog.set_position(start->position());
    frog.add_component<gb::SortingGroup>(FROG_SORT).set_sorting_layer(CHARACTER_LAYER);
    frog.add_component<gb::SpriteRenderer>("people/frog/idle_0").set_sorting_layer(CHARACTER_LAYER);
    frog.add_component<EventFlogController>().m_AudioMng = audio;
    frog.add_component<gb::Animator>().set_controller(std::string(STORY_FROG_CONTROLLER));
    frog.set_active(false);
}

}  // namespace gb::game

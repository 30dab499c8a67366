/*
 * Places the temple's cast and effects at named map points and leaves them for the chapters to
 * show and move. BuildTempleFigures looks up its four points first and builds nothing unless it
 * has them all. The frogs and effects come from small constant records turned into a sprite with
 * an animator, while Delfina and the standing Indian use the shared story figure builder. The maps
 * must therefore stand before it runs.
 */
#include "game/scenes/temple_figures.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/scenes/story_persons.h"

namespace gb::game {
namespace {

constexpr const char* FIGURE_LAYER = "Character";
constexpr const char* EFFECT_LAYER = "Foreground";
// The lake's Indian waits at the temple's door while the hero fights inside.
constexpr gb::Vec3 BESIDE_THE_DOOR{-1.5f, 0.5f, 0.0f};
constexpr gb::Vec3 FROG_MOUTH{0.0f, 1.2f, 0.0f};
// Under the townsperson's facing scale of 2: over his head, as the Brave's speech anchor.
constexpr gb::Vec3 OVER_THE_INDIAN{0.0f, 0.625f, 0.0f};

struct Animated {
    std::string_view name, sprite, controller, layer;
};

// The two frogs share sprite and controller and differ in name alone, which is how they are told
// apart by a search.
constexpr Animated FROG{TEMPLE_FROG, "people/temple_frog/sit_0", "temple_frog", FIGURE_LAYER};
constexpr Animated FROG_OF_THE_LAKE{LAKE_FROG, "people/temple_frog/sit_0", "temple_frog", FIGURE_LAYER};
constexpr Animated WARP{WARP_EFFECT, "field/temple_effects/warp_0", "temple_warp", EFFECT_LAYER};
constexpr Animated BELL{BELL_EFFECT, "field/temple_effects/bell_0", "temple_bell", EFFECT_LAYER};

// One sprite with its animator, hidden at `at`.
gb::Object& HiddenAnimated(gb::Engine& engine, const Animated& what, gb::Vec3 at) {
    gb::Object& o = engine.create_object(std::string(what.name));
    o.set_position(at);
    o.add_component<gb::SortingGroup>().set_sorting_layer(std::string(what.layer));
    o.add_component<gb::SpriteRenderer>(std::string(what.sprite)).set_sorting_layer(std::string(what.layer));
    o.add_component<gb::Animator>().set_controller(what.controller);
    o.set_active(false);
    return o;
}

// A frog speaks from over its head.
void HiddenFrog(gb::Engine& engine, const Animated& what, gb::Vec3 at) {
    gb::Object& frog = HiddenAnimated(engine, what, at);
    engine.create_object(std::string(FIGURE_LOOK), &frog).set_local_position(FROG_MOUTH);
}

const gb::Object* Point(const gb::Engine& engine, std::string_view name) {
    const gb::Object* found = engine.find(name);
    if (!found) gb::log::error("the temple's figures need the map point " + std::string(name));
    return found;
}

}  // namespace

void BuildTempleFigures(gb::Engine& engine) {
    // The four lookups run before the test, so a map lacking several points logs an error for each
    // of them and not just for the first.
    const gb::Object* frog_start = Point(engine, "CP5_2_VSFlog_StartPos");
    const gb::Object* delfina_place = Point(engine, "CP5_4_KAISOUnow_DelfinaPos");
    const gb::Object* door = Point(engine, "KaiteiShindenWarp_WarpSenser_IN");
    const gb::Object* lake_frog_place = Point(engine, "m_CP3_2_Flog_GoalPos");
    if (!frog_start || !delfina_place || !door || !lake_frog_place) return;
    HiddenFrog(engine, FROG, frog_start->position());
    HiddenAnimated(engine, WARP, frog_start->position());
    HiddenAnimated(engine, BELL, frog_start->position());
    BuildStoryFigure(engine, DELFINA, delfina_place->position(), "people/temple/delfina_body",
                     "people/temple/delfina_head")
        .set_active(false);
    // Left active, unlike the figures above. With the door at (10, 4) he stands at (8.5, 4.5).
    BuildStoryFigure(engine, STATIC_INDIAN, door->position() + BESIDE_THE_DOOR, "people/temple/indian_body",
                     "people/temple/indian_head");
    if (!engine.find(LAKE_FROG)) HiddenFrog(engine, FROG_OF_THE_LAKE, lake_frog_place->position());
    // No error when he is absent, and no second anchor when he has one. The anchor is his child,
    // so his scale applies to its offset: 0.625 under a scale of 2 puts it 1.25 above him.
    gb::Object* indian = engine.find(INDIAN);
    if (indian && !indian->find_descendant(INDIAN_ANCHOR))
        engine.create_object(std::string(INDIAN_ANCHOR), indian).set_local_position(OVER_THE_INDIAN);
}

}  // namespace gb::game

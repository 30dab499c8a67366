#include "game/scenes/day_night.h"

#include "engine/engine.h"
#include "engine/render/color_look.h"
#include "engine/render/light_2d.h"
#include "engine/ui/image.h"
#include "game/scenes/scene_layout.h"
#include "game/world/disp_change_manager.h"

namespace gb::game {
namespace {

// A point light of the night set: radii in world units.
struct NightLamp {
    const char* name;
    gb::Color color;
    float inner, outer;
};

// The blue one reaches past the screen's edges, so the whole view reads as moonlit; the two
// white ones are the hero's lantern.
constexpr NightLamp NIGHT_LAMPS[] = {
    {"WhiteBig", {0.42f, 0.40f, 0.32f, 1.0f}, 1.5f, 5.0f},
    {"WhiteSmall", {0.30f, 0.30f, 0.26f, 1.0f}, 0.3f, 2.0f},
    {"Blue", {0.26f, 0.32f, 0.58f, 1.0f}, 12.0f, 20.0f},
};

struct Look {
    const char* name;
    gb::Color multiply, add;
};

// By day the world shows as drawn.
constexpr Look DAY_LOOK{"GlobalVolume_Morning", {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
constexpr Look NIGHT_LOOK{"GlobalVolume_Night", {0.86f, 0.90f, 1.0f, 1.0f}, {0.04f, 0.04f, 0.12f, 1.0f}};
// The recollection's past: the colours pressed together and warmed, as an old photograph's.
constexpr Look FLASHBACK_LOOK{"GlobalVolume_KAISOU", {0.50f, 0.42f, 0.30f, 1.0f}, {0.34f, 0.24f, 0.11f, 1.0f}};

gb::Object& LookObject(gb::Engine& engine, gb::Object& parent, const Look& look) {
    gb::Object& o = engine.create_object(look.name, &parent);
    o.add_component<gb::ColorLook>(look.multiply, look.add);
    o.set_active(false);
    return o;
}

}  // namespace

DispChangeManager& BuildDayNight(gb::Engine& engine, const SceneLayout& layout, gb::Object& systems,
                                 gb::Object& hud, gb::Object& hero, AudioManager& audio) {
    auto& clock = systems.add_component<DispChangeManager>();
    clock.m_Audio = &audio;
    gb::Object& light = engine.create_object("GlobalLight2D", &systems);
    clock.m_GlobalLight2D = &light.add_component<gb::Light2D>(gb::LightKind::Global);
    clock.m_GlobalVolume_Morning = &LookObject(engine, systems, DAY_LOOK);
    clock.m_GlobalVolume_Night = &LookObject(engine, systems, NIGHT_LOOK);
    clock.m_GlobalVolume_KAISOU = &LookObject(engine, systems, FLASHBACK_LOOK);

    gb::Object& lamps = engine.create_object("NightLight", &hero);
    for (const NightLamp& lamp : NIGHT_LAMPS) {
        auto& point = engine.create_object(lamp.name, &lamps).add_component<gb::Light2D>(gb::LightKind::Point);
        point.set_color(lamp.color);
        point.set_radii(lamp.inner, lamp.outer);
    }
    lamps.set_active(false);
    clock.m_NightLight = &lamps;

    gb::Object& tab = layout.Panel(engine, "TimeTab", &hud).object();
    clock.m_DayControlImg = &layout.Panel(engine, "DayControlImg", &tab);
    clock.m_MorningSprite = clock.m_DayControlImg->sprite();
    clock.m_NightSprite = "ui/day_night/moon";
    clock.m_Time = &layout.Label(engine, "Time", &tab);
    return clock;
}

}  // namespace gb::game

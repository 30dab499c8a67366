/*
 * Makes one spawner with its pools of shadow objects, then visits the map roots and files each
 * stage's area objects under layer and index nodes, with a sensor that points back at the spawner.
 * The spawner has to exist first, because stages register their area root in it. A fault in the
 * map data becomes a line of text in the result and the part concerned is left out, while the rest
 * is still built. A separate function finds the float's zones and the aiming marker by name and
 * adds their controllers.
 */
#include "game/field/fishing_world_builder.h"

#include <set>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/map_object_properties.h"
#include "game/field/aim_marker.h"
#include "game/field/fish_area_senser.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/fishing_float.h"

namespace gb::game {
namespace {

constexpr const char* AREA_CLASS = "FishShadowArea";
constexpr float SHADOW_RADIUS = 0.1f;  // before the size-class scale of 3.5 to 7
// The size classes scale a shadow 3.5 to 7 times; its art is drawn at a third so that a
// small fish is about a tile long and a large one a little longer than the hero is tall.
constexpr float SHADOW_ART_SCALE = 0.3f;

class Builder {
public:
    explicit Builder(gb::Engine& engine) : engine_(engine) {}

    FishingWorld Build(const std::vector<gb::Object*>& maps) {
        gb::Object& systems = engine_.create_object("FishMakerManager");
        world_.spawner = &systems.add_component<FishMakerManager>();
        world_.spawner->m_ShadowParent_MAIN = &Shadows("FishShadow_MAIN", true);
        world_.spawner->m_ShadowParent_SUB = &Shadows("FishShadow_SUB", false);
        for (gb::Object* map : maps)
            Stage(*map, maps.size() == 1);
        // Moves the result out, so a Builder is good for one Build; the entry point below makes a
        // new one for each call.
        return std::move(world_);
    }

private:
    // A stage's areas; an interior (a map without areas) holds no fish and is passed over,
    // unless it is the only map.
    void Stage(gb::Object& map, bool only) {
        const std::vector<gb::Object*> areas = gb::map_objects_of_class(map, AREA_CLASS);
        // A lone map without areas goes on, so it still gets a root with empty layers, or a report
        // if its island number is unusable.
        if (areas.empty() && !only) return;
        const auto* props = map.get_component<gb::MapObjectProperties>();
        // A map without properties and one without the island entry both end up as -1 and fail the
        // same range check.
        const int stage = props ? props->properties().int_or("island", -1) : -1;
        if (!StageTables::InRange(stage)) {
            Problem(map, "the map names no island from 0 to 12 ('island' property); it holds no fish");
            return;
        }
        // A reference to the spawner's own slot, so the assignment below registers the stage. A
        // filled slot means an earlier map took this island, and that one keeps it.
        gb::Object*& oya = world_.spawner->m_OyaAreaSenser[static_cast<std::size_t>(stage)];
        if (oya) {
            Problem(map, "island " + std::to_string(stage) + " has its fishing areas on another map already");
            return;
        }
        oya = &Areas(map, areas, stage);
    }

    void Problem(const gb::Object& map, std::string text) {
        world_.problems.push_back(map.name() + ": " + std::move(text));
    }

    gb::Object& Shadows(const char* name, bool main) {
        gb::Object& parent = engine_.create_object(name);
        for (int i = 0; i < FishMakerManager::MAXAREACNT_MAXIDX; ++i)
            Shadow(std::to_string(i), parent, false);
        if (main) {
            for (int i = 0; i < FishMakerManager::MAX_BOSSFISH; ++i)
                Shadow("Boss" + std::to_string(i), parent, true);
        }
        return parent;
    }

    void Shadow(std::string name, gb::Object& parent, bool boss) {
        gb::Object& shadow = engine_.create_object(std::move(name), &parent);
        shadow.add_component<gb::SpriteRenderer>("field/shadows/shadow_s").set_draw_scale(SHADOW_ART_SCALE);
        // A kinematic body moves by the velocity it is given and ignores gravity and forces. Body
        // and trigger go on before the controller, which needs both on its object.
        shadow.add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
        shadow.add_component<gb::CircleCollider2D>(SHADOW_RADIUS).set_trigger(true);
        auto& controller = shadow.add_component<FishShadowController>();
        controller.m_FlagBossBattle = boss;
        world_.shadows.push_back(&controller);
    }

    // Gathers the map's fishing areas under "<layer>/<index>" with spawn points "0".."2".
    gb::Object& Areas(gb::Object& map, const std::vector<gb::Object*>& areas, int stage) {
        gb::Object& oya = engine_.create_object("FishAreaSenser_" + std::to_string(stage), &map);
        gb::Object& main = engine_.create_object("MAIN", &oya);
        gb::Object& sub = engine_.create_object("SUB", &oya);
        // Indexes are unique per layer: MAIN 3 and SUB 3 can both exist, while a second MAIN 3 is
        // reported and stays where the map put it.
        std::set<std::pair<bool, int>> taken;
        for (gb::Object* area : areas) {
            const auto& p = area->get_component<gb::MapObjectProperties>()->properties();
            const std::string layer = p.string_or("area_layer", "");
            const int index = p.int_or("area_index", -1);
            if (layer != "MAIN" && layer != "SUB") {
                Problem(map, area->name() + ": area_layer is neither \"MAIN\" nor \"SUB\"");
                continue;
            }
            const bool is_main = layer == "MAIN";
            // The range test runs first, so only a valid index is entered in the set; insert gives
            // false as its second member when the pair is already there.
            if (index < 0 || index >= FishMakerManager::MAXAREACNT_MAXIDX ||
                !taken.insert({is_main, index}).second) {
                Problem(map, area->name() + ": area_index missing, out of 0..24 or used twice");
                continue;
            }
            Sensor(map, *area, is_main ? main : sub, is_main, index, p.int_or("golden_frog_index", -1));
        }
        return oya;
    }

    void Sensor(const gb::Object& map, gb::Object& area, gb::Object& layer, bool main, int index, int frog) {
        // Kept before the rename, so that a problem report still shows the name the map uses.
        const std::string map_name = area.name();
        area.set_parent(&layer, true);
        area.set_name(std::to_string(index));
        for (int s = 0; s < FishMakerManager::MAX_FISHPOS; ++s) {
            // A missing spawn point is skipped without a report, and the others keep their own
            // numbers.
            if (gb::Object* spawn = area.child("Spawn" + std::to_string(s)))
                spawn->set_name(std::to_string(s));
        }
        auto& senser = area.add_component<FishShadowAreaSenser>();
        senser.m_FlagMain = main;
        senser.m_FishMakerManager = world_.spawner;
        // -1 is the default for an area with no golden frog and passes silently. Other values
        // outside the range are reported, but the sensor stays on the area.
        if (frog >= 0 && frog < FishMakerManager::MAXNUM_GOLDFLOG) {
            senser.m_GoldFrogIdx = frog;
        } else if (frog != -1) {
            Problem(map, map_name + ": golden_frog_index out of 0..23; the area holds no golden frog");
        }
    }

    gb::Engine& engine_;
    FishingWorld world_;
};

}  // namespace

FishingWorld BuildFishingAreas(gb::Engine& engine, const std::vector<gb::Object*>& map_roots) {
    return Builder(engine).Build(map_roots);
}

FishingWorld BuildFishingAreas(gb::Engine& engine, gb::Object& map_root) {
    return BuildFishingAreas(engine, std::vector<gb::Object*>{&map_root});
}

FishingFloat AttachFishingFloat(gb::Engine& engine) {
    FishingFloat attached;
    using Kind = UkiController::EN_KIND_UKI;
    // Same order as the zones array in the result, as one index is used for both. A zone that is
    // not found leaves its slot null.
    const std::pair<const char*, Kind> zones[] = {
        {"Uki/UkiHit", Kind::HIT}, {"Uki/UkiHitMove", Kind::HITMOVE}, {"Uki/UkiEscape", Kind::ESCAPE}};
    for (std::size_t i = 0; i < attached.zones.size(); ++i) {
        gb::Object* zone = engine.find(zones[i].first);
        if (!zone) {
            attached.problems.push_back(std::string("no float zone ") + zones[i].first);
            continue;
        }
        attached.zones[i] = &zone->add_component<UkiController>(zones[i].second);
    }
    gb::Object* marker = engine.find("FishMaker");
    if (!marker) {
        attached.problems.push_back("no aiming marker FishMaker");
        return attached;
    }
    marker->set_layer(FISH_WATER_LAYER);
    attached.marker = &marker->add_component<FishMakerController>();
    attached.marker->m_Icon = marker->get_component<gb::SpriteRenderer>();
    return attached;
}

}  // namespace gb::game

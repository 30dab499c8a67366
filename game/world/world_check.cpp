/*
 * Tests the placed maps against rules the game relies on and returns the violations as text. Run
 * walks the objects of the layers and sends them to checks by type, then looks up the story's
 * anchors and the ferry's quays and routes by name. Positions are turned into world pixels first,
 * because a passage or a route may end on another map; Walkable, Sailable and Filled then answer
 * from the tile layers. Chest ids and frog indices are remembered during the walk, so duplicates
 * are found across maps.
 */
#include "game/world/world_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/world/map_builder.h"
#include "engine/world/tiled_loader.h"
#include "engine/world/tiled_world.h"
#include "game/field/hero_builder.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/localize.h"
#include "game/foundation/text_keys.h"
#include "game/foundation/text_table.h"
#include "game/world/capten_ship_move_manager.h"
#include "game/world/story_anchors.h"

namespace gb::game {
namespace {

constexpr int FROG_INDICES = 24;
constexpr int SPAWNS_PER_AREA = 3;

// The map's own "name" property wins; without it a file House1.tmx is called House1. Anchors and
// quays are matched against this name.
std::string MapName(const gb::TiledMap& map) {
    return map.properties.string_or("name", std::filesystem::path(map.file).stem().string());
}

// Holds references to the maps and the texts, so both must outlive it. Run moves the fault list
// out, so a Checker is used once.
class Checker {
public:
    Checker(const std::vector<PlacedMap>& maps, const WorldTexts& texts) : maps_(maps), texts_(texts) {}

    std::vector<std::string> Run() {
        for (const PlacedMap& placed : maps_) {
            // A null object marks a fault of the map itself; Fault then leaves the object name out
            // of the text.
            StageName(placed, nullptr, placed.map.properties);
            for (const gb::TiledLayer& layer : placed.map.layers) {
                for (const gb::TiledObject& o : layer.objects)
                    Object(placed, o);
            }
        }
        Anchors();
        Ferry();
        return std::move(faults_);
    }

private:
    void Fault(const PlacedMap& placed, const gb::TiledObject* o, const std::string& text) {
        faults_.push_back(MapName(placed.map) + (o ? ": " + o->name : std::string()) + ": " + text);
    }

    void Object(const PlacedMap& placed, const gb::TiledObject& o) {
        if (o.type == "Warp") Warp(placed, o);
        if (o.type == "FishShadowArea") FishArea(placed, o);
        if (o.type == "Chest") Chest(placed, o);
        if (o.type == "Pepole") Person(placed, o);
        if (o.type == "SeaArea" || o.type == "Warp") StageName(placed, &o, o.properties);
        // "PlayerStart" needs its own test because it does not end in "StartPos".
        if (o.name == "PlayerStart" || o.name.ends_with("StartPos")) {
            if (!Walkable(World(placed, o))) Fault(placed, &o, "the start position is inside a solid");
        }
    }

    // A point's position, a shape's centre, in world pixels.
    static gb::Vec2 World(const PlacedMap& placed, const gb::TiledObject& o) {
        // The editor position is the top left corner. With the map at x 100, a shape at 32 and 16
        // wide has its centre at 140; a point has size 0 and stays where it is.
        return {placed.offset.x + o.position.x + o.size.x / 2.0f, placed.offset.y + o.position.y + o.size.y / 2.0f};
    }

    const PlacedMap* MapAt(gb::Vec2 world) const {
        for (const PlacedMap& placed : maps_) {
            const gb::Vec2 local{world.x - placed.offset.x, world.y - placed.offset.y};
            // The near edges belong to the map and the far ones do not, so a point on the seam of
            // two adjoining maps falls in just one. Where maps overlap, the first in the list
            // wins.
            if (local.x >= 0.0f && local.y >= 0.0f &&
                local.x < static_cast<float>(placed.map.width * placed.map.tile_width) &&
                local.y < static_cast<float>(placed.map.height * placed.map.tile_height))
                return &placed;
        }
        return nullptr;
    }

    // Whether the layer has a tile in the cell under the point; `missing` when the map has no such layer.
    static bool Filled(const PlacedMap& placed, std::string_view layer_name, gb::Vec2 world, bool missing) {
        const gb::TiledLayer* layer = placed.map.layer(layer_name);
        if (!layer || layer->cells.empty()) return missing;
        // floor matters left of and above the map: a plain cast would turn -0.5 into column 0 and
        // count an outside point as inside the layer.
        const int column = static_cast<int>(std::floor((world.x - placed.offset.x) / static_cast<float>(placed.map.tile_width)));
        const int row = static_cast<int>(std::floor((world.y - placed.offset.y) / static_cast<float>(placed.map.tile_height)));
        if (column < 0 || row < 0 || column >= layer->width || row >= layer->height) return missing;
        return layer->cell(column, row) != 0;
    }

    bool Walkable(gb::Vec2 world) const {
        const PlacedMap* placed = MapAt(world);
        // A map without a LandBlock layer has nothing in the way, so a missing layer counts as
        // empty. A point on no map is not walkable.
        return placed && !Filled(*placed, "LandBlock", world, false);
    }

    bool Sailable(gb::Vec2 world) const {
        const PlacedMap* placed = MapAt(world);
        // The opposite default to Walkable: without a ShipBlock layer the map has no sea, so a
        // missing layer counts as blocked throughout.
        return placed && !Filled(*placed, "ShipBlock", world, true);
    }

    // An object by its editor name ("House1_Entry", "Door_House1/Outside") anywhere in the world.
    std::optional<gb::Vec2> Named(std::string_view name) const {
        // Maps are searched in list order and the first match wins, so a name used on two maps
        // leads to the earlier one.
        for (const PlacedMap& placed : maps_) {
            if (const gb::TiledObject* o = placed.map.object(name)) return World(placed, *o);
        }
        return std::nullopt;
    }

    void Warp(const PlacedMap& placed, const gb::TiledObject& o) {
        const std::string destination = o.properties.string_or("destination", "");
        const std::optional<gb::Vec2> to = Named(destination);
        if (!to) {
            Fault(placed, &o, "destination \"" + destination + "\" names no object");
            return;
        }
        // Only "RIDEON" asks for water at the arrival point; any other value, or none, asks for
        // ground to walk on.
        const bool boards = o.properties.string_or("ride", "") == "RIDEON";
        if (boards ? !Sailable(*to) : !Walkable(*to))
            Fault(placed, &o, "destination \"" + destination + "\" is not on " +
                                  (boards ? "water a ship can sail" : "walkable ground"));
        // Null only when the point lies on no map, which the ground test above has already
        // reported.
        const PlacedMap* there = MapAt(*to);
        if (const gb::TiledObject* passage = there ? PassageUnderFeet(*there, *to) : nullptr)
            Fault(placed, &o,
                  "destination \"" + destination + "\" puts the hero's feet in " + passage->name +
                      ", which carries him on at once");
        // Only a passage to another map needs a way back; one-way passages within a map are
        // accepted.
        if (there && there != &placed && !LeadsTo(*there, placed))
            Fault(placed, &o, "no passage of " + MapName(there->map) + " leads back");
        const std::string refusal = o.properties.string_or("refusal", "");
        if (!refusal.empty() && !texts_.messages.Find(refusal, Localize::JP))
            Fault(placed, &o, "refusal \"" + refusal + "\" is no key of the message table");
    }

    // The passage of the map whose area the hero's feet overlap when he stands at the point (in
    // world pixels, y down as the editor draws it); null when none.
    static const gb::TiledObject* PassageUnderFeet(const PlacedMap& placed, gb::Vec2 at) {
        // Turns the hero's own units into world pixels: his character scale times the pixels in a
        // unit.
        constexpr float scale = MainPlayerController::CHARA_SCALE * gb::kPixelsPerUnit;
        // The feet offset is given with y up and the editor's y runs down, so y is subtracted
        // where x is added.
        const gb::Vec2 feet{at.x + HERO_FEET_OFFSET.x * scale, at.y - HERO_FEET_OFFSET.y * scale};
        const float radius = HERO_FEET_RADIUS * scale;
        for (const gb::TiledLayer& layer : placed.map.layers) {
            for (const gb::TiledObject& o : layer.objects) {
                if (o.type != "Warp") continue;
                const float left = placed.offset.x + o.position.x, top = placed.offset.y + o.position.y;
                // The clamp finds the point of the rectangle nearest the feet, and the difference
                // is 0 inside it. For a passage from 0 to 16, feet at x 20 are 4 away, so with dy
                // 0 they overlap only if the radius exceeds 4; merely touching does not count.
                const float dx = feet.x - std::clamp(feet.x, left, left + o.size.x);
                const float dy = feet.y - std::clamp(feet.y, top, top + o.size.y);
                if (dx * dx + dy * dy < radius * radius) return &o;
            }
        }
        return nullptr;
    }

    // Any passage whose destination lies on the target map will do; it need not come out near the
    // door the hero used.
    bool LeadsTo(const PlacedMap& from, const PlacedMap& to) const {
        for (const gb::TiledLayer& layer : from.map.layers) {
            for (const gb::TiledObject& o : layer.objects) {
                if (o.type != "Warp") continue;
                const std::optional<gb::Vec2> back = Named(o.properties.string_or("destination", ""));
                if (back && MapAt(*back) == &to) return true;
            }
        }
        return false;
    }

    // Each chest id is one save flag, so two chests of one id would open together; and knife 0
    // in a chest would sell out the guided purchase of the first knife.
    void Chest(const PlacedMap& placed, const gb::TiledObject& o) {
        const std::string id = o.properties.string_or("chest_id", "");
        const std::string here = MapName(placed.map) + ": " + o.name;
        // emplace leaves an existing entry alone, so the first chest keeps the id and each later
        // one is reported against it.
        const auto [taken, fresh] = chests_.emplace(id, here);
        if (!fresh) Fault(placed, &o, "chest_id " + id + " is taken by " + taken->second);
        if (o.properties.string_or("knife", "") == NameOf(EN_NIFE::N01_NORMAL))
            Fault(placed, &o, "a chest never holds the first knife, which the story sells");
    }

    // A person needs a name for the name plate and at least one line, each in the message table,
    // and feet on ground the hero can reach.
    void Person(const PlacedMap& placed, const gb::TiledObject& o) {
        const std::string name_key = o.properties.string_or("name_key", "");
        if (!ValueOf(NamesOf<EN_STR_KEY_NAME>(), name_key))
            Fault(placed, &o, "name_key \"" + name_key + "\" is no person-name key");
        std::istringstream lines(o.properties.string_or("lines", ""));
        std::string line;
        bool any = false;
        // Splits the table the way the townspeople builder does: pieces at semicolons, the first
        // word being the key, empty pieces skipped. The two must stay in step. Face names are not
        // tested here; the builder reports those.
        while (std::getline(lines, line, ';')) {
            std::istringstream words(line);
            std::string key;
            if (!(words >> key)) continue;
            any = true;
            if (!texts_.messages.Find(key, Localize::JP))
                Fault(placed, &o, "line \"" + key + "\" is no key of the message table");
        }
        if (!any) Fault(placed, &o, "the person has no line");
        if (!Walkable(World(placed, o))) Fault(placed, &o, "the person stands inside a solid");
    }

    void StageName(const PlacedMap& placed, const gb::TiledObject* o, const gb::MapProperties& p) {
        // The property is optional and is tested only when present, against the text table rather
        // than the message table used for spoken lines.
        const std::optional<std::string> name = p.get_string("stage_name");
        if (name && !texts_.strings.Find(*name, Localize::JP))
            Fault(placed, o, "stage_name \"" + *name + "\" is no key of the text table");
    }

    void FishArea(const PlacedMap& placed, const gb::TiledObject& area) {
        const gb::Vec2 top_left{placed.offset.x + area.position.x, placed.offset.y + area.position.y};
        bool water = false, reached = false;
        const float tw = static_cast<float>(placed.map.tile_width), th = static_cast<float>(placed.map.tile_height);
        // Samples one point per tile, starting half a tile inside the area: with 16 pixel tiles an
        // area 48 high is read at 8, 24 and 40. An area no more than half a tile wide or high gets
        // no sample and is reported as having no water.
        for (float y = top_left.y + th / 2.0f; y < top_left.y + area.size.y; y += th) {
            for (float x = top_left.x + tw / 2.0f; x < top_left.x + area.size.x; x += tw) {
                if (!Filled(placed, "FishWater", {x, y}, false)) continue;
                water = true;
                // Once one cell is reachable the short circuit skips this costly search for the
                // rest.
                reached = reached || StandWithin({x, y}, MARKER_REACH_PIXELS);
            }
        }
        if (!water)
            Fault(placed, &area, "the area holds no fishable water");
        else if (!reached)
            Fault(placed, &area, "no fishable water within 5 units of ground or sea the hero can stand on");
        Spawns(placed, area);
        Frog(placed, area);
    }

    // Whether the hero can stand (on foot or aboard) somewhere within `reach` of the point.
    bool StandWithin(gb::Vec2 at, float reach) const {
        // The tile size comes from the map under the centre, but the points tried may lie on a
        // neighbouring map, since both tests look the map up again.
        const PlacedMap* placed = MapAt(at);
        if (!placed) return false;
        const float tw = static_cast<float>(placed->map.tile_width), th = static_cast<float>(placed->map.tile_height);
        // Steps over a square of tiles and cuts it to a circle. With a reach of 80 and 16 pixel
        // tiles there are 11 offsets each way, and the corner (80, 80) is skipped because 12800
        // exceeds 6400.
        for (float dy = -reach; dy <= reach; dy += th) {
            for (float dx = -reach; dx <= reach; dx += tw) {
                if (dx * dx + dy * dy > reach * reach) continue;
                const gb::Vec2 p{at.x + dx, at.y + dy};
                if (Walkable(p) || Sailable(p)) return true;
            }
        }
        return false;
    }

    void Spawns(const PlacedMap& placed, const gb::TiledObject& area) {
        for (int s = 0; s < SPAWNS_PER_AREA; ++s) {
            // An area called A needs the objects A/Spawn0, A/Spawn1 and A/Spawn2 on its own map.
            const std::string name = area.name + "/Spawn" + std::to_string(s);
            const gb::TiledObject* spawn = placed.map.object(name);
            if (!spawn) {
                Fault(placed, &area, "spawn point " + name + " is missing");
                continue;
            }
            const gb::Vec2 at = World(placed, *spawn);
            // The edges count as inside here, but the point's cell must hold fishable water as
            // well.
            const bool inside = at.x >= placed.offset.x + area.position.x &&
                                at.x <= placed.offset.x + area.position.x + area.size.x &&
                                at.y >= placed.offset.y + area.position.y &&
                                at.y <= placed.offset.y + area.position.y + area.size.y;
            if (!inside || !Filled(placed, "FishWater", at, false))
                Fault(placed, &area, "spawn point " + name + " is not in fishable water inside the area");
        }
    }

    void Frog(const PlacedMap& placed, const gb::TiledObject& area) {
        // Most checks need a value, but this one is optional: an area without the index simply has
        // no golden frog to test.
        const std::optional<int> frog = area.properties.get_int("golden_frog_index");
        if (!frog) return;
        const std::string here = MapName(placed.map) + ": " + area.name;
        // Returns before the index is recorded, so a bad number is reported for its range and not
        // as a duplicate too.
        if (*frog < 0 || *frog >= FROG_INDICES) {
            Fault(placed, &area, "golden_frog_index " + std::to_string(*frog) + " is outside 0..23");
            return;
        }
        const auto [taken, fresh] = frogs_.emplace(*frog, here);
        if (!fresh) Fault(placed, &area, "golden_frog_index " + std::to_string(*frog) + " is taken by " + taken->second);
    }

    void Anchors() {
        for (const StoryAnchor& anchor : STORY_ANCHORS) {
            const PlacedMap* map = nullptr;
            for (const PlacedMap& placed : maps_) {
                if (MapName(placed.map) == anchor.map) map = &placed;
            }
            // A missing map is reported once for each anchor on it, so the list shows all that is
            // lost with it.
            if (!map)
                faults_.push_back(std::string(anchor.map) + ": the map is missing, and " + std::string(anchor.object) +
                                  " with it");
            else if (!map->map.object(anchor.object) && !map->map.layer(anchor.object))
                Fault(*map, nullptr, std::string(anchor.object) + ", which the story needs, is missing");
        }
    }

    const PlacedMap* MapNamed(std::string_view name) const {
        for (const PlacedMap& placed : maps_) {
            if (MapName(placed.map) == name) return &placed;
        }
        return nullptr;
    }

    // A quay's points on its map; the walkers' stops on walkable ground.
    void Quay(int32_t quay) {
        using Ferry = CaptenShipMoveManager;
        const PlacedMap* placed = MapNamed(Ferry::QuayMap(quay));
        if (!placed) return;  // the anchors' check names the missing map
        // Reports a missing point and still returns null, so the caller can skip the ground test
        // for it and go on to the next one.
        const auto need = [&](std::string_view point) -> const gb::TiledObject* {
            const std::string name = Ferry::QuayPoint(quay, point);
            const gb::TiledObject* o = placed->map.object(name);
            if (!o) Fault(*placed, nullptr, name + ", which the ferry needs, is missing");
            return o;
        };
        // For the ship's points only their presence is tested; the stops below must also be free
        // to stand on.
        for (std::string_view point : Ferry::SHIP_POINTS)
            need(point);
        for (std::string_view point : Ferry::STOP_POINTS) {
            const gb::TiledObject* o = need(point);
            if (o && !Walkable(World(*placed, *o))) Fault(*placed, o, "the ferry's walkers stop inside a solid");
        }
    }

    // Each route on its departure island's map, a point per leg, each leg ending over water a ship
    // sails (or the open sea between the maps), the last at the destination's berth.
    void Route(const CaptenShipMoveManager::Route& route) {
        using Ferry = CaptenShipMoveManager;
        // Both ends of the route must be islands with a quay, because the result of QuayOf is
        // dereferenced directly here and for the berth.
        const PlacedMap* placed = MapNamed(Ferry::QuayMap(*Ferry::QuayOf(route.from)));
        if (!placed) return;
        const std::string name = Ferry::RouteName(route);
        if (!placed->map.object(name)) {
            Fault(*placed, nullptr, name + ", which the ferry needs, is missing");
            return;
        }
        const std::optional<gb::Vec2> berth = Named(Ferry::QuayPoint(*Ferry::QuayOf(route.to), "ShipBerth"));
        // A route of 5 legs needs the child points 0 to 4 under its name. A missing one is
        // reported and the later legs are still tested.
        for (int32_t leg = 0; leg < route.legs; ++leg) {
            const gb::TiledObject* end = placed->map.object(name + "/" + std::to_string(leg));
            if (!end) {
                Fault(*placed, nullptr, name + "/" + std::to_string(leg) + ", a leg's end of the ferry, is missing");
                continue;
            }
            const gb::Vec2 at = World(*placed, *end);
            // Sailable is false off the maps, so a leg ending on the open sea has to be let
            // through by the MapAt test first.
            if (MapAt(at) && !Sailable(at)) Fault(*placed, end, "the leg ends where no ship sails");
            // The last point may miss the berth by up to one world pixel before it counts as a
            // fault.
            if (leg + 1 == route.legs && berth && (at - *berth).length() > 1.0f)
                Fault(*placed, end, "the route's last leg ends away from the destination's berth");
        }
    }

    void Ferry() {
        // Tries each quay with each destination number, so a quay or route added to the ferry's
        // counts is checked without a change here.
        for (int32_t quay = 0; quay < CaptenShipMoveManager::QUAYS; ++quay) {
            Quay(quay);
            for (int32_t destination = 0; destination < CaptenShipMoveManager::DESTINATIONS; ++destination)
                Route(CaptenShipMoveManager::RouteOf(quay, destination));
        }
    }

    const std::vector<PlacedMap>& maps_;
    const WorldTexts& texts_;
    // Both maps go from the number or id to the "map: object" text of its first holder, which the
    // duplicate fault then names.
    std::map<int, std::string> frogs_;
    std::map<std::string, std::string> chests_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> CheckWorld(const std::vector<PlacedMap>& maps, const WorldTexts& texts) {
    return Checker(maps, texts).Run();
}

// Loads the world and its maps, then runs the same checks. Loading errors come first in the list.
// A map that fails to load is left out, so passages into it and anchors on it show up as further
// faults.
std::vector<std::string> CheckWorldFile(const std::filesystem::path& world_file, const WorldTexts& texts) {
    const gb::WorldLoadResult world = gb::load_tiled_world(world_file);
    std::vector<std::string> faults = world.errors;
    std::vector<PlacedMap> maps;
    for (const gb::WorldMapEntry& entry : world.maps) {
        // Map files are named relative to the folder of the world file, not to the working
        // directory.
        gb::MapLoadResult loaded = gb::load_tiled_map(world_file.parent_path() / entry.file);
        faults.insert(faults.end(), loaded.errors.begin(), loaded.errors.end());
        if (loaded.map) maps.push_back({std::move(*loaded.map), entry.offset});
    }
    // The loop keeps the returned list alive until it ends, so its strings can be moved out
    // instead of copied.
    for (std::string& fault : CheckWorld(maps, texts))
        faults.push_back(std::move(fault));
    return faults;
}

}  // namespace gb::game

/*
 * Reads a world file's JSON into a list of maps with pixel offsets, and converts such an offset
 * into world units. Loading fetches the bytes and passes them to the parser, which checks the
 * entries one by one and gathers problems as it goes. The result is all or nothing: a single
 * problem empties the map list.
 */
#include "engine/world/tiled_world.h"

#include <algorithm>

#include "engine/world/tiled_json.h"
#include "engine/world/tiled_loader.h"

namespace gb {
namespace {

// Far enough for any world a phone game lays out, near enough that a unit stays exact in a float.
constexpr int kMaxWorldOffset = 1 << 22;

// Appends to out.maps only after every check has passed, so a faulty entry leaves the list as it
// was.
void read_entry(const Json& entry, const std::string& where, TiledProblems& problems, WorldLoadResult& out) {
    if (!entry.is_object()) {
        problems.add(where, "should be an object, not " + json_kind(entry));
        return;
    }
    const JsonFields fields(entry, where, problems);
    const auto name = fields.string("fileName", Need::Required);
    const auto x = fields.integer("x", Need::Required, -kMaxWorldOffset, kMaxWorldOffset);
    const auto y = fields.integer("y", Need::Required, -kMaxWorldOffset, kMaxWorldOffset);
    if (!name || !x || !y) return;
    const std::filesystem::path file(*name);
    if (file.empty() || file.is_absolute()) {
        fields.problem("'fileName' should name a map relative to the world file");
        return;
    }
    // The first placing of a map stands; a repeat is reported and not added.
    const bool known = std::any_of(out.maps.begin(), out.maps.end(),
                                   [&](const WorldMapEntry& map) { return map.file == file; });
    if (known) {
        fields.problem("places '" + *name + "' a second time");
        return;
    }
    // The range check keeps both numbers within 4194304 either way, which a float holds exactly.
    out.maps.push_back({file, {static_cast<float>(*x), static_cast<float>(*y)}});
}

}  // namespace

// The path serves to name the file in messages; nothing is opened here.
WorldLoadResult parse_tiled_world(std::string_view json, const std::filesystem::path& file) {
    WorldLoadResult result;
    TiledProblems problems(file.string());
    const Json parsed = parse_editor_object(json, problems);
    if (!parsed.is_discarded()) {
        const JsonFields fields(parsed, "", problems);
        if (const auto type = fields.string("type", Need::Optional); type && *type != "world")
            fields.problem("is a '" + *type + "', not a world");
        if (fields.has("patterns"))
            fields.problem("lays maps out by file-name patterns; list each map instead");
        if (const Json* maps = fields.array("maps", Need::Required)) {
            for (size_t i = 0; i < maps->size(); ++i)
                read_entry((*maps)[i], "map " + std::to_string(i), problems, result);
            // An empty list is a problem too, so a world without maps does not pass as loaded.
            if (maps->empty()) fields.problem("places no map");
        }
    }
    result.errors = problems.take();
    if (!result.ok()) result.maps.clear();
    return result;
}

WorldLoadResult load_tiled_world(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = read_editor_file(file);
    if (!bytes) {
        WorldLoadResult result;
        result.errors.push_back(file.string() + ": cannot be read (missing, unreadable or too large)");
        return result;
    }
    return parse_tiled_world(*bytes, file);
}

// Both y offsets point down from a top edge, so each bottom edge is offset plus height, and
// subtracting this map's from the first's turns the axis up. With a first map at y 0 and 320 high,
// a map at y 320 and 160 high gives 320 - 480 = -160, which is -10 units at 16 pixels per unit.
// pixels_per_unit must not be zero.
Vec2 world_origin_of(const WorldMapEntry& map, float height, const WorldMapEntry& first, float first_height,
                     float pixels_per_unit) {
    const float x = map.offset.x - first.offset.x;
    const float bottom = (first.offset.y + first_height) - (map.offset.y + height);
    return {x / pixels_per_unit, bottom / pixels_per_unit};
}

}  // namespace gb

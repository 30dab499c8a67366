/*
 * Turns the nested "layers" array of a map into one flat list of tile and object layers.
 * read_layer_list() labels each entry with its place and passes it to read_layer(), which reads
 * the fields shared by all kinds, then the cells or objects; for a group it calls
 * read_layer_list() again with the group's visibility, opacity and offset combined into Inherited.
 * Finished layers are appended to reading.out in file order. Mistakes are recorded and reading
 * goes on where it can, so layers and objects may be left incomplete; the caller must check the
 * problems before using them.
 */
#include <charconv>
#include <limits>
#include <string>
#include <tuple>

#include "engine/world/tile_data_decoder.h"
#include "engine/world/tiled_readers.h"

namespace gb {
namespace {

// Bounds the recursion between read_layer() and read_layer_list(). Top-level groups have depth 0
// and depth 16 is refused, so 16 groups may nest and a 17th is a problem.
constexpr int kMaxGroupDepth = 16;
constexpr size_t kMaxShapePoints = 4096;

std::string in_quotes(std::string_view name) {
    return join({"'", name, "'"});
}

// Stops at the first bad entry, so a damaged array yields one problem and not one for each cell.
// The number of entries is not judged here; read_tile_data() compares it with the layer's size.
bool read_cell_array(const Json& data, std::vector<uint32_t>& cells, const JsonFields& fields) {
    cells.reserve(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        const auto cell = tile_cell_value(data[i]);
        if (!cell) {
            fields.problem("data entry " + std::to_string(i) + " is " + data[i].dump() + ", not a tile id");
            return false;
        }
        cells.push_back(*cell);
    }
    return true;
}

// The layer formats the editor offers: CSV (an array of ids in its JSON), and Base64, plain or
// zlib- or gzip-compressed.
bool read_cells(const JsonFields& fields, const std::string& encoding, const std::string& compression,
                size_t expected, std::vector<uint32_t>& cells) {
    if (encoding == "base64") {
        const auto text = fields.string("data", Need::Required);
        if (!text) return false;
        TileDataDecoding decoded = decode_tile_data(*text, compression, expected);
        if (!decoded.problem.empty()) {
            fields.problem(decoded.problem);
            return false;
        }
        cells = std::move(decoded.cells);
        return true;
    }
    // A missing encoding arrives as an empty string and is read as CSV.
    if (!encoding.empty() && encoding != "csv") {
        fields.problem("has the unknown encoding '" + encoding +
                       "'; choose CSV or Base64 as the layer format");
        return false;
    }
    if (!compression.empty()) {
        fields.problem("is compressed with '" + compression + "' but not Base64-encoded");
        return false;
    }
    // Tested before array() so that the message explains the format instead of only naming the
    // wrong kind.
    if (fields.has_string("data")) {
        fields.problem("holds its CSV data as text; the editor writes an array of tile ids");
        return false;
    }
    const Json* data = fields.array("data", Need::Required);
    // A null here has already been reported by array().
    return data && read_cell_array(*data, cells, fields);
}

void read_tile_data(const JsonFields& fields, TiledLayer& layer) {
    if (fields.has("chunks")) {
        fields.problem("is stored in chunks (an infinite map); only finite maps are read");
        return;
    }
    const auto width = fields.integer("width", Need::Required, 1, kMaxMapSide);
    const auto height = fields.integer("height", Need::Required, 1, kMaxMapSide);
    const std::string encoding = fields.string("encoding", Need::Optional).value_or("");
    const std::string compression = fields.string("compression", Need::Optional).value_or("");
    // Tested only after the encoding and compression are read, so that problems in those fields
    // are recorded in the same run.
    if (!width || !height) return;
    // Both sides are at most 4096, so the product is at most 16777216 and fits an int. The cell
    // limit is 4194304: 4096 x 1024 just passes.
    if (*width * *height > kMaxMapCells) {
        fields.problem("has more than " + std::to_string(kMaxMapCells) + " cells");
        return;
    }
    const size_t expected = static_cast<size_t>(*width) * static_cast<size_t>(*height);
    std::vector<uint32_t> cells;
    if (!read_cells(fields, encoding, compression, expected, cells)) return;
    if (cells.size() != expected) {
        fields.problem("has " + std::to_string(cells.size()) + " cells of data, but " +
                       std::to_string(*width) + " x " + std::to_string(*height) + " = " +
                       std::to_string(expected) + " are needed");
        return;
    }
    // Size and cells are set together, and only once the count matches, because TiledLayer::cell()
    // indexes without a bounds check. A layer that fails earlier stays 0 x 0.
    layer.width = *width;
    layer.height = *height;
    layer.cells = std::move(cells);
}

// Gives all the points or none: dropping a single bad one would silently change the shape.
std::vector<Vec2> read_points(const Json& list, const JsonFields& fields, std::string_view key) {
    std::vector<Vec2> points;
    if (list.size() > kMaxShapePoints) {
        fields.problem(std::string(key) + " has more than " + std::to_string(kMaxShapePoints) + " points");
        return points;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        // Reads like "layer 0, object 3, polygon point 1".
        const std::string where = fields.where() + ", " + std::string(key) + " point " + std::to_string(i);
        if (!entry.is_object()) {
            fields.problems().add(where, "should be an object, not " + json_kind(entry));
            return {};
        }
        const JsonFields point(entry, where, fields.problems());
        const auto x = point.number("x", Need::Required);
        const auto y = point.number("y", Need::Required);
        if (!x || !y) return {};
        points.push_back({*x, *y});
    }
    return points;
}

// Which shape the object is, from the markers the editor writes.
void read_shape(const JsonFields& fields, TiledObject& object) {
    // The first marker that holds wins, and "gid" is looked at only when the object is neither
    // point nor ellipse. With no marker the shape keeps its default, Rectangle.
    if (fields.boolean("point", Need::Optional).value_or(false)) {
        object.shape = MapShape::Point;
    } else if (fields.boolean("ellipse", Need::Optional).value_or(false)) {
        object.shape = MapShape::Ellipse;
    } else if (const auto gid = fields.cell("gid", Need::Optional)) {
        object.shape = MapShape::Tile;
        object.tile = *gid;
    }
    // Runs after the markers above and overrides them; with both keys present, polyline wins
    // because it comes last.
    for (const auto& [key, shape, least] : {std::tuple{"polygon", MapShape::Polygon, size_t{3}},
                                            std::tuple{"polyline", MapShape::Polyline, size_t{2}}}) {
        const Json* list = fields.array(key, Need::Optional);
        if (!list) continue;
        object.shape = shape;
        object.points = read_points(*list, fields, key);
        if (object.points.size() < least)
            fields.problem(std::string(key) + " needs at least " + std::to_string(least) + " points");
    }
}

// Never returns early: each bad field gets a default and a recorded problem, so one run lists all
// that is wrong with the object.
void read_object(const JsonFields& fields, TiledObject& object) {
    if (fields.has("template")) fields.problem("uses an object template; detach it in the editor");
    object.id = fields.integer("id", Need::Optional, 0, std::numeric_limits<int>::max()).value_or(0);
    object.name = fields.string("name", Need::Optional).value_or("");
    // "class" wins over "type", but the argument of value_or() is evaluated first, so a "type" of
    // the wrong kind is reported even when "class" is present.
    object.type =
        fields.string("class", Need::Optional).value_or(fields.string("type", Need::Optional).value_or(""));
    const auto x = fields.number("x", Need::Required);
    const auto y = fields.number("y", Need::Required);
    object.position = {x.value_or(0.0f), y.value_or(0.0f)};
    object.size = {fields.number("width", Need::Optional).value_or(0.0f),
                   fields.number("height", Need::Optional).value_or(0.0f)};
    if (object.size.x < 0.0f || object.size.y < 0.0f) fields.problem("has a negative size");
    object.rotation = fields.number("rotation", Need::Optional).value_or(0.0f);
    object.visible = fields.boolean("visible", Need::Optional).value_or(true);
    object.properties = fields.properties();
    read_shape(fields, object);
}

void read_objects(const JsonFields& fields, TiledLayer& layer) {
    const Json* list = fields.array("objects", Need::Required);
    if (!list) return;
    layer.objects.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string where = fields.where() + ", object " + std::to_string(i);
        if (!entry.is_object()) {
            fields.problems().add(where, "should be an object, not " + json_kind(entry));
            continue;
        }
        // Read directly because it only serves the label; read_object() reports a name of the
        // wrong kind. contains() must come first, as indexing a const object with an absent key is
        // undefined.
        const std::string name =
            entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "";
        read_object(
            JsonFields(entry, name.empty() ? where : where + " " + in_quotes(name), fields.problems()),
            layer.objects.emplace_back());
    }
}

// What a layer takes over from the groups around it, already combined from the outermost inwards.
// depth counts those groups.
struct Inherited {
    bool visible = true;
    float opacity = 1.0f;
    Vec2 offset;
    int depth = 0;
};

void read_layer(const Json& entry, const std::string& where, LayerReading& reading, const Inherited& from);

void read_layer_list(const Json& list, const std::string& where, LayerReading& reading,
                     const Inherited& from) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        // For a nested list `where` is the group's place plus " > ", which gives "layer 1 'Sea' >
        // layer 0 'Foam'".
        std::string at = where + "layer " + std::to_string(i);
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
            at.append(" ").append(in_quotes(entry["name"].get<std::string>()));
        read_layer(entry, at, reading, from);
    }
}

void read_layer(const Json& entry, const std::string& where, LayerReading& reading, const Inherited& from) {
    if (!entry.is_object()) {
        reading.problems.add(where, "should be an object, not " + json_kind(entry));
        return;
    }
    const JsonFields fields(entry, where, reading.problems);
    const auto type = fields.string("type", Need::Required);
    TiledLayer layer;
    layer.id = fields.integer("id", Need::Optional, 0, std::numeric_limits<int>::max()).value_or(0);
    layer.name = fields.string("name", Need::Optional).value_or("");
    // A hidden group hides everything in it; a child cannot switch itself back on.
    layer.visible = from.visible && fields.boolean("visible", Need::Optional).value_or(true);
    const float opacity = fields.number("opacity", Need::Optional).value_or(1.0f);
    if (opacity < 0.0f || opacity > 1.0f) fields.problem("'opacity' should lie from 0 to 1");
    // Opacities multiply: a layer at 0.5 in a group at 0.5 ends at 0.25.
    layer.opacity = from.opacity * opacity;
    layer.offset = from.offset + Vec2{fields.number("offsetx", Need::Optional).value_or(0.0f),
                                      fields.number("offsety", Need::Optional).value_or(0.0f)};
    layer.properties = fields.properties();
    // Left until here so that problems in the shared fields are recorded even when the type is
    // missing.
    if (!type) return;
    if (*type == "tilelayer") {
        layer.kind = MapLayerKind::Tiles;
        read_tile_data(fields, layer);
    } else if (*type == "objectgroup") {
        layer.kind = MapLayerKind::Objects;
        read_objects(fields, layer);
    } else if (*type == "group") {
        if (from.depth >= kMaxGroupDepth) {
            fields.problem("groups are nested more than " + std::to_string(kMaxGroupDepth) + " deep");
            return;
        }
        if (const Json* children = fields.array("layers", Need::Required))
            read_layer_list(*children, where + " > ", reading,
                            {layer.visible, layer.opacity, layer.offset, from.depth + 1});
        // The group itself is not appended: its children carry its visibility, opacity and offset,
        // while its name and properties are dropped.
        return;
    } else if (*type == "imagelayer") {
        // Only a warning, so the map still loads without this layer.
        reading.warnings.push_back(reading.problems.file() + ": " + where + ": image layers are not drawn");
        return;
    } else {
        fields.problem("has the unknown type '" + *type + "'");
        return;
    }
    reading.out.push_back(std::move(layer));
}

}  // namespace

void read_layers(const Json& list, const std::string& where, LayerReading& reading) {
    read_layer_list(list, where, reading, Inherited{});
}

}  // namespace gb

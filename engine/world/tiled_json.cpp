/*
 * Reads single fields out of a parsed JSON object and turns mistakes in the data into recorded
 * problems. The typed readers first call field(), which settles presence, then check kind and
 * range, and hand out a value only when those checks pass. Problems go to the shared TiledProblems
 * under the object's own place, so reading can carry on and gather several in one run.
 * parse_editor_object() comes first, since JsonFields needs a value already known to be an object.
 */
#include "engine/world/tiled_json.h"

#include <cmath>
#include <limits>

namespace gb {

std::string json_kind(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "true/false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a decimal number";
        default:
            return "an unreadable value";
    }
}

const Json* JsonFields::field(std::string_view key, Need need) const {
    auto it = object_.find(key);
    if (it == object_.end()) {
        if (need == Need::Required) problem(join({"'", key, "' is missing"}));
        return nullptr;
    }
    // A key present with the value null counts as found, so even an optional field set to null
    // fails its reader's kind check. The pointer leads into the parsed document and must not
    // outlive it.
    return &*it;
}

void JsonFields::wrong_kind(std::string_view key, std::string_view expected) const {
    // Looks the key up again without a check, so this may only be called after field() has found
    // it.
    problem(join({"'", key, "' should be ", expected, ", not ", json_kind(object_.find(key).value())}));
}

std::optional<int> JsonFields::integer(std::string_view key, Need need, int min, int max) const {
    const Json* value = field(key, need);
    if (!value) return std::nullopt;
    // A value written as 3.0 is refused too, since the parser stores it as a floating-point
    // number.
    if (!value->is_number_integer()) {
        wrong_kind(key, "a whole number");
        return std::nullopt;
    }
    // Read as the widest signed kind; unsigned values beyond it are out of range anyway.
    const bool huge = value->is_number_unsigned() &&
                      value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Unclamped, 18446744073709551615 would convert to -1 and pass a range that admits -1;
    // clamped, it lies above every int maximum and is refused.
    const int64_t whole = huge ? std::numeric_limits<int64_t>::max() : value->get<int64_t>();
    if (whole < min || whole > max) {
        problem(join({"'", key, "' is ", value->dump(), ", outside ", std::to_string(min), " to ",
                      std::to_string(max)}));
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

std::optional<float> JsonFields::number(std::string_view key, Need need) const {
    const Json* value = field(key, need);
    if (!value) return std::nullopt;
    if (!value->is_number()) {
        wrong_kind(key, "a number");
        return std::nullopt;
    }
    const double number = value->get<double>();
    // NaN compares false with everything, so the size test alone would let it through.
    if (!std::isfinite(number) || std::abs(number) > 1e9) {
        problem(join({"'", key, "' is ", value->dump(), ", too large"}));
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<std::string> JsonFields::string(std::string_view key, Need need) const {
    const Json* value = field(key, need);
    if (!value) return std::nullopt;
    if (!value->is_string()) {
        wrong_kind(key, "a string");
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<bool> JsonFields::boolean(std::string_view key, Need need) const {
    const Json* value = field(key, need);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) {
        wrong_kind(key, "true or false");
        return std::nullopt;
    }
    return value->get<bool>();
}

std::optional<uint32_t> tile_cell_value(const Json& value) {
    // The parser stores numbers without a minus sign as unsigned, so a signed one from a file is
    // negative or -0, and only zero is accepted.
    if (!value.is_number_unsigned()) {
        if (value.is_number_integer() && value.get<int64_t>() == 0) return 0u;  // the only signed id
        return std::nullopt;
    }
    const uint64_t whole = value.get<uint64_t>();
    // Cutting 4294967296 down to 32 bits would give 0, an empty cell, so larger values are refused
    // instead.
    if (whole > 0xffffffffu) return std::nullopt;
    return static_cast<uint32_t>(whole);
}

std::optional<uint32_t> JsonFields::cell(std::string_view key, Need need) const {
    const Json* value = field(key, need);
    if (!value) return std::nullopt;
    const auto cell = tile_cell_value(*value);
    if (!cell) problem(join({"'", key, "' is ", value->dump(), ", not a tile id"}));
    return cell;
}

const Json* JsonFields::array(std::string_view key, Need need) const {
    const Json* value = field(key, need);
    if (!value) return nullptr;
    if (!value->is_array()) {
        wrong_kind(key, "an array");
        return nullptr;
    }
    return value;
}

namespace {

// One entry of a "properties" array: {"name": ..., "type": ..., "value": ...}.
void read_property(const JsonFields& entry, MapProperties& out) {
    const auto name = entry.string("name", Need::Required);
    if (!name) return;
    // A missing type means string; a type of the wrong kind falls back to it as well, after its
    // problem is recorded.
    const std::string type = entry.string("type", Need::Optional).value_or("string");
    std::optional<MapPropertyValue> value;
    if (type == "string" || type == "color" || type == "file") {
        if (auto text = entry.string("value", Need::Required)) value = std::move(*text);
    } else if (type == "int" || type == "object") {
        if (auto whole = entry.integer("value", Need::Required, std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max()))
            value = *whole;
    } else if (type == "float") {
        if (auto number = entry.number("value", Need::Required)) value = *number;
    } else if (type == "bool") {
        if (auto flag = entry.boolean("value", Need::Required)) value = *flag;
    } else {
        entry.problem(join({"property '", *name, "' has the type '", type,
                            "'; only string, int, float, bool, color, file and object are read"}));
    }
    // Still empty when the value could not be read or the type is unknown; the property is then
    // left out.
    if (value) out.set(*name, std::move(*value));
}

}  // namespace

MapProperties JsonFields::properties() const {
    MapProperties out;
    const Json* list = array("properties", Need::Optional);
    if (!list) return out;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // Gives "layer 0, property 2" inside a layer and plain "property 2" at the top of the
        // file, where the place is empty.
        const std::string at = where_ + (where_.empty() ? "" : ", ") + "property " + std::to_string(i);
        if (!entry.is_object()) {
            problems_.add(at, "should be an object, not " + json_kind(entry));
            continue;
        }
        read_property(JsonFields(entry, at, problems_), out);
    }
    return out;
}

Json parse_editor_object(std::string_view text, TiledProblems& problems) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value
    // instead of throwing.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        problems.add("", "is not valid JSON (cut short or damaged)");
    } else if (!parsed.is_object()) {
        problems.add("", "should hold a JSON object, not " + json_kind(parsed));
        // Valid JSON of another kind is swapped for a discarded value, so callers need only test
        // is_discarded().
        return Json(Json::value_t::discarded);
    }
    return parsed;
}

}  // namespace gb

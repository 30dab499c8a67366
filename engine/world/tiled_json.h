#pragma once
// Typed reading of the fields of one JSON object of a map file. A field of the wrong kind, out of
// range or missing while required is a problem recorded with where it was found; the reader then
// gets nothing, so no lookup ever throws.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/world/map_properties.h"
#include "engine/world/tiled_problems.h"

namespace gb {

using Json = nlohmann::json;

enum class Need { Optional, Required };

class JsonFields {
public:
    // `object` must be a JSON object; check with is_object() first.
    JsonFields(const Json& object, std::string where, TiledProblems& problems)
        : object_(object), where_(std::move(where)), problems_(problems) {}

    std::optional<int> integer(std::string_view key, Need need, int min, int max) const;
    std::optional<float> number(std::string_view key, Need need) const;
    std::optional<std::string> string(std::string_view key, Need need) const;
    std::optional<bool> boolean(std::string_view key, Need need) const;
    // A tile id with its flip bits: a whole number from 0 to 2^32 - 1.
    std::optional<uint32_t> cell(std::string_view key, Need need) const;
    // The field when it is an array (or an object); null otherwise.
    const Json* array(std::string_view key, Need need) const;
    bool has(std::string_view key) const { return object_.contains(key); }
    bool has_string(std::string_view key) const {
        const auto found = object_.find(key);
        return found != object_.end() && found->is_string();
    }

    // The "properties" array of the editor, if any.
    MapProperties properties() const;

    const std::string& where() const { return where_; }
    void problem(std::string_view what) const { problems_.add(where_, what); }
    TiledProblems& problems() const { return problems_; }

private:
    const Json* field(std::string_view key, Need need) const;
    void wrong_kind(std::string_view key, std::string_view expected) const;

    const Json& object_;
    std::string where_;
    TiledProblems& problems_;
};

std::optional<uint32_t> tile_cell_value(const Json& value);

// The JSON object a file of the editor holds; discarded (with the problem recorded) when the text
// is no JSON or holds something else.
Json parse_editor_object(std::string_view text, TiledProblems& problems);

// "the kind" of a JSON value, for messages.
std::string json_kind(const Json& value);

}  // namespace gb

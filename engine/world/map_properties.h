#pragma once
// Custom properties of a map, a layer or an object, as the map editor stores them: a name with a
// string, whole-number, decimal or true/false value. Readers ask for the kind they expect and get
// nothing when the property is missing or of another kind.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace gb {

using MapPropertyValue = std::variant<std::string, int, float, bool>;

class MapProperties {
public:
    void set(std::string name, MapPropertyValue value) { values_[std::move(name)] = std::move(value); }
    bool has(std::string_view name) const { return values_.find(name) != values_.end(); }
    bool empty() const { return values_.empty(); }

    std::optional<std::string> get_string(std::string_view name) const { return get<std::string>(name); }
    std::optional<int> get_int(std::string_view name) const { return get<int>(name); }
    std::optional<bool> get_bool(std::string_view name) const { return get<bool>(name); }
    // A whole-number property reads as a decimal too.
    std::optional<float> get_float(std::string_view name) const {
        if (auto whole = get<int>(name)) return static_cast<float>(*whole);
        return get<float>(name);
    }

    std::string string_or(std::string_view name, std::string fallback) const {
        return get_string(name).value_or(std::move(fallback));
    }
    int int_or(std::string_view name, int fallback) const { return get_int(name).value_or(fallback); }
    bool bool_or(std::string_view name, bool fallback) const { return get_bool(name).value_or(fallback); }
    float float_or(std::string_view name, float fallback) const { return get_float(name).value_or(fallback); }

    const std::map<std::string, MapPropertyValue, std::less<>>& all() const { return values_; }

private:
    template <class T>
    std::optional<T> get(std::string_view name) const {
        auto it = values_.find(name);
        if (it == values_.end()) return std::nullopt;
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        return std::nullopt;
    }

    std::map<std::string, MapPropertyValue, std::less<>> values_;
};

}  // namespace gb

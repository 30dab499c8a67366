#pragma once
// Reads the fields of one JSON object, checking kinds and ranges, and warns about
// fields nobody asked for (usually a misspelling) when it goes out of scope.
// "comment" is always allowed.
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/synth/diagnostics.h"

namespace gb::synth {

class FieldReader {
public:
    // `where` names the object in messages, e.g. "voices[1].notes[0]".
    FieldReader(const nlohmann::json& object, std::string where, Diagnostics& diagnostics);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    bool is_object() const { return object_ != nullptr; }
    const std::string& where() const { return where_; }
    Diagnostics& diagnostics() { return diagnostics_; }

    // The field when present; nothing (and no message) when absent.
    const nlohmann::json* field(std::string_view key);
    // A number in [min, max]; `fallback` when absent, with an error when it has the wrong kind or range.
    float number(std::string_view key, float fallback, float min, float max);
    std::optional<float> required_number(std::string_view key, float min, float max);
    std::optional<std::string> text(std::string_view key);
    std::string path(std::string_view key) const;

private:
    std::optional<float> checked_number(std::string_view key, const nlohmann::json& value, float min,
                                        float max);

    const nlohmann::json* object_;
    std::string where_;
    Diagnostics& diagnostics_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace gb::synth

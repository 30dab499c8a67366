/*
 * Looks up the fields of one JSON object, remembers each key asked for, and turns wrong kinds or
 * ranges into errors while the caller gets a fallback or nothing. The destructor compares the
 * remembered keys with the object's own, so the diagnostics are complete only once the reader is
 * gone. The object and the diagnostics are held by address and must outlive it. A value that is
 * not an object is reported once at construction and then acts as if its fields were absent.
 */
#include "engine/audio/synth/field_reader.h"

#include <sstream>

namespace gb::synth {

FieldReader::FieldReader(const nlohmann::json& object, std::string where, Diagnostics& diagnostics)
    : object_(object.is_object() ? &object : nullptr), where_(std::move(where)), diagnostics_(diagnostics) {
    if (!object_) diagnostics_.error((where_.empty() ? "the file" : where_) + ": expected an object");
}

FieldReader::~FieldReader() {
    if (!object_) return;
    for (const auto& [key, value] : object_->items()) {
        if (key != "comment" && !read_.contains(key))
            diagnostics_.warning(path(key) + ": unknown field ignored");
    }
}

std::string FieldReader::path(std::string_view key) const {
    return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
}

const nlohmann::json* FieldReader::field(std::string_view key) {
    if (!object_) return nullptr;
    // Recorded before the lookup, so a field that is present but has a bad value is not also
    // called unknown.
    read_.emplace(key);
    const auto found = object_->find(key);
    return found == object_->end() ? nullptr : &*found;
}

std::optional<float> FieldReader::checked_number(std::string_view key, const nlohmann::json& value, float min,
                                                 float max) {
    const float number = value.is_number() ? value.get<float>() : 0.0f;
    // The negated range test also rejects NaN, which would pass a check for too small or too
    // large.
    if (!value.is_number() || !(number >= min && number <= max)) {
        std::ostringstream message;
        message << path(key) << ": expected a number from " << min << " to " << max << ", got "
                << value.dump();
        diagnostics_.error(message.str());
        return std::nullopt;
    }
    return number;
}

float FieldReader::number(std::string_view key, float fallback, float min, float max) {
    const nlohmann::json* value = field(key);
    if (!value) return fallback;
    return checked_number(key, *value, min, max).value_or(fallback);
}

std::optional<float> FieldReader::required_number(std::string_view key, float min, float max) {
    const nlohmann::json* value = field(key);
    if (!value) {
        // Without an object the constructor has already reported the cause.
        if (object_) diagnostics_.error(path(key) + ": missing");
        return std::nullopt;
    }
    return checked_number(key, *value, min, max);
}

std::optional<std::string> FieldReader::text(std::string_view key) {
    const nlohmann::json* value = field(key);
    if (!value) return std::nullopt;
    if (!value->is_string()) {
        diagnostics_.error(path(key) + ": expected a text, got " + value->dump());
        return std::nullopt;
    }
    return value->get<std::string>();
}

}  // namespace gb::synth

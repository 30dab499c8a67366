#include "engine/save/save_store.h"

namespace gb {
namespace {

template <class T>
T read_as(const std::map<std::string, SaveValue, std::less<>>& values, std::string_view key, T fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* typed = std::get_if<T>(&it->second)) return *typed;
    return fallback;
}

}  // namespace

int32_t SaveStore::get_int(std::string_view key, int32_t fallback) const { return read_as(values_, key, fallback); }
float SaveStore::get_float(std::string_view key, float fallback) const { return read_as(values_, key, fallback); }
bool SaveStore::get_bool(std::string_view key, bool fallback) const { return read_as(values_, key, fallback); }
std::string SaveStore::get_string(std::string_view key, std::string_view fallback) const {
    return read_as(values_, key, std::string(fallback));
}

void SaveStore::set_int(std::string_view key, int32_t value) { values_.insert_or_assign(std::string(key), value); }
void SaveStore::set_float(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void SaveStore::set_bool(std::string_view key, bool value) { values_.insert_or_assign(std::string(key), value); }
void SaveStore::set_string(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

std::optional<SaveValue> SaveStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SaveStore::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void SaveStore::delete_all() { values_.clear(); }

void SaveStore::load() {}

bool SaveStore::flush() { return true; }

}  // namespace gb

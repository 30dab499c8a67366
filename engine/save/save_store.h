#pragma once
// The key-value save store: typed values (int, float, bool, string) under string
// keys. Writes are visible to reads at once; they reach the disk at flush().
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace gb {

using SaveValue = std::variant<int32_t, float, bool, std::string>;

class SaveStore {
public:
    SaveStore() = default;
    // A store kept in `file`; nothing is read until load().
    explicit SaveStore(std::filesystem::path file) : file_(std::move(file)) {}

    int32_t get_int(std::string_view key, int32_t fallback) const;
    float get_float(std::string_view key, float fallback) const;
    bool get_bool(std::string_view key, bool fallback) const;
    std::string get_string(std::string_view key, std::string_view fallback) const;
    void set_int(std::string_view key, int32_t value);
    void set_float(std::string_view key, float value);
    void set_bool(std::string_view key, bool value);
    void set_string(std::string_view key, std::string_view value);

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    std::optional<SaveValue> get(std::string_view key) const;
    void erase(std::string_view key);
    void delete_all();
    const std::map<std::string, SaveValue, std::less<>>& values() const { return values_; }

    // Reads the store from disk; see save_store.cpp for the fallbacks.
    void load();
    // Writes the store to disk; false (and a log line) when it could not.
    bool flush();
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::map<std::string, SaveValue, std::less<>> values_;
};

}  // namespace gb

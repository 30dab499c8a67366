#pragma once
// The key-value save store: typed values (int, float, bool, string) under string
// keys. Writes are visible to reads at once; they reach the disk at flush().
// The file format is described in docs/save-format.md.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/save_value.h"

namespace gb {

// Where load() found the values.
enum class LoadSource { Store, Backup, Defaults };

// The steps of a flush, in order. BackupKept happens only when a sound store was on disk.
enum class FlushStep { FolderReady, TempWritten, TempSynced, BackupKept, Renamed, FolderSynced };

// Called after each step of a flush; returning false stops the flush on the spot and
// leaves the files as they are, as if the process had been killed there.
using FlushStepHook = std::function<bool(FlushStep)>;

class SaveStore {
public:
    // A store kept in memory only: load() and flush() touch no file.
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

    // Stores a value of any kind, replacing whatever the key held.
    void set(std::string_view key, SaveValue value);

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    std::optional<SaveValue> get(std::string_view key) const;
    void erase(std::string_view key);
    // Empties the store in memory; the disk follows at the next flush.
    void delete_all();
    const SaveValues& values() const { return values_; }

    // Replaces the values with those on disk: the store file, else its backup, else
    // none. Each damaged file and each fallback gets one log line; nothing throws.
    // A damaged file stays untouched until the next flush.
    LoadSource load();
    // Writes the store to disk as one transaction: a temporary file beside it, synced,
    // renamed over the store, folder synced; the previous sound store becomes the
    // backup. Creates the folder if needed. False (and a log line) when it could not.
    bool flush();

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path backup_file() const { return sibling(".bak"); }
    std::filesystem::path temp_file() const { return sibling(".tmp"); }
    void set_flush_step_hook(FlushStepHook hook) { flush_step_hook_ = std::move(hook); }

private:
    SaveValue& slot(std::string_view key);
    std::filesystem::path sibling(std::string_view suffix) const;
    LoadSource load_from_disk();
    bool write_to_disk();
    bool write_temp_file(std::string& problem);
    bool keep_backup();
    void step_done(FlushStep step) const;

    std::filesystem::path file_;
    SaveValues values_;
    FlushStepHook flush_step_hook_;
};

}  // namespace gb

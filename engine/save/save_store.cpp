/*
 * Keeps typed values in an ordered map and moves the whole map to and from disk. Getters and
 * setters touch only values_, so changes not yet flushed are lost when load() refills it from the
 * store file or its backup. A flush runs through write_to_disk(): temporary file, backup, rename,
 * folder sync, with step_done() reporting each stage to the hook. The old store is not touched
 * until the new file has been written, synced and closed.
 */
#include "engine/save/save_store.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/save/durable_file.h"
#include "engine/save/save_format.h"

namespace gb {
namespace {

// A store of the game's size is a few hundred kilobytes at most; anything far larger is not ours.
constexpr size_t kMaxSaveFileBytes = 64u << 20;

// Thrown by step_done() when the flush step hook stops a flush; never leaves flush().
struct FlushStopped {};

// The kind must match exactly: a key holding int 3 read as a float gives the fallback, not 3.0.
template <class T>
T read_as(const SaveValues& values, std::string_view key, T fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* typed = std::get_if<T>(&it->second)) return *typed;
    return fallback;
}

// The values count only when status is Ok; otherwise problem holds the reason for the log.
struct SavedFile {
    ReadStatus status = ReadStatus::Failed;
    SaveValues values;
    std::string problem;
};

// A file that reads but does not decode also becomes Failed, so callers treat both kinds of damage
// alike. Missing passes through unchanged.
SavedFile read_saved_file(const std::filesystem::path& file) {
    FileContents contents = read_whole_file(file, kMaxSaveFileBytes);
    SavedFile saved{contents.status, {}, std::move(contents.problem)};
    if (saved.status != ReadStatus::Ok) return saved;
    if (std::optional<SaveValues> values = decode_save_file(contents.bytes, saved.problem)) {
        saved.values = std::move(*values);
    } else {
        saved.status = ReadStatus::Failed;
    }
    return saved;
}

// A bare name such as "game.sav" has no parent path; "." gives the create and sync steps a real
// folder to work on.
std::filesystem::path folder_of(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

int32_t SaveStore::get_int(std::string_view key, int32_t fallback) const {
    return read_as(values_, key, fallback);
}
float SaveStore::get_float(std::string_view key, float fallback) const {
    return read_as(values_, key, fallback);
}
bool SaveStore::get_bool(std::string_view key, bool fallback) const {
    return read_as(values_, key, fallback);
}
std::string SaveStore::get_string(std::string_view key, std::string_view fallback) const {
    // The fallback becomes a std::string so that read_as looks for the string alternative.
    return read_as(values_, key, std::string(fallback));
}

// The setters change the kind as well as the value: a key that held a string holds an int after
// this.
void SaveStore::set_int(std::string_view key, int32_t value) {
    slot(key) = value;
}
void SaveStore::set_float(std::string_view key, float value) {
    slot(key) = value;
}
void SaveStore::set_bool(std::string_view key, bool value) {
    slot(key) = value;
}
void SaveStore::set_string(std::string_view key, std::string_view value) {
    SaveValue& stored = slot(key);
    // A string written over a string reuses its storage.
    if (auto* text = std::get_if<std::string>(&stored))
        text->assign(value);
    else
        stored = std::string(value);
}

void SaveStore::set(std::string_view key, SaveValue value) {
    slot(key) = std::move(value);
}

// The stored value of key, made (as an int 0) when absent: values written every few frames
// are overwritten in place and allocate nothing once their key exists.
SaveValue& SaveStore::slot(std::string_view key) {
    // The map's std::less<> lets find() take the string_view directly; a std::string key is built
    // only on insertion.
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), SaveValue{}).first;
    return it->second;
}

// Returns a copy, so the result stays valid after later writes or an erase.
std::optional<SaveValue> SaveStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SaveStore::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void SaveStore::delete_all() {
    values_.clear();
}

// Appends to the full name and keeps its extension: "game.sav" with ".bak" gives "game.sav.bak".
// The result lies in the same folder, so a flush needs to sync only that one.
std::filesystem::path SaveStore::sibling(std::string_view suffix) const {
    std::filesystem::path path = file_;
    path += suffix;
    return path;
}

LoadSource SaveStore::load() {
    // Cleared before the path check, so load() empties a memory-only store too.
    values_.clear();
    if (file_.empty()) return LoadSource::Defaults;
    try {
        return load_from_disk();
    } catch (const std::exception& e) {
        // Defaults must come with an empty map, wherever the exception struck.
        values_.clear();
        log::error("cannot load " + file_.string() + " (" + e.what() + "); starting empty");
        return LoadSource::Defaults;
    }
}

LoadSource SaveStore::load_from_disk() {
    SavedFile store = read_saved_file(file_);
    if (store.status == ReadStatus::Ok) {
        values_ = std::move(store.values);
        return LoadSource::Store;
    }
    // A missing store is not reported here, since it is normal on a first run.
    if (store.status == ReadStatus::Failed) {
        log::warning("save file " + file_.string() + " cannot be used (" + store.problem +
                     "); it stays untouched until the next flush");
    }
    // Also reached when the store is missing. A flush cut off between its two renames leaves just
    // that state, with the previous values in the backup.
    SavedFile backup = read_saved_file(backup_file());
    if (backup.status == ReadStatus::Ok) {
        log::warning("loaded the backup " + backup_file().string());
        values_ = std::move(backup.values);
        return LoadSource::Backup;
    }
    if (backup.status == ReadStatus::Failed) {
        log::warning("backup file " + backup_file().string() + " cannot be used (" + backup.problem + ")");
    }
    // Only when both files are absent is this a fresh start; a missing store beside a damaged
    // backup gets the warning.
    if (store.status == ReadStatus::Missing && backup.status == ReadStatus::Missing) {
        log::info("no save file " + file_.string() + " yet; starting empty");
    } else {
        log::warning("no usable save file for " + file_.string() + "; starting empty");
    }
    return LoadSource::Defaults;
}

bool SaveStore::flush() {
    if (file_.empty()) return true;
    try {
        return write_to_disk();
    } catch (const FlushStopped&) {
        return false;
    } catch (const std::exception& e) {
        log::error("cannot write " + file_.string() + " (" + e.what() + ")");
        return false;
    }
}

// Does nothing without a hook. Throwing skips the cleanup in write_to_disk(), so a temporary file
// stays on disk just as it would after a kill.
void SaveStore::step_done(FlushStep step) const {
    if (flush_step_hook_ && !flush_step_hook_(step)) throw FlushStopped{};
}

bool SaveStore::write_to_disk() {
    const std::filesystem::path folder = folder_of(file_);
    // The error_code overloads turn file system failures into a logged false instead of an
    // exception.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        log::error("cannot create the data folder " + folder.string() + ": " + ec.message());
        return false;
    }
    step_done(FlushStep::FolderReady);

    std::string problem;
    // Comes before any change to the store or backup, so a full disk here costs only the temporary
    // file.
    if (!write_temp_file(problem)) {
        log::error("cannot write " + temp_file().string() + ": " + problem);
        std::filesystem::remove(temp_file(), ec);
        return false;
    }
    if (!keep_backup()) {
        std::filesystem::remove(temp_file(), ec);
        return false;
    }
    // After keep_backup() has moved a sound store away, no file bears the store's name until this
    // rename succeeds.
    std::filesystem::rename(temp_file(), file_, ec);
    if (ec) {
        // The previous store, if any, is the backup now, which load() falls back to.
        log::error("cannot replace " + file_.string() + ": " + ec.message());
        std::filesystem::remove(temp_file(), ec);
        return false;
    }
    step_done(FlushStep::Renamed);

    // The new store is in place; only its survival of a power loss is in doubt.
    if (!sync_folder(folder, problem))
        log::warning("cannot sync the folder " + folder.string() + ": " + problem);
    step_done(FlushStep::FolderSynced);
    return true;
}

// Returns false with the reason in problem; the caller removes the partial file.
bool SaveStore::write_temp_file(std::string& problem) {
    std::optional<WritableFile> temp = WritableFile::create(temp_file(), problem);
    if (!temp || !temp->write_all(encode_save_file(values_), problem)) return false;
    step_done(FlushStep::TempWritten);
    // The contents must be synced before the rename, or a power loss could leave the store's name
    // on incomplete data. Closing comes first too, as Windows may refuse to rename an open file.
    if (!temp->sync(problem) || !temp->close(problem)) return false;
    step_done(FlushStep::TempSynced);
    return true;
}

// The store on disk becomes the backup only when it is sound, so a damaged store
// never replaces a good backup.
bool SaveStore::keep_backup() {
    // Decodes the file on disk again rather than relying on an earlier load(), as it may have been
    // damaged or replaced since.
    SavedFile current = read_saved_file(file_);
    // With no store there is nothing to keep, and an existing backup stays.
    if (current.status == ReadStatus::Missing) return true;
    if (current.status == ReadStatus::Failed) {
        log::warning("replacing the unusable " + file_.string() + "; the backup stays as it is");
        return true;
    }
    std::error_code ec;
    // A move, not a copy: it replaces the older backup and leaves the store's name free for the
    // new file.
    std::filesystem::rename(file_, backup_file(), ec);
    if (ec) {
        log::error("cannot keep the backup " + backup_file().string() + ": " + ec.message());
        return false;
    }
    step_done(FlushStep::BackupKept);
    return true;
}

}  // namespace gb

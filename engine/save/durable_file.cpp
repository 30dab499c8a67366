/*
 * Reads a whole file under a size limit and wraps the POSIX calls that put bytes on disk. For a
 * lasting save, call write_all, sync and close on a WritableFile in that order, then sync_folder
 * once the file has been renamed into place.
 */
#include "engine/save/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace gb {
namespace {

std::string last_error() {
    return std::error_code(errno, std::generic_category()).message();
}

}  // namespace

FileContents read_whole_file(const std::filesystem::path& file, size_t max_bytes) {
    // Starts out as Failed, so the early returns below that set only a problem text report a
    // failure.
    FileContents result;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        const bool missing = ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
        result.status = missing ? ReadStatus::Missing : ReadStatus::Failed;
        result.problem = ec.message();
        return result;
    }
    if (size > max_bytes) {
        result.problem = "larger than " + std::to_string(max_bytes) + " bytes";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    result.bytes.resize(static_cast<size_t>(size));
    in.read(result.bytes.data(), static_cast<std::streamsize>(size));
    // The size was taken before opening, and the file may have changed since: a shorter one fails
    // the read, a longer one still has a byte to peek at.
    if (!in || in.peek() != std::char_traits<char>::eof()) {
        result.bytes.clear();
        result.problem = "cannot be read";
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

std::optional<WritableFile> WritableFile::create(const std::filesystem::path& file, std::string& problem) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = last_error();
        return std::nullopt;
    }
    return WritableFile(fd);
}

WritableFile::~WritableFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool WritableFile::write_all(std::string_view bytes, std::string& problem) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        // A signal can interrupt write before it takes any byte; the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            problem = written < 0 ? last_error() : "nothing written";
            return false;
        }
        // write may take only a part, say 4096 of 10000 bytes; the loop goes on with the other
        // 5904.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool WritableFile::sync(std::string& problem) {
    if (::fsync(fd_) == 0) return true;
    problem = last_error();
    return false;
}

bool WritableFile::close(std::string& problem) {
    // fd_ is given up before the call, so the destructor does not close the same descriptor again,
    // even when this close fails.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) == 0) return true;
    problem = last_error();
    return false;
}

bool sync_folder(const std::filesystem::path& folder, std::string& problem) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem = last_error();
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    // Read before ::close, which may change errno.
    if (!synced) problem = last_error();
    ::close(fd);
    return synced;
}

}  // namespace gb

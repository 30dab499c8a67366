#pragma once
// Whole-file reads and the write-sync-close steps of a careful save. Failures come
// back as false with a readable `problem`; nothing here throws for I/O.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gb {

enum class ReadStatus { Ok, Missing, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::Failed;
    std::string bytes;
    std::string problem;
};

// Files longer than `max_bytes` are refused rather than read into memory.
FileContents read_whole_file(const std::filesystem::path& file, size_t max_bytes);

// A file opened for writing; closed when it goes out of scope.
class WritableFile {
public:
    // Creates `file` or empties it.
    static std::optional<WritableFile> create(const std::filesystem::path& file, std::string& problem);
    WritableFile(WritableFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    WritableFile& operator=(WritableFile&&) = delete;
    WritableFile(const WritableFile&) = delete;
    ~WritableFile();

    bool write_all(std::string_view bytes, std::string& problem);
    // Waits until the bytes are on the device.
    bool sync(std::string& problem);
    bool close(std::string& problem);

private:
    explicit WritableFile(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// Makes a rename inside `folder` survive a power loss.
bool sync_folder(const std::filesystem::path& folder, std::string& problem);

}  // namespace gb

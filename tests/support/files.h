#pragma once
// Whole-file helpers for tests that inspect or damage files on disk.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gb::test {

// The game's own content folder, which the build names.
inline const std::filesystem::path kContent{GB_CONTENT_DIR};

inline std::string read_file_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file_bytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace gb::test

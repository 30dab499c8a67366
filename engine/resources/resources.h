#pragma once
// Data files of the game, read by name from the content folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gb {

class Resources {
public:
    void set_content_dir(std::filesystem::path dir) { content_dir_ = std::move(dir); }
    const std::filesystem::path& content_dir() const { return content_dir_; }
    // The raw bytes of <content>/text/<name>.csv; nothing when the file cannot be read.
    std::optional<std::string> load_text(std::string_view name) const;
    // The raw bytes of a file under the content folder.
    std::optional<std::string> load_file(const std::filesystem::path& relative) const;

    // A content file that the running scene needs and cannot use, as one line naming the
    // file and the problem. The first one is kept: it is what stops the scene. Sounds are
    // never reported here; one that cannot be read plays as silence.
    void report_unusable(std::string line);
    const std::optional<std::string>& unusable() const { return unusable_; }
    void clear_unusable() { unusable_.reset(); }

private:
    std::filesystem::path content_dir_ = "content";
    std::optional<std::string> unusable_;
};

}  // namespace gb

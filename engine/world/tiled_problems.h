#pragma once
// Problems found while reading a map, each as "file: where: what". A hostile file could hold
// millions of faults; past a limit only their number is kept.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

// Pieces of a message in one string (also spares GCC 12 its false alarms about string sums).
inline std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts)
        out.append(part);
    return out;
}

class TiledProblems {
public:
    static constexpr size_t kMaxKept = 40;

    explicit TiledProblems(std::string file) : file_(std::move(file)) {}

    void add(std::string_view where, std::string_view what) {
        if (kept_.size() >= kMaxKept) {
            ++dropped_;
            return;
        }
        std::string line = file_ + ": ";
        if (!where.empty()) line.append(where).append(": ");
        kept_.push_back(line.append(what));
    }
    bool any() const { return !kept_.empty(); }
    const std::string& file() const { return file_; }

    std::vector<std::string> take() {
        if (dropped_ > 0) kept_.push_back(file_ + ": and " + std::to_string(dropped_) + " more problems");
        dropped_ = 0;
        return std::move(kept_);
    }

private:
    std::string file_;
    std::vector<std::string> kept_;
    size_t dropped_ = 0;
};

}  // namespace gb

/*
 * Swaps the engine's log sink for one that stores each line and counts those at error level, then
 * restores the earlier sink on destruction, so nested captures must end in reverse order.
 */
#pragma once
// Collects the engine log while in scope, so a test can check what was said.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace gb::test {

class LogCapture {
public:
    LogCapture()
        : previous_(log::set_sink([this](log::Level level, std::string_view line) {
              lines_.emplace_back(line);
              errors_ += level == log::Level::Error;
          })) {}
    ~LogCapture() { log::set_sink(std::move(previous_)); }
    // The installed sink holds this object's address, so a copy would collect nothing itself.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Lines said at error level.
    int errors() const { return errors_; }
    void clear() {
        lines_.clear();
        errors_ = 0;
    }
    bool contains(std::string_view part) const {
        for (const auto& line : lines_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::string all() const {
        std::string joined;
        for (const auto& line : lines_)
            joined += line + "\n";
        return joined;
    }

private:
    std::vector<std::string> lines_;
    int errors_ = 0;
    // Declared last so that the members the sink writes to are built before it is installed.
    log::Sink previous_;
};

}  // namespace gb::test

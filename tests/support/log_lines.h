#pragma once
// Captures the engine log while in scope, so a test can see what was reported.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace gb::test {

class LogLines {
public:
    LogLines()
        : previous_(log::set_sink([this](log::Level, std::string_view line) { lines.emplace_back(line); })) {}
    ~LogLines() { log::set_sink(std::move(previous_)); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool contains(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    log::Sink previous_;
};

}  // namespace gb::test

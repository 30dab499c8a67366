#pragma once
// Collects the engine log's lines while it lives, so a test can check what was reported.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace gb::test {

class LogCapture {
  public:
    LogCapture()
        : previous_(log::set_sink([this](log::Level, std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { log::set_sink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

  private:
    log::Sink previous_;
};

}  // namespace gb::test

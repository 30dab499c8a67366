#pragma once
// The engine log. Debug output never changes play; tests can capture lines.
#include <functional>
#include <string>
#include <string_view>

namespace gb::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view message);
inline void info(std::string_view message) {
    write(Level::Info, message);
}
inline void warning(std::string_view message) {
    write(Level::Warning, message);
}
inline void error(std::string_view message) {
    write(Level::Error, message);
}

// Replaces the sink (standard error by default); returns the previous one.
using Sink = std::function<void(Level, std::string_view)>;
Sink set_sink(Sink sink);

}  // namespace gb::log

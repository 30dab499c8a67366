/*
 * Passes every log line to one replaceable sink held for the whole process.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace gb::log {
namespace {

void write_to_stderr(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Sink& current_sink() {
    static Sink sink = write_to_stderr;
    return sink;
}

}  // namespace

void write(Level level, std::string_view message) {
    current_sink()(level, message);
}

Sink set_sink(Sink sink) {
    Sink previous = std::move(current_sink());
    // An empty sink restores stderr, so write always has something to call.
    current_sink() = sink ? std::move(sink) : Sink(write_to_stderr);
    return previous;
}

}  // namespace gb::log

#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace gravlin::Log {
namespace {

std::mutex mutex;
Sink currentSink;

const char* Prefix(Level level) {
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

}  // namespace

Sink Redirect(Sink sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    std::string line = fmt::vformat(format, args);
    // Lines quote text from other players and servers, which must not be able to steer a terminal.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' ' && c != '\n' && c != '\t'; }, '?');
    const std::lock_guard lock(mutex);
    if (currentSink) return currentSink(level, line);
    std::printf("%s%s\n", Prefix(level), line.c_str());
    std::fflush(stdout);
}

}  // namespace gravlin::Log

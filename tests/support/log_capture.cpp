/*
 * Swaps the log's sink for one that stores each line with its level, and puts the former sink back
 * at the end. The sink and the queries share the stored lines under one mutex.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <cstdio>

#include "platform/os/process.h"

namespace gravlin {

LogCapture::LogCapture() {
    const bool verbose = Process::Environment("GRAVLIN_TEST_LOG").has_value();
    previous = Log::Redirect([this, verbose](Log::Level level, std::string_view line) {
        if (verbose || level != Log::Level::Info) fmt::print(stderr, "{}\n", line);
        const std::lock_guard lock(mutex);
        lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() {
    // Captures that overlap must end in reverse order, or the sink of one already gone would be
    // put back.
    Log::Redirect(std::move(previous));
}

int LogCapture::Count(std::string_view part) const {
    const std::lock_guard lock(mutex);
    // A line counts once, however often it holds the part.
    const auto hasPart = [&](const auto& line) { return line.second.find(part) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines, hasPart));
}

std::vector<std::string> LogCapture::Lines(Log::Level level) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> found;
    for (const auto& [lineLevel, line] : lines)
        if (lineLevel == level) found.push_back(line);
    return found;
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex);
    lines.clear();
}

}  // namespace gravlin

#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace gravlin {

/// Collects the log while it lives. Warnings and errors are printed too; with GRAVLIN_TEST_LOG set, everything is.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines contain `part`.
    int Count(std::string_view part) const;
    bool Has(std::string_view part) const { return Count(part) > 0; }
    std::vector<std::string> Lines(Log::Level level) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::pair<Log::Level, std::string>> lines;
    Log::Sink previous;
};

}  // namespace gravlin

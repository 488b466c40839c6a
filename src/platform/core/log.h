#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The one log: standard output, a line at a time. Safe from any thread.
namespace gravlin::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends lines to `sink` in place of standard output (none restores it) and returns the sink before it.
Sink Redirect(Sink sink);
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace gravlin::Log

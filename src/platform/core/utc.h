#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace gravlin {

/// Microseconds, so that every year from 1 to 9999 fits.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

UtcTime UtcNow();
/// Round-trip ISO 8601: "2026-03-01T18:30:05.1234560Z".
std::string FormatUtc(UtcTime time);
/// ISO 8601 date and time with an optional fraction and an optional "Z" or offset.
std::optional<UtcTime> ParseUtc(std::string_view text);
/// The time on the player's own clock, in a `strftime` pattern.
std::string FormatLocalTime(UtcTime time, const char* pattern);

}  // namespace gravlin

/*
 * Converts between UTC instants, ISO 8601 text and local clock text. Instants are floored, not
 * truncated, so that times before 1970 still split into a date and a clock time that is not
 * negative.
 */
#include "platform/core/utc.h"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>

namespace gravlin {

using namespace std::chrono;

UtcTime UtcNow() {
    return floor<microseconds>(system_clock::now());
}

std::string FormatUtc(UtcTime time) {
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

// Reads the date and time, then the fraction, then the zone; without a zone the time counts as
// UTC. Second 60 is accepted and rolls over, so 23:59:60 becomes midnight of the next day.
std::optional<UtcTime> ParseUtc(std::string_view text) {
    const std::string terminated(text);
    unsigned y, m, d, hour, minute, second;
    int used = 0;
    const int read =
        std::sscanf(terminated.c_str(), "%4u-%2u-%2u%*1[T ]%2u:%2u:%2u%n", &y, &m, &d, &hour, &minute, &second, &used);
    if (read != 6 || y > 9999 || m > 12 || d > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    // Refuses days that the month lacks, such as 30 February.
    if (!date.ok()) return std::nullopt;
    UtcTime time = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);

    // The scale reaches 0 after six digits, so further ones are read but add nothing: ".1234567"
    // gives 123456 microseconds.
    const char* rest = terminated.c_str() + used;
    if (*rest == '.')
        for (int scale = 100'000; *++rest >= '0' && *rest <= '9'; scale /= 10)
            time += microseconds((*rest - '0') * scale);
    if (*rest == '\0' || std::string_view(rest) == "Z") return time;

    // Reuses `hour`, `minute` and `used`, which is possible because `time` already holds the clock
    // reading.
    const bool hasOffset =
        (*rest == '+' || *rest == '-') && std::sscanf(rest + 1, "%2u:%2u%n", &hour, &minute, &used) == 2;
    if (!hasOffset || rest[1 + used] != '\0' || hour > 23 || minute > 59) return std::nullopt;
    // A zone ahead of UTC is subtracted: 18:30 at +02:00 is 16:30 UTC.
    return time - (*rest == '+' ? 1 : -1) * (hours(hour) + minutes(minute));
}

std::string FormatLocalTime(UtcTime time, const char* pattern) {
    const std::time_t whole = floor<seconds>(time).time_since_epoch().count();
    std::tm local{};
    localtime_r(&whole, &local);
    char text[128];
    // strftime returns 0 when the result does not fit the buffer, which gives an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &local)};
}

}  // namespace gravlin

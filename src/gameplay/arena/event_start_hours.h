#pragma once

#include <optional>
#include <string_view>

namespace gravlin {

/// The hour of day, 0..24, at which an event begins; none for an unknown id. Ids are in lower case.
std::optional<float> EventStartHour(std::string_view eventId);

}  // namespace gravlin

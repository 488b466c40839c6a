#pragma once

#include "platform_client/rooms/room_records.h"

/// Reads the web API's answers into the game's own room records. Text that does not fit gives nothing, never an error.
namespace gravlin::TavrimoIntegration {

SharedRoomSnapshot ParseSnapshot(std::string_view json);
std::optional<TavrimoLaunchResult> ParseLaunch(std::string_view json);
std::vector<TavrimoRaceRoomEvent> ParseEvents(std::string_view json);

}  // namespace gravlin::TavrimoIntegration

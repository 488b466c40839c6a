#pragma once

#include <optional>

#include "platform/net/replication/byte_stream.h"

/// The named messages of a race, each with its payload.
namespace gravlin::TavrimoIntegration::Network::RaceMessages {

// From the server
inline constexpr const char* kCountdown = "MatchCountdown";  ///< i32; 0 is GO
inline constexpr const char* kPhase = "MatchPhase";          ///< i32
inline constexpr const char* kResults = "MatchResults";      ///< see `EncodeResults`
inline constexpr const char* kReturnParty = "ReturnPartyToLobby";

// To the server
inline constexpr const char* kDriftScore = "SubmitDriftScore";  ///< u64 client, f32 score, f32 best
inline constexpr const char* kRequestRestart = "RequestRestartMatch";
inline constexpr const char* kRequestReturnParty = "RequestReturnPartyToLobby";
inline constexpr const char* kTimerExpired = "ClientTimerExpired";  ///< u64 client, which the server does not read
inline constexpr const char* kStartedRace = "ClientStartedRace";    ///< likewise

/// A u32 count and that many UTF-16 code units.
Bytes EncodeResults(std::string_view text);
std::optional<std::string> DecodeResults(ByteView payload);

}  // namespace gravlin::TavrimoIntegration::Network::RaceMessages

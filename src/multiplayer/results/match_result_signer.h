#pragma once

#include <optional>

#include "multiplayer/referee/race_state.h"

namespace gravlin {
class JsonFields;
}

namespace gravlin::TavrimoIntegration::Network {

struct PlayerResult {
    uint64_t clientId = 0;
    std::string playerId;  ///< the driver's display name
    int finalPlacement = 0;
    float driftScore = 0;
    float bestDriftScore = 0;
    int lapsCompleted = 0;  ///< the lap that the driver is on
    int totalLaps = 0;
    float finishTimeSeconds = 0;
    float bestLapSeconds = 0;
    std::vector<float> checkpointSplits;
    bool isDNF = false;
    std::string dnfReason;

    void MapFields(JsonFields& json);
};

struct SignedMatchReceipt {
    std::string matchId;
    std::string serverId;
    int64_t timestampUtc = 0;  ///< Unix seconds
    int totalPlayers = 0;
    int finishedPlayers = 0;
    int dnfPlayers = 0;
    std::vector<PlayerResult> placements;  ///< the winner first
    std::string signature;                 ///< Base64, over the canonical text
    std::string signatureAlgorithm;
    std::string publicKeyFingerprint;

    void MapFields(JsonFields& json);
};

/// What there is to sign.
struct ResultData {
    std::string matchId;
    std::optional<int64_t> timestampUtc;  ///< none: now
    std::vector<PlayerResult> placements;
};

namespace MatchResultSigner {

inline constexpr const char* Algorithm = "HMAC-SHA256";

std::vector<PlayerResult> BuildPlayerResults(const PlayerRaceStates& states);
SignedMatchReceipt Sign(const ResultData& result, const std::string& serverSecret, const std::string& serverId);
bool Verify(const SignedMatchReceipt& receipt, const std::string& serverSecret);
std::string ToJson(const SignedMatchReceipt& receipt);
/// The signed message. Whoever verifies a receipt writes it again from the fields, so its form must never change.
std::string CanonicalText(const SignedMatchReceipt& receipt);

}  // namespace MatchResultSigner
}  // namespace gravlin::TavrimoIntegration::Network

#pragma once

#include <string>
#include <vector>

namespace gravlin {
class JsonFields;
}

namespace gravlin::TavrimoLocal {

struct ReceiptEntry {
    uint64_t clientId = 0;
    std::string playerId;
    int finalPlacement = 0;
    float driftScore = 0;
    float bestDriftScore = 0;
    int lapsCompleted = 0;
    int totalLaps = 0;
    float finishTimeSeconds = 0;
    float bestLapSeconds = 0;
    std::vector<float> checkpointSplits;
    bool isDNF = false;
    std::string dnfReason;

    void MapFields(JsonFields& json);
};

/// The platform's own reading of a signed result, so that checking one does not lean on the code that signed it.
struct Receipt {
    std::string matchId;
    std::string serverId;
    int64_t timestampUtc = 0;
    int totalPlayers = 0;
    int finishedPlayers = 0;
    int dnfPlayers = 0;
    std::vector<ReceiptEntry> placements;
    std::string signature;

    void MapFields(JsonFields& json);
};

}  // namespace gravlin::TavrimoLocal

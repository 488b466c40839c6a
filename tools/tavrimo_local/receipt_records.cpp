/*
 * Ties the fields of a receipt and its entries to their JSON keys. The order here does not affect
 * the signature check, as CanonicalText writes its own text, but a renamed key has to be changed
 * there too.
 */
#include "tavrimo_local/receipt_records.h"

#include "platform/core/json.h"

namespace gravlin::TavrimoLocal {

void ReceiptEntry::MapFields(JsonFields& json) {
    json("clientId", clientId);
    json("playerId", playerId);
    json("finalPlacement", finalPlacement);
    json("driftScore", driftScore);
    json("bestDriftScore", bestDriftScore);
    json("lapsCompleted", lapsCompleted);
    json("totalLaps", totalLaps);
    json("finishTimeSeconds", finishTimeSeconds);
    json("bestLapSeconds", bestLapSeconds);
    json("checkpointSplits", checkpointSplits);
    json("isDNF", isDNF);
    json("dnfReason", dnfReason);
}

void Receipt::MapFields(JsonFields& json) {
    json("matchId", matchId);
    json("serverId", serverId);
    json("timestampUtc", timestampUtc);
    json("totalPlayers", totalPlayers);
    json("finishedPlayers", finishedPlayers);
    json("dnfPlayers", dnfPlayers);
    json("placements", placements);
    // Read with the rest, but not part of the text that is signed.
    json("signature", signature);
}

}  // namespace gravlin::TavrimoLocal

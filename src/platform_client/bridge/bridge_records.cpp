/*
 * Ties the fields of the bridge's records to their JSON keys; a record that holds a list of other
 * records relies on their mapping as well.
 */
#include "platform_client/bridge/bridge_records.h"

#include "platform/core/json.h"

namespace gravlin::TavrimoIntegration {

void TavrimoAccessorySelection::MapFields(JsonFields& json) {
    json("vehicleIndex", vehicleIndex);
    json("slotName", slotName);
    json("accessoryName", accessoryName);
}

void TavrimoRunResultDto::MapFields(JsonFields& json) {
    json("eventId", eventId);
    json("playerId", playerId);
    json("vehicleName", vehicleName);
    json("score", score);
    json("submittedUtc", submittedUtc);
    json("sourceScene", sourceScene);
    json("clientVersion", clientVersion);
    json("wasOfflineQueued", wasOfflineQueued);
}

void RunResultBatchWrapper::MapFields(JsonFields& json) {
    json("results", results);
}

void TavrimoPersistentCache::MapFields(JsonFields& json) {
    json("accessToken", accessToken);
    // These three hold JSON text in plain string fields, so each document is stored as one string
    // and not as a nested object.
    json("playerProfileJson", playerProfileJson);
    json("activeEventJson", activeEventJson);
    json("activeSoundManifestJson", activeSoundManifestJson);
    json("selectedVehicleName", selectedVehicleName);
    json("selectedVehicleId", selectedVehicleId);
    json("selectedEventId", selectedEventId);
    json("selectedSkinIndex", selectedSkinIndex);
    json("selectedAccessories", selectedAccessories);
    json("lastSyncUtc", lastSyncUtc);
    json("lastValidatedUtc", lastValidatedUtc);
    // Queued runs share their mapping with the upload, so a changed key in TavrimoRunResultDto
    // alters both the kept cache and the request body.
    json("pendingRunResults", pendingRunResults);
}

}  // namespace gravlin::TavrimoIntegration

/*
 * Ties the fields of the player profile, the event manifest and the sound manifest to the keys of
 * their JSON. The keys are literals separate from the member names, so renaming a member leaves
 * the JSON as it is, while changing a key means that documents using the old one no longer fill
 * the field.
 */
#include "platform_client/bridge/platform_documents.h"

#include "platform/core/json.h"

namespace gravlin::TavrimoIntegration {

void TavrimoPlayerProfileDto::MapFields(JsonFields& json) {
    json("playerId", playerId);
    json("userId", userId);
    json("displayName", displayName);
    json("avatarUrl", avatarUrl);
    json("region", region);
    json("rank", rank);
    json("lifetimeScore", lifetimeScore);
    json("bestRunScore", bestRunScore);
    json("selectedVehicleId", selectedVehicleId);
    json("selectedVehicleName", selectedVehicleName);
    json("lastSyncUtc", lastSyncUtc);
    json("status", status);
    json("grantedScopes", grantedScopes);
}

void TavrimoEventManifestDto::MapFields(JsonFields& json) {
    json("eventId", eventId);
    json("eventName", eventName);
    json("sponsorName", sponsorName);
    json("status", status);
    // Times stay as text here, so code that compares them has to parse them first.
    json("startUtc", startUtc);
    json("endUtc", endUtc);
    json("timeLimitSeconds", timeLimitSeconds);
    json("targetScore", targetScore);
    json("allowedVehicleIds", allowedVehicleIds);
    json("loadingArtUrl", loadingArtUrl);
    json("loadingTip", loadingTip);
    json("soundPackId", soundPackId);
    json("rulesVersion", rulesVersion);
    json("cacheUntilUtc", cacheUntilUtc);
    json("priority", priority);
}

// The keys soundPackId and eventId occur in the event manifest as well; the mapping does not check
// that the two documents agree.
void TavrimoSoundManifestDto::MapFields(JsonFields& json) {
    json("soundPackId", soundPackId);
    json("eventId", eventId);
    json("menuTrackId", menuTrackId);
    json("gameplayTrackId", gameplayTrackId);
    json("victoryTrackId", victoryTrackId);
    json("sponsorStingId", sponsorStingId);
    json("menuTrackUrl", menuTrackUrl);
    json("gameplayTrackUrl", gameplayTrackUrl);
    json("victoryTrackUrl", victoryTrackUrl);
    json("sponsorStingUrl", sponsorStingUrl);
    json("loopMode", loopMode);
    json("fadeInMs", fadeInMs);
    json("fadeOutMs", fadeOutMs);
    json("version", version);
    json("expiresAtUtc", expiresAtUtc);
    json("hash", hash);
}

}  // namespace gravlin::TavrimoIntegration

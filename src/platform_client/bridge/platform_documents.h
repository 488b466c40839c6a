/*
 * Holds the player profile, the event manifest and the sound manifest as plain values, each with a
 * MapFields that links it to JSON. Strings and lists start empty and numbers start at zero, so a
 * record can be read before a document has filled it.
 */
#pragma once

#include <string>
#include <vector>

namespace gravlin {
// Used only by reference below, so a declaration is enough and the JSON header need not be
// included here.
class JsonFields;
}

namespace gravlin::TavrimoIntegration {

struct TavrimoPlayerProfileDto {
    std::string playerId;
    std::string userId;
    std::string displayName;
    std::string avatarUrl;
    std::string region;
    std::string rank;
    int lifetimeScore = 0;
    int bestRunScore = 0;
    std::string selectedVehicleId;
    std::string selectedVehicleName;
    std::string lastSyncUtc;
    std::string status;
    std::vector<std::string> grantedScopes;

    void MapFields(JsonFields& json);
};

struct TavrimoEventManifestDto {
    std::string eventId;
    std::string eventName;
    std::string sponsorName;
    std::string status;
    std::string startUtc;
    std::string endUtc;
    // Zero is also the value before any mapping, so a limit of 0 cannot be told apart from one
    // that was not filled in.
    int timeLimitSeconds = 0;
    int targetScore = 0;
    std::vector<std::string> allowedVehicleIds;
    std::string loadingArtUrl;
    std::string loadingTip;
    std::string soundPackId;
    std::string rulesVersion;
    std::string cacheUntilUtc;
    int priority = 0;

    void MapFields(JsonFields& json);
};

struct TavrimoSoundManifestDto {
    std::string soundPackId;
    std::string eventId;
    std::string menuTrackId;
    std::string gameplayTrackId;
    std::string victoryTrackId;
    std::string sponsorStingId;
    std::string menuTrackUrl;
    std::string gameplayTrackUrl;
    std::string victoryTrackUrl;
    std::string sponsorStingUrl;
    std::string loopMode;
    int fadeInMs = 0;
    int fadeOutMs = 0;
    std::string version;
    std::string expiresAtUtc;
    std::string hash;

    void MapFields(JsonFields& json);
};

}  // namespace gravlin::TavrimoIntegration

#pragma once

#include <string>
#include <vector>

namespace gravlin {
class JsonFields;
}

namespace gravlin::TavrimoIntegration {

struct TavrimoAccessorySelection {
    int vehicleIndex = 0;
    std::string slotName;
    std::string accessoryName;

    void MapFields(JsonFields& json);
};

/// One finished run.
struct TavrimoRunResultDto {
    std::string eventId;
    std::string playerId;
    std::string vehicleName;
    int score = 0;
    std::string submittedUtc;
    std::string sourceScene;
    std::string clientVersion;
    bool wasOfflineQueued = false;

    void MapFields(JsonFields& json);
};

/// The body of an upload.
struct RunResultBatchWrapper {
    std::vector<TavrimoRunResultDto> results;

    void MapFields(JsonFields& json);
};

/// What the bridge keeps between runs of the game. The three documents are kept as the platform sent them.
struct TavrimoPersistentCache {
    std::string accessToken;
    std::string playerProfileJson;
    std::string activeEventJson;
    std::string activeSoundManifestJson;
    std::string selectedVehicleName;
    std::string selectedVehicleId;
    std::string selectedEventId;
    int selectedSkinIndex = 0;
    std::vector<TavrimoAccessorySelection> selectedAccessories;
    std::string lastSyncUtc;
    std::string lastValidatedUtc;
    std::vector<TavrimoRunResultDto> pendingRunResults;  ///< oldest first

    void MapFields(JsonFields& json);
};

}  // namespace gravlin::TavrimoIntegration

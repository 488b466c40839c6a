#pragma once

#include <filesystem>
#include <optional>

#include "platform/scene/singleton.h"
#include "platform_client/bridge/bridge_records.h"
#include "platform_client/bridge/platform_documents.h"

namespace gravlin::TavrimoIntegration {

/// The game's offline copy of platform data, and its outbox of finished runs. Every change is saved at once.
class TavrimoGameBridge : public Component, public Singleton<TavrimoGameBridge> {
public:
    /// The base URLs start as the deployment settings give them.
    TavrimoGameBridge();

    bool enableOnlineSync = true;
    float minimumSyncIntervalSeconds = 60;  ///< real time from one start to the next
    bool syncOnStart = true;
    bool syncOnFocus = true;
    std::string oauthBaseUrl;
    std::string mePath = "/api/v1/me";
    std::string esportsBaseUrl;
    std::string playerProfilePath = "/api/v1/esports/player/profile";
    std::string activeEventPath = "/api/v1/esports/events/active";
    std::string submitRunResultPath = "/api/v1/esports/run/result";
    std::string soundsBaseUrl;
    std::string activeSoundManifestPath = "/api/v1/sounds/manifest";
    std::string cacheFileName = "tavrimo_cache.json";

    bool HasAccessToken() const { return !cache.accessToken.empty(); }
    /// The last request for a sync found no network.
    bool IsOfflineMode() const { return isOfflineMode; }
    bool IsSyncing() const { return syncRoutine.IsRunning(); }
    const TavrimoPersistentCache& Cache() const { return cache; }
    const std::optional<TavrimoPlayerProfileDto>& CachedProfile() const { return cachedProfile; }
    const std::optional<TavrimoEventManifestDto>& ActiveEvent() const { return activeEvent; }
    const std::optional<TavrimoSoundManifestDto>& ActiveSoundManifest() const { return activeSoundManifest; }

    void SetAccessToken(const std::string& accessToken);
    void RequestBackgroundSync();
    void QueueRunResult(int score, const std::string& eventId, const std::string& vehicleName,
                        const std::string& sourceScene);

    void SetSelectedVehicle(const std::string& vehicleId, const std::string& vehicleName);
    void SetSelectedEvent(const std::string& eventId);
    /// The platform keeps one skin index for all vehicles.
    void SetSelectedSkin(int vehicleIndex, int skinIndex);
    void SetSelectedAccessory(int vehicleIndex, const std::string& slotName, const std::string& accessoryName);
    void SetLocalLaunchContext(const std::string& eventId, const std::string& eventName,
                               const std::string& vehicleName);
    int GetSelectedSkin(int /*vehicleIndex*/) const { return cache.selectedSkinIndex; }
    std::string GetSelectedAccessory(int vehicleIndex, const std::string& slotName) const;
    std::string GetSelectedVehicleName() const;
    std::string GetSelectedEventId() const;

    std::optional<std::string> TryGetLoadingTip() const;
    std::optional<std::string> TryGetLoadingArtUrl() const;
    std::optional<std::string> TryGetGameplayTrackUrl(const std::string& eventId) const;

private:
    using Document = std::string TavrimoPersistentCache::*;

    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

    void LoadCache();
    void HydrateFromCache();
    void SaveCache();

    bool IsReachable() const;
    Routine SyncRoutine();
    Routine FetchJson(std::string url, Document document);
    Routine SubmitPendingRunResults();

    bool isOfflineMode = false;
    std::optional<TavrimoPlayerProfileDto> cachedProfile;
    std::optional<TavrimoEventManifestDto> activeEvent;
    std::optional<TavrimoSoundManifestDto> activeSoundManifest;
    TavrimoPersistentCache cache;
    std::filesystem::path cacheFilePath;
    bool unreadFileInTheWay = false;  ///< the cache file could not be read, and is not yet set aside
    double nextAllowedSyncTime = 0;   ///< real time, s
    RoutineHandle syncRoutine;
    RoutineHandle uploadRoutine;
};

}  // namespace gravlin::TavrimoIntegration

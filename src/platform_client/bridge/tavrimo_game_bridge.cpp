#include "platform_client/bridge/tavrimo_game_bridge.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/net/url.h"
#include "platform/os/paths.h"
#include "platform/storage/files.h"
#include "platform_client/deployment_settings.h"
#include "platform_client/protected_token.h"

namespace gravlin::TavrimoIntegration {
namespace {

template <class Record>
std::optional<Record> TryParse(const std::string& json) {
    const Result<Record> record = FromJson<Record>(json);
    return record ? std::optional(*record) : std::nullopt;
}

auto FindSlot(auto& selections, int vehicleIndex, const std::string& slotName) {
    return std::ranges::find_if(selections, [&](const TavrimoAccessorySelection& selection) {
        return selection.vehicleIndex == vehicleIndex && selection.slotName == slotName;
    });
}

}  // namespace

TavrimoGameBridge::TavrimoGameBridge()
    : oauthBaseUrl(DeploymentSettings::Current().platformBaseUrl),
      esportsBaseUrl(DeploymentSettings::Current().esportsBaseUrl),
      soundsBaseUrl(oauthBaseUrl) {}

void TavrimoGameBridge::OnCreate() {
    if (!ClaimPersistentInstance()) return;
    cacheFilePath = Paths::Data() / cacheFileName;
    LoadCache();
    HydrateFromCache();
}

void TavrimoGameBridge::LoadCache() {
    if (!Files::Exists(cacheFilePath)) return;
    const Result<std::string> text = Files::Read(cacheFilePath);
    const auto stored = text ? FromJson<TavrimoPersistentCache>(*text) : Failure{text.Error()};
    if (!stored) {
        Log::Warning("TavrimoGameBridge cache load failed: {}", stored.Error());
        unreadFileInTheWay = true;
        return;
    }
    cache = *stored;
    cache.accessToken = UnprotectToken(cache.accessToken);
}

void TavrimoGameBridge::HydrateFromCache() {
    cachedProfile = TryParse<TavrimoPlayerProfileDto>(cache.playerProfileJson);
    activeEvent = TryParse<TavrimoEventManifestDto>(cache.activeEventJson);
    activeSoundManifest = TryParse<TavrimoSoundManifestDto>(cache.activeSoundManifestJson);
}

void TavrimoGameBridge::SaveCache() {
    const auto warn = [](const std::string& why) { Log::Warning("TavrimoGameBridge cache save failed: {}", why); };
    // The file that could not be read may hold queued runs, so it is never written over.
    if (unreadFileInTheWay && Files::Exists(cacheFilePath)) {
        if (const auto setAside = Files::SetAside(cacheFilePath); !setAside) return warn(setAside.Error());
    }
    unreadFileInTheWay = false;

    TavrimoPersistentCache stored = cache;
    stored.accessToken = ProtectToken(cache.accessToken);
    const std::string json = ToJson(std::move(stored), JsonStyle::Indented);
    if (const Status saved = Files::Write(cacheFilePath, json, Files::Access::OwnerOnly); !saved) warn(saved.Error());
}

void TavrimoGameBridge::SetAccessToken(const std::string& accessToken) {
    cache.accessToken = accessToken;
    SaveCache();
}

void TavrimoGameBridge::SetSelectedVehicle(const std::string& vehicleId, const std::string& vehicleName) {
    cache.selectedVehicleId = vehicleId;
    cache.selectedVehicleName = vehicleName;
    SaveCache();
}

void TavrimoGameBridge::SetSelectedEvent(const std::string& eventId) {
    cache.selectedEventId = eventId;
    SaveCache();
}

void TavrimoGameBridge::SetSelectedSkin(int /*vehicleIndex*/, int skinIndex) {
    cache.selectedSkinIndex = std::max(0, skinIndex);
    SaveCache();
}

void TavrimoGameBridge::SetSelectedAccessory(int vehicleIndex, const std::string& slotName,
                                             const std::string& accessoryName) {
    if (slotName.empty()) return;
    const auto selection = FindSlot(cache.selectedAccessories, vehicleIndex, slotName);
    if (selection == cache.selectedAccessories.end()) {
        cache.selectedAccessories.push_back({vehicleIndex, slotName, accessoryName});
    } else {
        selection->accessoryName = accessoryName;
    }
    SaveCache();
}

void TavrimoGameBridge::SetLocalLaunchContext(const std::string& eventId, const std::string& /*eventName*/,
                                              const std::string& vehicleName) {
    cache.selectedEventId = eventId;
    cache.selectedVehicleName = vehicleName;
    SaveCache();
}

std::string TavrimoGameBridge::GetSelectedAccessory(int vehicleIndex, const std::string& slotName) const {
    const auto selection = FindSlot(cache.selectedAccessories, vehicleIndex, slotName);
    return selection == cache.selectedAccessories.end() ? "" : selection->accessoryName;
}

std::string TavrimoGameBridge::GetSelectedVehicleName() const {
    if (!cache.selectedVehicleName.empty()) return cache.selectedVehicleName;
    if (cachedProfile && !cachedProfile->selectedVehicleName.empty()) return cachedProfile->selectedVehicleName;
    return "Selected Vehicle";
}

std::string TavrimoGameBridge::GetSelectedEventId() const {
    return cache.selectedEventId.empty() && activeEvent ? activeEvent->eventId : cache.selectedEventId;
}

std::optional<std::string> TavrimoGameBridge::TryGetLoadingTip() const {
    if (activeEvent && !activeEvent->loadingTip.empty()) return activeEvent->loadingTip;
    if (activeSoundManifest && !activeSoundManifest->loopMode.empty()) return "Stay smooth. Stay fast.";
    return std::nullopt;
}

std::optional<std::string> TavrimoGameBridge::TryGetLoadingArtUrl() const {
    if (activeEvent && !activeEvent->loadingArtUrl.empty()) return activeEvent->loadingArtUrl;
    return std::nullopt;
}

std::optional<std::string> TavrimoGameBridge::TryGetGameplayTrackUrl(const std::string& eventId) const {
    if (!activeSoundManifest) return std::nullopt;
    const TavrimoSoundManifestDto& manifest = *activeSoundManifest;
    if (!eventId.empty() && !manifest.eventId.empty() && !EqualsIgnoreCase(eventId, manifest.eventId))
        return std::nullopt;
    if (!manifest.gameplayTrackUrl.empty()) return manifest.gameplayTrackUrl;
    if (manifest.gameplayTrackId.empty()) return std::nullopt;
    return Url::Combine(soundsBaseUrl, "/api/v1/sounds/" + Url::Escape(manifest.gameplayTrackId) + "/resolve");
}

}  // namespace gravlin::TavrimoIntegration

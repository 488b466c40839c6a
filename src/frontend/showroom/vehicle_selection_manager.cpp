#include "frontend/showroom/vehicle_selection_manager.h"

#include "frontend/menu/local_game_mode.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/scene_transition_payload.h"
#include "game_state/settings/game_settings_manager.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "gameplay/progression/drift_score_storage.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/storage/preferences.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"
#include "vehicles/profiles/vehicle_profile_registry.h"

namespace gravlin {

void VehicleSelectionManager::OnStart() {
    if (!vehicleProfiles.empty()) VehicleProfileRegistry::RegisterProfiles(vehicleProfiles);
    InitializeForSelection();
}

void VehicleSelectionManager::InitializeForSelection() {
    currentPlayerSelecting = 1;
    if (IsSplitScreenSession()) Preferences::Delete(keys::kSelectedVehicleIndexP2);
    const bool lendsGusheshe = ActiveEvent::Id() == kPrologueEventId && kGushesheIndex < GetVehicleCount();
    ShowVehicle(lendsGusheshe ? kGushesheIndex : StoredIndex(1));
}

int VehicleSelectionManager::StoredIndex(int player) const {
    int index = Preferences::GetInt(keys::kSelectedVehicleIndex, defaultSelectedVehicleIndex);
    if (player == 2) index = Preferences::GetInt(keys::kSelectedVehicleIndexP2, index);
    return std::clamp(index, 0, std::max(GetVehicleCount() - 1, 0));
}

void VehicleSelectionManager::Step(int direction) {
    if (const int count = GetVehicleCount()) ShowVehicle((currentIndex + direction + count) % count);
}

void VehicleSelectionManager::ShowVehicle(int index) {
    currentIndex = index;
    ApplySelection();
    RefreshUI();
    RefreshPlayerSelectionUI();
}

const VehicleConfigProfileSO* VehicleSelectionManager::GetCurrentProfile() const {
    return currentIndex < GetVehicleCount() ? vehicleProfiles[currentIndex].get() : nullptr;
}

std::string VehicleSelectionManager::GetCurrentVehicleName() const {
    if (vehicleProfiles.empty()) return "Selected Vehicle";
    const auto* profile = GetCurrentProfile();
    return profile && !profile->displayName.empty() ? profile->displayName
                                                    : fmt::format("Vehicle {}", currentIndex + 1);
}

int VehicleSelectionManager::GetCurrentUnlockRequirement() const {
    return GetCurrentProfile() ? std::max(GetCurrentProfile()->unlockScore, 0) : 0;
}

bool VehicleSelectionManager::IsCurrentVehicleUnlocked() const {
    const auto* profile = GetCurrentProfile();
    if (!profile) return false;
    if (currentIndex == kGushesheIndex) {
        if (ActiveEvent::Id() == kPrologueEventId) return true;
        const bool earned = DriftScoreStorage::HasMetSkillRequirementsForGusheshe();
        Log::Info("[VehicleSelectionManager] Gusheshe unlock check: HasMetSkillRequirementsForGusheshe={}",
                  TrueOrFalse(earned));
        return earned;
    }
    if (profile->unlockedByDefault) return true;
    if (auto* progression = DriftKingProgressionManager::Instance())
        return progression->IsVehicleUnlocked(currentIndex);
    return DriftKingProgressionManager::LifetimeScore() >= profile->unlockScore;
}

bool VehicleSelectionManager::TrySelectCurrentVehicle() {
    if (vehicleProfiles.empty()) return false;
    if (!IsCurrentVehicleUnlocked()) {
        Log::Info("Vehicle locked: {} Dx PTS required.", GetCurrentUnlockRequirement());
        return false;
    }
    auto* settings = GameSettingsManager::Instance();
    if (IsSelectingPlayer2()) {
        Preferences::SetInt(keys::kSelectedVehicleIndexP2, currentIndex);
        if (settings) settings->SetPlayer2Vehicle(currentIndex);
    } else {
        Preferences::SetInt(keys::kSelectedVehicleIndex, currentIndex);
        if (settings) settings->SetPlayer1Vehicle(currentIndex);
        Preferences::SetText(keys::kSelectedVehicleName, GetCurrentVehicleName());
    }
    Preferences::Save();
    if (auto* bridge = TavrimoIntegration::TavrimoGameBridge::Instance())
        bridge->SetSelectedVehicle("", GetCurrentVehicleName());
    Log::Info("Player {} selected vehicle index: {}", currentPlayerSelecting, currentIndex);
    return true;
}

bool VehicleSelectionManager::ConfirmUntilAllHaveChosen() {
    if (!TrySelectCurrentVehicle()) return false;
    if (!IsSplitScreenSession() || IsSelectingPlayer2()) return true;
    SwitchToPlayer2Selection(true);
    return false;
}

void VehicleSelectionManager::StartGame() {
    if (!ConfirmUntilAllHaveChosen()) return;
    CommitLocalGameMode();
    SceneTransitionPayload::Launch(
        {.TargetSceneName = gameplaySceneName,
         .SourceSceneName = "VehicleSelectionManager",
         .EventName = Preferences::GetText(keys::kActiveEventName, "Event"),
         .VehicleName = Preferences::GetText(keys::kSelectedVehicleName, GetCurrentVehicleName()),
         .LoadingTip = "Loading the arena..."},
        loadingSceneName);
}

void VehicleSelectionManager::SwitchToPlayer2Selection(bool force) {
    if (!force && IsSelectingPlayer2()) return SwitchToPlayer1Selection();
    currentPlayerSelecting = 2;
    ShowVehicle(StoredIndex(2));
    Log::Info("[VehicleSelectionManager] Switched to Player 2 selection");
}

void VehicleSelectionManager::SwitchToPlayer1Selection() {
    ShowSelectedVehicle();
    Log::Info("[VehicleSelectionManager] Switched to Player 1 selection");
}

void VehicleSelectionManager::ShowSelectedVehicle() {
    currentPlayerSelecting = 1;
    ShowVehicle(StoredIndex(1));
}

bool VehicleSelectionManager::HasPlayer2Selection() {
    return Preferences::Has(keys::kSelectedVehicleIndexP2);
}

}  // namespace gravlin

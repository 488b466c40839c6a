// What the showroom says about the vehicle on show and the player who is choosing.

#include "frontend/showroom/vehicle_customization_ui.h"
#include "frontend/showroom/vehicle_selection_manager.h"
#include "frontend/widgets.h"
#include "game_state/settings/game_settings_manager.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "gameplay/progression/drift_score_storage.h"
#include "platform/core/log.h"

namespace gravlin {
namespace {

using Stats = DriftScoreStorage;

constexpr const char* kSwitchButtonName = "SwitchPlayerBtn";

}  // namespace

void VehicleSelectionManager::RefreshUI() {
    if (!GetCurrentProfile()) return;
    const bool unlocked = IsCurrentVehicleUnlocked();
    SetText(vehicleNameText, GetCurrentVehicleName());
    if (auto* progression = DriftKingProgressionManager::Instance()) SetText(rankText, progression->CurrentRankName());
    SetText(unlockText, UnlockMessage(unlocked));

    const bool showsProgress = currentIndex == kGushesheIndex && !unlocked;
    Show(progressText, showsProgress);
    if (showsProgress) SetText(progressText, GetGushesheSkillProgressText());
    OnVehicleShown.Raise(unlocked);
}

std::string VehicleSelectionManager::UnlockMessage(bool unlocked) const {
    if (currentIndex == kGushesheIndex) return unlocked ? "Available for Reunion" : GetGushesheSkillRequirementsText();
    return unlocked ? "Unlocked" : fmt::format("Locked - {} Dx PTS", GetCurrentUnlockRequirement());
}

std::string VehicleSelectionManager::GetGushesheSkillRequirementsText() {
    return fmt::format("Requires:\n{} Near Misses\n{} Burnouts\n{} Direction Changes", Stats::kGushesheNearMisses,
                       Stats::kGushesheBurnouts, Stats::kGushesheDirectionChanges);
}

std::string VehicleSelectionManager::GetGushesheSkillProgressText() {
    const int nearMisses = Stats::TotalNearMisses();
    const int burnouts = Stats::TotalBurnouts();
    const int changes = Stats::TotalDirectionChanges();
    Log::Info("[VehicleSelectionManager] Gusheshe skill progress: nearMisses={}, burnouts={}, directionChanges={}",
              nearMisses, burnouts, changes);
    return fmt::format("Skill Progress\n{}/{} Near Misses\n{}/{} Burnouts\n{}/{} Direction Changes", nearMisses,
                       Stats::kGushesheNearMisses, burnouts, Stats::kGushesheBurnouts, changes,
                       Stats::kGushesheDirectionChanges);
}

void VehicleSelectionManager::RefreshPlayerSelectionUI() const {
    const bool split = IsSplitScreenSession();
    const bool second = split && IsSelectingPlayer2();
    Show(playerSelectionIndicatorText, split);
    SetText(playerSelectionIndicatorText, fmt::format("PLAYER {} SELECTING VEHICLE", second ? 2 : 1));
    if (playerSelectionIndicatorText)
        playerSelectionIndicatorText->color = second ? player2SelectionColor : player1SelectionColor;

    Show(selectThisOneButton, true);
    SetCaption(selectThisOneButton, !split ? "SELECT  This ONE" : second ? "CONFIRM P2 & RACE" : "CONFIRM P1");

    SceneObject* switchButton = Scene::FindNamed(kSwitchButtonName, Inactive::Include);
    Show(switchButton, split);
    SetCaption(switchButton, second ? "SWITCH TO P1" : "SWITCH TO P2");
}

void VehicleSelectionManager::OpenCustomizationPanel() {
    if (auto* panel = Scene::Find<VehicleCustomizationUI>(Inactive::Include)) {
        SetSelectionUIEnabled(false);
        return panel->OpenCustomization();
    }
    Log::Warning("[VehicleSelectionManager] No VehicleCustomizationUI found in scene.");
}

void VehicleSelectionManager::SetSelectionUIEnabled(bool enabled) {
    for (const Label* label : {vehicleNameText, unlockText, progressText, rankText}) Show(label, enabled);
    for (SceneObject* element : selectionUIElements) Show(element, enabled);
    // The skill progress belongs to one vehicle only.
    if (enabled) RefreshUI();
}

}  // namespace gravlin

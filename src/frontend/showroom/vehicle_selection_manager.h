#pragma once

#include <span>

#include "game_state/scene_names.h"
#include "platform/core/color.h"
#include "vehicles/profiles/vehicle_config_profile.h"

namespace gravlin {

class Label;
namespace VehicleCustomization {
class VehicleCustomizer;
}

/// The showroom: a carousel of the vehicles with one on show, from which player 1 and then player 2 choose.
class VehicleSelectionManager : public Component {
public:
    VehicleProfileList vehicleProfiles;  ///< in the order of the vehicle index
    Ref<Label> vehicleNameText;
    Ref<Label> unlockText;
    Ref<Label> progressText;
    Ref<Label> rankText;
    std::vector<Ref<SceneObject>> selectionUIElements;  ///< hidden while the customisation panel is open
    Ref<Label> playerSelectionIndicatorText;
    Color player1SelectionColor{0.25f, 0.9f, 0.45f, 1};
    Color player2SelectionColor{0.25f, 0.55f, 1, 1};
    Ref<SceneObject> selectThisOneButton;
    Ref<SceneObject> showroomSpawnAnchor;
    std::string gameplaySceneName = kArenaScene;
    std::string loadingSceneName = kLoadingScene;
    int defaultSelectedVehicleIndex = 0;

    void InitializeForSelection();
    void NextVehicle() { Step(1); }
    void PreviousVehicle() { Step(-1); }
    void SelectCurrentVehicle() { TrySelectCurrentVehicle(); }
    /// Stores the vehicle on show for the choosing player, unless it is locked.
    bool TrySelectCurrentVehicle();
    /// Confirms the choice and passes the turn on; true once every player has a vehicle.
    bool ConfirmUntilAllHaveChosen();
    void StartGame();

    /// Unless forced, this goes back to player 1 when player 2 is choosing already.
    void SwitchToPlayer2Selection(bool force = false);
    void SwitchToPlayer1Selection();
    /// Puts player 1's stored vehicle back on show, for when the player leaves without confirming the one on show.
    void ShowSelectedVehicle();
    void SwitchPlayer() { SwitchToPlayer2Selection(false); }
    int GetCurrentPlayerSelecting() const { return currentPlayerSelecting; }
    bool IsSelectingPlayer2() const { return currentPlayerSelecting == 2; }
    static bool HasPlayer2Selection();

    int CurrentIndex() const { return currentIndex; }
    int GetVehicleCount() const { return static_cast<int>(vehicleProfiles.size()); }
    const VehicleConfigProfileSO* GetCurrentProfile() const;
    std::string GetCurrentVehicleName() const;
    bool IsCurrentVehicleUnlocked() const;
    int GetCurrentUnlockRequirement() const;
    SceneObject* ShowroomModel() const { return activeSpawnedShowroomModel; }

    // showroom_looks.cpp: `Apply` saves a choice, `Preview` puts it on the model.
    std::span<const std::shared_ptr<Material>> GetCurrentSkins() const;
    std::span<const AccessorySlotDefinition> GetCurrentAccessorySlots() const;
    int GetSelectedSkinIndexForCurrentVehicle() const;
    std::string GetSelectedAccessoryForCurrentVehicle(const std::string& slotName) const;
    void ApplySkinByIndex(int skinIndex) const;
    void ApplySkinToCurrentVehicle(const std::shared_ptr<Material>& skinMaterial) const;
    void ApplyAccessoryToCurrentVehicle(const std::string& slotName, const AccessorySO* accessory) const;
    void PreviewSkinOnShowroom(const std::shared_ptr<Material>& skinMaterial) const;
    void PreviewAccessoryOnShowroom(const std::string& slotName, const std::shared_ptr<AccessorySO>& accessory) const;

    // showroom_texts.cpp
    void OpenCustomizationPanel();
    void SetSelectionUIEnabled(bool enabled);
    static std::string GetGushesheSkillRequirementsText();
    static std::string GetGushesheSkillProgressText();

    Event<bool /*unlocked*/> OnVehicleShown;

private:
    void OnStart() override;
    void Step(int direction);
    void ShowVehicle(int index);
    int StoredIndex(int player) const;

    void ApplySelection();
    VehicleCustomization::VehicleCustomizer* ModelCustomizer() const;
    void StoreSkin(int skinIndex) const;

    void RefreshUI();
    void RefreshPlayerSelectionUI() const;
    std::string UnlockMessage(bool unlocked) const;

    Ref<SceneObject> activeSpawnedShowroomModel;
    int currentIndex = 0;
    int currentPlayerSelecting = 1;
};

}  // namespace gravlin

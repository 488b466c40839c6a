// The showroom's display model, and the paint and accessories of the vehicle on show.

#include "frontend/showroom/showcase_rotate.h"
#include "frontend/showroom/vehicle_selection_manager.h"
#include "game_state/preference_keys.h"
#include "platform/storage/preferences.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"
#include "vehicles/profiles/vehicle_customizer.h"

namespace gravlin {

using TavrimoIntegration::TavrimoGameBridge;

// Replaces the model on the stand with the one for the current profile and dresses it in its saved
// looks. With no vehicles or no anchor it leaves everything as it was.
void VehicleSelectionManager::ApplySelection() {
    if (vehicleProfiles.empty() || !showroomSpawnAnchor) return;
    // The old model goes before the new profile is checked, so a vehicle without a display prefab
    // leaves the stand empty instead of showing the previous car. Clearing the member first means
    // it does not refer to a destroyed object.
    if (SceneObject* previous = std::exchange(activeSpawnedShowroomModel, nullptr)) previous->Destroy();
    const auto* profile = GetCurrentProfile();
    if (!profile || !profile->displayPrefab) return;

    SceneObject& model = Scene::Instantiate(profile->displayPrefab, showroomSpawnAnchor->WorldPose());
    // Has to be set before the looks are applied, because `ModelCustomizer` searches this member.
    activeSpawnedShowroomModel = model;
    model.SetActive(true);
    // The model is placed at the anchor's pose of this moment and then turns by itself, at the
    // speed of the stand above the anchor. Without such a stand no rotation is added.
    if (const auto* stand = showroomSpawnAnchor->GetAbove<ShowcaseRotate>())
        model.GetOrAdd<ShowcaseRotate>().rotationSpeed = stand->rotationSpeed;
    if (auto* customizer = ModelCustomizer()) customizer->ApplySavedLooks(*profile);
}

// Inactive children are searched too, so a customizer on a switched-off part is still found.
// Callers must expect null, both for no model and for a model without one.
VehicleCustomizer* VehicleSelectionManager::ModelCustomizer() const {
    return activeSpawnedShowroomModel ? activeSpawnedShowroomModel->GetBelow<VehicleCustomizer>(Inactive::Include)
                                      : nullptr;
}

// The span is a view of the profile's own list and must not outlive it. No profile gives an empty
// span, which the methods below use as their check.
std::span<const std::shared_ptr<Material>> VehicleSelectionManager::GetCurrentSkins() const {
    if (const auto* profile = GetCurrentProfile()) return profile->availableSkins;
    return {};
}

std::span<const AccessorySlotDefinition> VehicleSelectionManager::GetCurrentAccessorySlots() const {
    if (const auto* profile = GetCurrentProfile()) return profile->accessories;
    return {};
}

int VehicleSelectionManager::GetSelectedSkinIndexForCurrentVehicle() const {
    const auto* profile = GetCurrentProfile();
    // Keyed by the profile's name, so each vehicle remembers its own skin. Without a profile the
    // answer is 0, the same as for the first skin.
    return profile ? Preferences::GetInt(keys::SelectedVehicleSkin(profile->name)) : 0;
}

std::string VehicleSelectionManager::GetSelectedAccessoryForCurrentVehicle(const std::string& slotName) const {
    const auto* profile = GetCurrentProfile();
    return profile ? Preferences::GetText(keys::SelectedAccessory(profile->name, slotName)) : "";
}

void VehicleSelectionManager::ApplySkinByIndex(int skinIndex) const {
    // With three skins, -1 and 3 are both ignored. No profile means no skins, so this test also
    // guarantees the profile that `StoreSkin` needs.
    if (skinIndex >= 0 && skinIndex < std::ssize(GetCurrentSkins())) StoreSkin(skinIndex);
}

void VehicleSelectionManager::ApplySkinToCurrentVehicle(const std::shared_ptr<Material>& skinMaterial) const {
    const auto skins = GetCurrentSkins();
    const auto found = std::ranges::find(skins, skinMaterial);
    // A material that is not in the list is stored as skin 0, whereas a bad index above is
    // ignored. The profile has to be tested here, since an empty list would also end up at 0.
    if (GetCurrentProfile()) StoreSkin(found == skins.end() ? 0 : static_cast<int>(found - skins.begin()));
}

// Needs a current profile. The choice is saved locally whether or not there is a bridge. The
// preference goes by the profile's name, the bridge by the vehicle's position in the list. The
// model on show is not repainted; that is left to `PreviewSkinOnShowroom`.
void VehicleSelectionManager::StoreSkin(int skinIndex) const {
    Preferences::SetInt(keys::SelectedVehicleSkin(GetCurrentProfile()->name), skinIndex);
    Preferences::Save();
    if (auto* bridge = TavrimoGameBridge::Instance()) bridge->SetSelectedSkin(currentIndex, skinIndex);
}

void VehicleSelectionManager::ApplyAccessoryToCurrentVehicle(const std::string& slotName,
                                                             const AccessorySO* accessory) const {
    // Rejects unknown slots and, because the list is then empty, a missing profile too, so the
    // profile can be used below without a further test.
    if (std::ranges::count(GetCurrentAccessorySlots(), slotName, &AccessorySlotDefinition::slotName) == 0) return;
    const std::string name = accessory ? accessory->accessoryName : "";
    Preferences::SetText(keys::SelectedAccessory(GetCurrentProfile()->name, slotName), name);
    Preferences::Save();
    if (auto* bridge = TavrimoGameBridge::Instance()) bridge->SetSelectedAccessory(currentIndex, slotName, name);
}

// Changes only the model on show. Nothing is stored, so the next `ApplySelection` builds a fresh
// model with the saved looks and the preview is gone.
void VehicleSelectionManager::PreviewSkinOnShowroom(const std::shared_ptr<Material>& skinMaterial) const {
    if (auto* customizer = ModelCustomizer()) customizer->ApplySkin(skinMaterial);
}

void VehicleSelectionManager::PreviewAccessoryOnShowroom(const std::string& slotName,
                                                         const std::shared_ptr<AccessorySO>& accessory) const {
    if (auto* customizer = ModelCustomizer()) customizer->ApplyAccessory(slotName, accessory);
}

}  // namespace gravlin

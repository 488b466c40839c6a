/*
 * Dresses a vehicle from its profile and the player's saved choices. ApplyProfile stores the
 * profile, tunes the controller if its object has one, and then applies the saved looks, so a
 * model without a controller gets looks only. ApplySavedLooks turns preferences into calls of
 * ApplySkin and ApplyAccessory. ApplyAccessory finds its slots in the stored profile, which
 * therefore has to be set first.
 */
#include "vehicles/profiles/vehicle_customizer.h"

#include "game_state/preference_keys.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/preferences.h"

namespace gravlin::VehicleCustomization {
namespace {

// Plain settings are overwritten, but the preset holds factors: a rear stiffness of 2 with a
// factor of 1.5 becomes 3, and would become 4.5 on a second run. Without a preset the car keeps
// its own values.
void ApplyTuning(VehicleController& car, const VehicleConfigProfileSO& profile) {
    car.autoConfigureFromType = false;
    car.vehicleType = profile.vehicleType;
    car.drivetrainMode = profile.drivetrainMode;
    car.smokeCharacter = profile.smokeCharacter;
    car.smokeThreshold = profile.smokeThreshold;
    car.minSmokeSpeed = profile.minSmokeSpeed;
    car.maxSmokeEmissionRate = profile.maxSmokeEmissionRate;
    if (profile.preset) {
        car.ScaleTuning(*profile.preset);
        car.rearFrictionStiffness *= profile.preset->rearFrictionStiffness;
        car.driftRearFrictionStiffness *= profile.preset->driftRearFrictionStiffness;
    }
    // Comes after the scaling, so that it works from the final tuning.
    car.ApplySuspension();
}

// The signed size keeps the comparison with a negative index correct; -1 is the default of
// materialSlotIndex.
bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace

void VehicleCustomizer::ApplyProfile(std::shared_ptr<VehicleConfigProfileSO> newProfile) {
    profile = std::move(newProfile);
    // A null profile is stored too, but leaves the vehicle's tuning and looks as they are.
    if (!profile) return;
    if (auto* car = Object().Get<VehicleController>()) ApplyTuning(*car, *profile);
    ApplySavedLooks(*profile);
}

void VehicleCustomizer::ApplySavedLooks(const VehicleConfigProfileSO& vehicle) {
    const int skin = Preferences::GetInt(keys::SelectedVehicleSkin(vehicle.name));
    // A saved index of 5 with only three skins left falls back to the base skin.
    ApplySkin(IsIndexOf(vehicle.availableSkins, skin) ? vehicle.availableSkins[skin] : vehicle.baseSkin);

    for (const AccessorySlotDefinition& slot : vehicle.accessories) {
        const std::string saved = Preferences::GetText(keys::SelectedAccessory(vehicle.name, slot.slotName));
        // With no saved choice the slot is not touched, so whatever the model carries there stays.
        if (saved.empty()) continue;
        if (const auto accessory = FindAccessoryBySlot(vehicle, slot.slotName, saved)) {
            ApplyAccessory(slot.slotName, accessory);
        } else {
            Log::Warning("[VehicleCustomizer] Could not find accessory '{}' for slot '{}' on vehicle '{}'", saved,
                         slot.slotName, vehicle.name);
        }
    }
}

void VehicleCustomizer::ApplySkin(const std::shared_ptr<Material>& skin) {
    if (!skin) return;
    for (MeshRenderer* renderer : FindBodyRenderers()) {
        // A body part without a MeshRenderer puts a null into the list.
        if (!renderer) continue;
        const auto* part = renderer->Object().Get<VehicleBodyPart>();
        if (part && !part->receivesPaint) continue;
        // Only the named material slot is replaced, so the renderer's other materials survive the
        // painting.
        if (part && IsIndexOf(renderer->materials, part->materialSlotIndex)) {
            renderer->materials[part->materialSlotIndex] = skin;
        } else {
            renderer->SetMainMaterial(skin);
        }
    }
}

void VehicleCustomizer::ApplyAccessory(const std::string& slotName, const std::shared_ptr<AccessorySO>& accessory) {
    if (!profile) return;
    const auto slot = std::ranges::find(profile->accessories, slotName, &AccessorySlotDefinition::slotName);
    if (slot == profile->accessories.end()) {
        Log::Warning("[VehicleCustomizer] Accessory slot '{}' is not defined in the profile.", slotName);
        return;
    }
    SceneObject* socket = FindSocket(*slot);
    if (!socket) {
        Log::Error("[VehicleCustomizer] Could not locate socket for slot '{}' in hierarchy.", slotName);
        return;
    }
    // Everything below the socket goes, whoever put it there, so a socket must hold nothing but
    // its accessory. A null accessory stops at this point and leaves the socket empty.
    socket->DestroyChildren();
    if (accessory && accessory->accessoryPrefab) Scene::Instantiate(accessory->accessoryPrefab, {}, socket);
}

std::shared_ptr<AccessorySO> VehicleCustomizer::FindAccessoryBySlot(const VehicleConfigProfileSO& vehicle,
                                                                    const std::string& slotName,
                                                                    const std::string& accessoryName) {
    // Slot and accessory names must match exactly here, whereas Fits ignores case. The vehicle's
    // own accessory wins over a shared one of the same name.
    for (const auto& accessory : AccessoriesFor(vehicle.name))
        if (accessory->slotName == slotName && accessory->accessoryName == accessoryName) return accessory;
    return nullptr;
}

// A filled bodyRenderers list replaces the search entirely. The search includes inactive parts, so
// that they have the right paint when they are shown.
std::vector<MeshRenderer*> VehicleCustomizer::FindBodyRenderers() const {
    std::vector<MeshRenderer*> renderers(bodyRenderers.begin(), bodyRenderers.end());
    if (!renderers.empty()) return renderers;
    for (const VehicleBodyPart* part : Object().GetAllBelow<VehicleBodyPart>(Inactive::Include))
        renderers.push_back(part->Object().Get<MeshRenderer>());
    return renderers;
}

SceneObject* VehicleCustomizer::FindSocket(const AccessorySlotDefinition& slot) const {
    // An empty path starts from null and goes straight to the search by name. Otherwise
    // "Body/Roof" looks for the child Body and then for Roof below it; one missing step leaves
    // null for the rest, and the name search takes over.
    SceneObject* socket = slot.socketTransformPath.empty() ? nullptr : &Object();
    for (const std::string& step : Split(slot.socketTransformPath, '/'))
        if (socket) socket = socket->FindChild(step);
    return socket ? socket : Object().FindDescendant(slot.slotName);
}

}  // namespace gravlin::VehicleCustomization

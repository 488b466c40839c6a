#pragma once

#include "vehicles/profiles/vehicle_config_profile.h"

namespace gravlin {
class MeshRenderer;
}

namespace gravlin::VehicleCustomization {

/// Marks the renderer on its object as bodywork.
class VehicleBodyPart : public Component {
public:
    bool receivesPaint = true;
    int materialSlotIndex = -1;  ///< outside the renderer's list: its main material
};

/// Puts a profile's tuning, paint and accessories on a vehicle or a showroom model.
class VehicleCustomizer : public Component {
public:
    std::shared_ptr<VehicleConfigProfileSO> profile;
    std::vector<Ref<MeshRenderer>> bodyRenderers;  ///< empty: those of the body parts below

    const std::shared_ptr<VehicleConfigProfileSO>& Profile() const { return profile; }

    /// The tuning multiplies what the vehicle has, so apply a profile once.
    void ApplyProfile(std::shared_ptr<VehicleConfigProfileSO> newProfile);
    /// The paint and accessories that the player has saved for that vehicle.
    void ApplySavedLooks(const VehicleConfigProfileSO& vehicle);
    void ApplySkin(const std::shared_ptr<Material>& skin);
    /// None empties the slot.
    void ApplyAccessory(const std::string& slotName, const std::shared_ptr<AccessorySO>& accessory);

    static std::shared_ptr<AccessorySO> FindAccessoryBySlot(const VehicleConfigProfileSO& vehicle,
                                                            const std::string& slotName,
                                                            const std::string& accessoryName);

private:
    std::vector<MeshRenderer*> FindBodyRenderers() const;
    SceneObject* FindSocket(const AccessorySlotDefinition& slot) const;
};

}  // namespace gravlin::VehicleCustomization

namespace gravlin {
using VehicleCustomization::VehicleBodyPart;
using VehicleCustomization::VehicleCustomizer;
}  // namespace gravlin

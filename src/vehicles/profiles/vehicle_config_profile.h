#pragma once

#include <optional>

#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/profiles/accessory.h"

namespace gravlin {
struct Material;
struct VehicleAudioProfile;
}  // namespace gravlin

namespace gravlin::VehicleCustomization {

/// One of the game's vehicles.
struct VehicleConfigProfileSO {
    std::string name;  ///< the asset's; it keys saved paints and accessories, and is never shown
    std::string displayName;
    int unlockScore = 0;  ///< lifetime drift score
    bool unlockedByDefault = false;

    VehicleController::VehicleType vehicleType = VehicleController::VehicleType::Arcade;
    VehicleController::DrivetrainMode drivetrainMode = VehicleController::DrivetrainMode::RWD;
    std::optional<VehicleController::VehiclePreset> preset{std::in_place};
    VehicleController::VehicleSmokeCharacter smokeCharacter = VehicleController::VehicleSmokeCharacter::SedanMid;
    float smokeThreshold = 5;
    float minSmokeSpeed = 10;         ///< km/h
    float maxSmokeEmissionRate = 12;  ///< particles a second
    std::shared_ptr<VehicleAudioProfile> audioProfile;

    std::shared_ptr<Material> baseSkin;  ///< for when the saved paint no longer exists
    std::vector<std::shared_ptr<Material>> availableSkins;
    std::vector<AccessorySlotDefinition> accessories;

    ObjectTemplate displayPrefab;   ///< for the showroom: looks only
    ObjectTemplate gameplayPrefab;  ///< drivable
};

using VehicleProfileList = std::vector<std::shared_ptr<VehicleConfigProfileSO>>;

}  // namespace gravlin::VehicleCustomization

namespace gravlin {
using VehicleCustomization::VehicleConfigProfileSO;
using VehicleCustomization::VehicleProfileList;

/// The vehicle that is earned by skill instead of by score, and lent for the prologue.
inline constexpr int kGushesheIndex = 14;
}  // namespace gravlin

#pragma once

#include <array>
#include <string_view>

#include "vehicles/profiles/vehicle_config_profile.h"

namespace gravlin::TavrimoIntegration::Network {

/// Turns a vehicle index or an asset name into a profile, in any scene and on any peer.
class VehicleProfileRegistry {
public:
    static constexpr const char* kFolder = "VehicleProfiles";

    /// In the order of the vehicle index. Saves and other players' games rely on both the names and the order.
    static constexpr std::array<std::string_view, 16> CanonicalProfileNames{
        "Hatch Classic_Profile",    "The School Run_Profile",  "Delivery Special_Profile",
        "BoxySedan_Profile",        "Hatch '88_Profile",       "HeritageCruiser_Profile",
        "Workhorse Pickup_Profile", "Pad Pickup_Profile",      "Street Sport_Profile",
        "Track Spec_Profile",       "The Free Runner_Profile", "Boss SUV_Profile",
        "Sport Elite_Profile",      "Generic GT_Profile",      "BMW_Gusheshe_Red_BaseVehicle_Profile",
        "IrizarBus_Profile",
    };

    /// Replaces the list that indexes refer to. A name stays with the first profile that had it.
    static void RegisterProfiles(const VehicleProfileList& profiles);
    /// By name if possible, else by index, else the nearest that there is. None only when there are no profiles.
    static std::shared_ptr<VehicleConfigProfileSO> GetProfile(int index, std::string_view name = {});
    static std::shared_ptr<VehicleConfigProfileSO> GetSelectedProfile();
    static std::string GetSelectedProfileName();
};

}  // namespace gravlin::TavrimoIntegration::Network

namespace gravlin {
using TavrimoIntegration::Network::VehicleProfileRegistry;
}

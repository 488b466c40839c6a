/*
 * Carries a driver's chosen looks, name and drift score from the owner to every peer. The owner
 * sends requests, the server writes them into replicated values, and a change in the profile or
 * skin value makes each peer dress its own copy of the car. A generic car gets a whole new visual
 * shell, while any other car keeps its body and only has its looks applied. Names and scores also
 * go on to the race director when there is one.
 */
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/cars/visual_shell.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/session/local_driver.h"
#include "platform/core/log.h"
#include "vehicles/profiles/vehicle_customizer.h"
#include "vehicles/profiles/vehicle_profile_registry.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

/// Looks only: tuning multiplies, so the car got its own once, from its template, and no message changes it.
void Dress(SceneObject& car, const VehicleConfigProfileSO& profile, int skinIndex) {
    auto* customizer = car.GetBelow<VehicleCustomizer>(Inactive::Include);
    if (!customizer) return;
    // Saved looks go on only when the customizer already holds this very profile object. The
    // requested skin comes after them, so it has the last word.
    if (customizer->profile.get() == &profile) customizer->ApplySavedLooks(profile);
    // An index outside the list leaves the skin as it is: with three skins, 0 to 2 are applied,
    // and -1 or 3 change nothing.
    if (skinIndex >= 0 && skinIndex < std::ssize(profile.availableSkins))
        customizer->ApplySkin(profile.availableSkins[skinIndex]);
}

}  // namespace

std::string AuthoritativeNetworkVehicle::DriverName() const {
    return CleanDriverName(networkDriverName.Get());
}

void AuthoritativeNetworkVehicle::SetProfileAndSkinServer(int profileIndex, int skinIndex) {
    if (!IsServer()) return;
    // The skin goes first. While the profile is still below 0 a new skin dresses nothing here, so
    // the first choice is not applied with the old skin.
    networkSkinIndex.Set(skinIndex);
    networkProfileIndex.Set(profileIndex);
}

void AuthoritativeNetworkVehicle::SetDriverNameServer(const std::string& driverName) {
    const std::string name = CleanDriverName(driverName);
    // A name that is empty once cleaned is dropped, and the car keeps the one it had.
    if (!IsServer() || name.empty()) return;
    networkDriverName.Set(name);
    if (auto* referee = NetworkRaceDirector::Instance()) referee->SetPlayerName(OwnerClientId(), name);
}

void AuthoritativeNetworkVehicle::SetUpIdentity() {
    networkProfileIndex.OnChanged.Subscribe(this, &AuthoritativeNetworkVehicle::ApplyNetworkProfileAndSkin);
    networkSkinIndex.OnChanged.Subscribe(this, &AuthoritativeNetworkVehicle::ApplyNetworkProfileAndSkin);
    // The profile may have been chosen before this peer began to listen, so the current values are
    // applied once by hand.
    ApplyNetworkProfileAndSkin();
    // LocalDriver describes the player at this peer, so only the owner may send it; another peer
    // would put its own choice on somebody else's car.
    if (!IsOwner()) return;
    const ClientConnectionInfo own = LocalDriver();
    RequestApplyCustomizationServerRpc(own.vehicleIndex, own.skinIndex);
    SubmitDriverNameServerRpc(own.playerName);
}

void AuthoritativeNetworkVehicle::ReceiveCustomization(int profileIndex, int skinIndex) {
    SetProfileAndSkinServer(profileIndex, skinIndex);
    Log::Info("[AuthoritativeNetworkVehicle] Server applied profileIndex={}, skinIndex={} for ClientId={}",
              profileIndex, skinIndex, OwnerClientId());
}

void AuthoritativeNetworkVehicle::ReceiveDriftScore(float currentScore, float bestScore, float multiplier) {
    networkDriftScore.Set(currentScore);
    // A report can raise the published best but not lower it: with 900 held, a report of 700
    // leaves 900.
    networkBestDriftScore.Set(std::max(BestDriftScore(), bestScore));
    networkDriftMultiplier.Set(multiplier);
    if (auto* referee = NetworkRaceDirector::Instance())
        referee->SubmitDriftScore(OwnerClientId(), currentScore, bestScore);
}

void AuthoritativeNetworkVehicle::ApplyNetworkProfileAndSkin() {
    const int profileIndex = networkProfileIndex.Get();
    const int skinIndex = networkSkinIndex.Get();
    if (profileIndex < 0) return;
    const auto profile = VehicleProfileRegistry::GetProfile(profileIndex);
    if (!profile)
        return Log::Warning("[AuthoritativeNetworkVehicle] Profile index {} not found. No visual swap.", profileIndex);

    // Only the start of the name is compared, so a copy with something added to its name still
    // counts as generic.
    if (Object().name.starts_with(kGenericNetworkCar)) {
        SwapVisualShell(*profile, skinIndex);
        Log::Info("[AuthoritativeNetworkVehicle] Applied profile '{}' (Skin: {}) on {} (ClientId={})",
                  profile->displayName, skinIndex, Object().name, OwnerClientId());
    } else {
        Dress(Object(), *profile, skinIndex);
        Log::Info("[AuthoritativeNetworkVehicle] Native vehicle '{}' applied profile '{}' (Skin: {})", Object().name,
                  profile->displayName, skinIndex);
    }
}

void AuthoritativeNetworkVehicle::SwapVisualShell(const Profile& profile, int skinIndex) {
    const ObjectTemplate& looks = profile.displayPrefab ? profile.displayPrefab : profile.gameplayPrefab;
    // With neither a display nor a gameplay template there is nothing to swap in, so the present
    // body is dressed instead.
    if (!looks) return Dress(Object(), profile, skinIndex);

    // The previous shell has to go first, or each change of profile or skin would leave another
    // body on the car.
    if (currentVisualShell) currentVisualShell->Destroy();
    SceneObject& shell = AddVisualShell(Object(), looks);
    currentVisualShell = shell;
    // The shell is dressed if it brings its own customizer; otherwise the search starts from the
    // car itself.
    Dress(shell.GetBelow<VehicleCustomizer>(Inactive::Include) ? shell : Object(), profile, skinIndex);
    // The controller's wheel meshes may have belonged to the shell just destroyed, so it is
    // pointed at the new ones.
    if (vehicleController) RebindWheelMeshes(*vehicleController, shell);
}

}  // namespace gravlin::TavrimoIntegration::Network

/*
 * Puts together the local player's name, car and paint from the sign-in and the stored
 * preferences, and cleans driver names. The local name goes through CleanDriverName() too, so it
 * obeys the same byte limit as a peer's.
 */
#include "multiplayer/session/local_driver.h"

#include "game_state/preference_keys.h"
#include "platform/core/text.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text/utf8.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "vehicles/profiles/vehicle_profile_registry.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr const char* kNameless = "Driver";

std::string LocalDriverName() {
    const TavrimoAuthManager* auth = TavrimoAuthManager::Instance();
    const std::string name = auth ? auth->GetDisplayName() : kNameless;
    const bool isPlaceholder = name.empty() || name == "Not signed in" || name == "Guest";
    return CleanDriverName(isPlaceholder ? Preferences::GetText(keys::kPilotCallsign, kNameless) : name);
}

}  // namespace

ClientConnectionInfo LocalDriver() {
    ClientConnectionInfo driver{.vehicleIndex = Preferences::GetInt(keys::kSelectedVehicleIndex),
                                .playerName = LocalDriverName()};
    // The skin is stored per profile name, so the profile must be found first. Without one the
    // skin stays 0 and the profile name empty.
    if (const auto profile = VehicleProfileRegistry::GetProfile(driver.vehicleIndex)) {
        driver.profileName = profile->name;
        driver.skinIndex = Preferences::GetInt(keys::SelectedVehicleSkin(profile->name));
    }
    return driver;
}

std::string CleanDriverName(std::string_view name) {
    std::u32string characters = DecodeUtf8(name);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    // The limit counts encoded bytes, not characters: 40 two-byte letters make 80 bytes and are
    // cut to 30 letters, as a 31st would need 62.
    return TruncateUtf8(EncodeUtf8(characters), kMaxDriverNameBytes);
}

}  // namespace gravlin::TavrimoIntegration::Network

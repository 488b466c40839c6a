/*
 * Resolves vehicle profiles from a name, an index or the saved selection, through a chain of
 * fallbacks. RegisterProfiles fills a global registry; GetProfile then tries the name, the index
 * and finally the whole resource folder. Lookups by name add what they load to the same cache.
 */
#include "vehicles/profiles/vehicle_profile_registry.h"

#include <fmt/core.h>

#include <map>

#include "game_state/preference_keys.h"
#include "platform/core/global.h"
#include "platform/core/text.h"
#include "platform/scene/resources.h"
#include "platform/storage/preferences.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

using Profile = std::shared_ptr<VehicleConfigProfileSO>;

struct Registry {
    VehicleProfileList registeredProfiles;
    std::map<std::string, Profile> profileByNameCache;  ///< keys in lower case
};

Profile FindNamed(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& cache = Global<Registry>().profileByNameCache;
    if (const auto cached = cache.find(ToLower(name)); cached != cache.end()) return cached->second;

    Profile loaded =
        Resources::Load<VehicleConfigProfileSO>(fmt::format("{}/{}", VehicleProfileRegistry::kFolder, name));
    // A failed load is not remembered, so an unknown name is looked up in the resources again on
    // each call.
    if (loaded) cache.emplace(ToLower(name), loaded);
    return loaded;
}

// The registered list comes first, then the spawn manager's, then the canonical names; a null
// entry or an index past the end falls through to the next. Index 3 with neither list loads
// "BoxySedan_Profile", while 16 is past the table and gives null.
Profile FindAt(int index) {
    if (index < 0) return nullptr;
    const VehicleProfileList& registered = Global<Registry>().registeredProfiles;
    if (index < std::ssize(registered) && registered[index]) return registered[index];

    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    if (Profile spawners = spawner ? spawner->GetProfile(index) : nullptr) return spawners;

    const auto& names = VehicleProfileRegistry::CanonicalProfileNames;
    return index < std::ssize(names) ? FindNamed(names[index]) : nullptr;
}

}  // namespace

void VehicleProfileRegistry::RegisterProfiles(const VehicleProfileList& profiles) {
    // An empty list does not wipe an earlier registration.
    if (profiles.empty()) return;
    Registry& registry = Global<Registry>();
    registry.registeredProfiles = profiles;
    for (const Profile& profile : profiles)
        if (profile) registry.profileByNameCache.try_emplace(ToLower(profile->name), profile);
}

Profile VehicleProfileRegistry::GetProfile(int index, std::string_view name) {
    if (Profile named = FindNamed(name)) return named;
    if (Profile indexed = FindAt(index)) return indexed;
    const VehicleProfileList all = Resources::LoadAll<VehicleConfigProfileSO>(kFolder);
    // The index is clamped to what was loaded: with 16 profiles, 20 gives the last and -1 the
    // first. Clamping needs a non-empty list, hence the check before it.
    return all.empty() ? nullptr : all[std::clamp<ptrdiff_t>(index, 0, std::ssize(all) - 1)];
}

Profile VehicleProfileRegistry::GetSelectedProfile() {
    return GetProfile(Preferences::GetInt(keys::kSelectedVehicleIndex));
}

std::string VehicleProfileRegistry::GetSelectedProfileName() {
    const Profile profile = GetSelectedProfile();
    return profile ? profile->name : "";
}

}  // namespace gravlin::TavrimoIntegration::Network

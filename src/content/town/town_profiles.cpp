/*
 * Makes every file in the two profile folders available as a resource named after it.
 * RegisterFolder only lists the files; ReadProfile opens and parses one when its loader is called.
 */
#include "content/town/town_parts.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/os/paths.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"

namespace gravlin::town {
namespace {

template <class Profile>
std::shared_ptr<Profile> ReadProfile(const std::filesystem::path& file) {
    const Result<std::string> text = Files::Read(file);
    // A failed read is passed on as a failed parse, so one log line serves both, and either way
    // the caller gets null.
    Result<Profile> profile = text ? FromJson<Profile>(*text) : Failure{text.Error()};
    if (profile) return std::make_shared<Profile>(std::move(*profile));
    Log::Error("[Town] {}: {}", file.filename().string(), profile.Error());
    return nullptr;
}

/// The files that are there name the resources, so that no id from a manifest ever becomes a path.
template <class Profile>
void RegisterFolder(const char* folder, const std::string& resourceFolder) {
    // With an error code the iterator does not throw over a missing folder but starts at its end,
    // and nothing is registered.
    std::error_code missing;
    // The extension is dropped: country_road.json in the first folder becomes
    // "RoadProfiles/country_road". The path is copied into the loader, which outlives the
    // directory entry.
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Assets() / "town" / folder, missing))
        Resources::Register<Profile>(resourceFolder + entry.path().stem().string(),
                                     [file = entry.path()] { return ReadProfile<Profile>(file); });
}

}  // namespace

void RegisterProfiles() {
    RegisterFolder<roads::RoadProfileSO>("road_profiles", "RoadProfiles/");
    RegisterFolder<roads::TerrainProfileSO>("terrain_profiles", "TerrainProfiles/");
}

}  // namespace gravlin::town

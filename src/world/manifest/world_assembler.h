#pragma once

#include <span>

#include "platform/scene/scene_object.h"
#include "world/manifest/world_manifest_dto.h"

namespace gravlin::Morvenda::WorldManifest {

/// Builds a manifest's records one by one under a world root. A record that is malformed or absurdly large throws
/// `std::runtime_error` before anything is made for it.
class WorldAssembler {
public:
    static constexpr size_t kMostRecords = 100'000;
    static constexpr float kFarthestCoordinate = 100'000;  ///< m
    static constexpr float kMostRoadLength = 50'000;       ///< m, all roads together

    explicit WorldAssembler(SceneObject& world) : world(world) {}

    void BuildRoad(const RoadManifestDto& road);
    /// A ribbon beside each road built so far.
    void BuildTerrain();
    void BuildObject(const ObjectManifestDto& object, std::span<const AssetReferenceDto> assetReferences);
    void BuildWaypoint(const WaypointManifestDto& waypoint);
    void BuildSpawnPoint(const SpawnPointManifestDto& spawn);
    void ApplyLighting(const LightingManifestDto& lighting);

private:
    SceneObject& world;
    float roadLength = 0;  ///< m at most, so far
};

}  // namespace gravlin::Morvenda::WorldManifest

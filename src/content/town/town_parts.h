#pragma once

// The stages of `BuildTown`. Whatever is solid comes out the same on a server, which builds nothing to look at.

#include "content/town/street_plan.h"
#include "platform/scene/scene_object.h"
#include "world/manifest/world_manifest_dto.h"
#include "world/roads/road_data.h"
#include "world/terrain/terrain_profile_so.h"

namespace gravlin::town {

namespace roads = Morvenda::RoadBuilder;

inline constexpr float kGroundLevel = -0.06f;  ///< m; just under the verges, which lie just under the tarmac
/// The part of the map that the exports are cut to; its centre is the arena's.
inline const Bounds kMapBox = Bounds::Around({31, 0, -17.875f}, Vec3{1 / 64.0f});

/// A street's objects.
struct Road {
    roads::RoadData& data;
    std::shared_ptr<roads::TerrainProfileSO> terrain;
    SceneObject* ribbon = nullptr;
};

struct Town {
    SceneObject& world;
    StreetPlan& plan;
    std::vector<Road> roads;          ///< one for each of the plan's streets
    std::vector<Bounds> takenGround;  ///< by fields and mapped buildings
};

void RegisterSurfaces();
void RegisterProfiles();

/// Adds the map export's roads to the manifest's, surveys them into the plan and joins them with junctions.
void LayStreets(Town& town, const Morvenda::WorldManifest::WorldManifestDto& manifest);
void RaiseMappedBuildings(Town& town);
void LayFields(Town& town);
void BuildNeighbourhoods(const Town& town);
/// The open ground out to the horizon and the wall round the town. Returns what must never be switched off.
SceneObject& LayOpenGround(const Town& town);

/// These three are only to look at.
void MarkStreets(const Town& town);
void WearStreets(const Town& town);
void GrowVerges(const Town& town);

/// The splat weights of the open ground at a point.
Color GroundCoverAt(Vec3 point);
/// Lets a verge's vertex colours run into the open ground's towards its outer edge.
void BlendIntoGround(SceneObject& ribbon);
std::shared_ptr<Material> GroundMaterial();
/// The same for ground with no tarmac or rock in it, which draws faster.
std::shared_ptr<Material> VeldMaterial();
/// The same for tarmac and dust alone.
std::shared_ptr<Material> PadMaterial();

}  // namespace gravlin::town

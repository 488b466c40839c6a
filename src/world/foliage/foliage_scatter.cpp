/*
 * Plants foliage on both sides of a road, span by span. ScatterFoliage gathers a Verge for each
 * span that takes plants, runs the layers over them, or the legacy settings if there are no
 * layers, and has the result batched. At each sample a distance is drawn, TakesRoot accepts or
 * refuses it, Verge::Spot gives the pose and PlantFrom plants. Every span and layer starts its own
 * seeded Random, so adding, removing or reordering a draw changes all the plants that follow it
 * there.
 */
#include "world/foliage/foliage_scatter.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "world/foliage/morvenda_foliage_wind_manager.h"
#include "world/foliage/planting.h"
#include "world/terrain/morvenda_terrain_surface.h"

namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainGenerator {
namespace {

constexpr char kLogTag[] = "[RoadBuilder]";
constexpr int kMostSamples = 5000;  // for each span and layer; with three plants a side, 30,000 plants
// Span 2 starts 2000 above the base seed and its second usable layer at 2001, so spans share no
// seed while there are at most 1000 usable layers.
constexpr int kSeedsPerSpan = 1000;
constexpr float kClusterSpread = 1.25f;  // m
constexpr float kSnapFromAbove = 4;      // m
constexpr float kSnapReach = 12;         // m

/// One span of a road that takes plants.
struct Verge {
    // References and bare pointers: a Verge is only good while the arguments of ScatterFoliage
    // live.
    const MorvendaSpline& spline;
    const RoadProfileSO& road;
    const TerrainProfileSO& terrain;
    SceneObject& parent;
    const Collider* collider;
    int span;

    /// Parameters `spacing` metres apart, from one end of the span to the other.
    std::vector<float> Samples(float spacing, std::string_view kind) const {
        // The road parameter runs from 0 to 1 over the whole spline, and each span takes an equal
        // share of it.
        const float share = 1.0f / spline.SegmentCount();
        int count = StepsAlong(spline.Length() * share, spacing, 2);
        if (count > kMostSamples) {
            Log::Warning("[RoadBuilder] {} sample count too high ({}), clamping to {}", kind, count, kMostSamples);
            count = kMostSamples;
        }
        std::vector<float> samples;
        // Both ends are included, so count must be at least 2 or the division fails. Span 1 of 4
        // with five samples runs 0.25, 0.3125, 0.375, 0.4375, 0.5.
        for (int i = 0; i < count; ++i) samples.push_back((span + float(i) / (count - 1)) * share);
        return samples;
    }

    /// On the ground and square to it.
    Pose Spot(float t, int side, float distance, float lift) const {
        const auto ground = MorvendaTerrainSurface::Evaluate(spline, road, terrain, t, side, distance);
        return {SnapLocalToMesh(ground.localPosition + ground.localNormal * lift),
                RotationBetween(kUp, ground.localNormal)};
    }

    Vec3 SnapLocalToMesh(Vec3 position) const {
        if (!collider || !terrain.snapFoliageToTerrainMesh) return position;
        // The ray starts 4 m above the spot and is 12 m long, so it finds ground from 4 m above to
        // 8 m below. On a miss the computed position stands.
        const Vec3 above = spline.Object().PointToWorld(position) + kUp * kSnapFromAbove;
        const auto hit = collider->Raycast(above, -kUp, kSnapReach);
        return hit ? spline.Object().PointToLocal(hit->point) : position;
    }
};

bool TakesRoot(const FoliageLayerDefinition& layer, float distance, float halfWidth, Random& random) {
    const Curve& curve = layer.densityByDistance;
    // A layer without a curve likes every distance equally.
    const float liking =
        curve.keys.empty() ? 1 : curve.Evaluate(MorvendaTerrainSurface::InHalfWidths(distance, halfWidth));
    // With density 0.5 and a curve value of 0.6, about three spots in ten are planted.
    return Clamp01(layer.density) * liking >= random.Value();
}

int ScatterLayer(const Verge& verge, const FoliageLayerDefinition& layer, int64_t seed) {
    // Also keeps the division by the rate below from meeting zero.
    if (layer.Rate() <= 0) return 0;
    Random random(seed);
    const bool sways = verge.terrain.addWindToFoliage && layer.enableWind;
    int placed = 0;
    // Density 0.5 with 0.4 instances a metre is a rate of 0.2, which gives 5 m between samples.
    // That is also the widest step, so a lower rate does not spread the samples further.
    for (const float t : verge.Samples(Clamp(1 / layer.Rate(), 0.25f, 5), "Foliage")) {
        for (const int side : {-1, 1}) {
            const float distance = random.Range(layer.minDistanceFromRoadEdge, layer.maxDistanceFromRoadEdge);
            if (distance < layer.minDistanceFromRoadEdge) continue;
            if (!TakesRoot(layer, distance, verge.terrain.HalfWidthOn(side), random)) continue;
            // The upper bound of Int is exclusive: a cluster has two or three plants.
            for (int plants = random.Chance(layer.clusterChance) ? random.Int(2, 4) : 1; plants > 0; --plants) {
                // Up to 0.625 m either way, for single plants too. It is added after the distance
                // was accepted, so a plant can stand slightly outside the layer's limits.
                const float jitter = (random.Value() - 0.5f) * kClusterSpread;
                Pose pose = verge.Spot(t, side, distance + jitter, layer.baseHeightOffset);
                // Multiplied on the right, so the plant turns about its own upright axis after the
                // tilt to the ground. On the left it would turn about the vertical and lean off
                // the slope.
                pose.rotation *= Yaw(random.Value() * 360);
                placed += PlantFrom(layer, random, pose, &verge.parent, sways, kLogTag);
            }
        }
    }
    return placed;
}

/// By the profile's own settings: single plants that neither turn nor sway.
int ScatterLegacy(const Verge& verge, int64_t seed) {
    const TerrainProfileSO& profile = verge.terrain;
    // Dressed up as a layer so that Rate, TakesRoot and PlantFrom serve both ways. The layer's own
    // distance limits keep their defaults and are not used; the profile's are read below.
    const FoliageLayerDefinition layer{
        .prefabs = profile.foliagePrefabs.empty() ? profile.detailPrefabs : profile.foliagePrefabs,
        .density = profile.foliageDensity,
        .minScale = profile.foliageMinScale,
        .maxScale = profile.foliageMaxScale,
        .densityByDistance = profile.foliageDensityByDistance,
        .instancesPerMeter = profile.foliageInstancesPerMeter};
    if (layer.prefabs.empty() || layer.Rate() <= 0) return 0;
    Random random(seed);
    int placed = 0;
    for (const float t : verge.Samples(Clamp(1 / layer.Rate(), 0.35f, 4), "Legacy foliage")) {
        for (const int side : {-1, 1}) {
            const float distance = random.Range(profile.foliageMinDistance, profile.foliageMaxDistance);
            if (TakesRoot(layer, distance, profile.terrainHalfWidth, random))
                placed += PlantFrom(layer, random, verge.Spot(t, side, distance, 0), &verge.parent, false, kLogTag);
        }
    }
    return placed;
}

/// Logs which it is.
bool IsUsable(const FoliageLayerDefinition& layer) {
    // Some empty entries are fine as long as one template is left.
    const auto templates = std::ranges::count_if(layer.prefabs, [](const auto& entry) { return entry != nullptr; });
    if (layer.prefabs.empty() || layer.density <= 0) {
        Log::Warning("[RoadBuilder] Skipping foliage layer: null or empty prefabs or zero density");
    } else if (templates == 0) {
        Log::Warning("[RoadBuilder] Skipping foliage layer: no valid prefabs");
    } else {
        Log::Info("[RoadBuilder] Processing foliage layer with {} prefabs...", templates);
        return true;
    }
    return false;
}

}  // namespace

int ScatterFoliage(const MorvendaSpline* spline, const RoadProfileSO* roadProfile,
                   const TerrainProfileSO* terrainProfile, SceneObject* parent, const Collider* terrainCollider) {
    if (!spline || !roadProfile || !terrainProfile || !parent) return 0;
    Log::Info("[RoadBuilder] Starting foliage generation for {}...", spline->Object().name);
    if (terrainProfile->addWindToFoliage) MorvendaFoliageWindManager::EnsureInstance();

    std::vector<Verge> verges;
    for (int span = 0; span < spline->SegmentCount(); ++span) {
        const MorvendaRoadSegment& segment = spline->GetSegments()[span];
        // A span may have a profile of its own, which then decides whether it takes foliage, and
        // supplies its widths and wind switch. The list of layers still comes from the road's
        // profile.
        const TerrainProfileSO* profile = segment.ResolveTerrainProfile(terrainProfile);
        if (!segment.skipTerrain && profile && profile->enableFoliage)
            verges.push_back({*spline, *roadProfile, *profile, *parent, terrainCollider, span});
    }

    int placed = 0;
    int64_t layerSeed = terrainProfile->foliageSeed;
    for (const FoliageLayerDefinition& layer : terrainProfile->foliageLayers) {
        if (!IsUsable(layer)) continue;
        for (const Verge& verge : verges) placed += ScatterLayer(verge, layer, layerSeed + kSeedsPerSpan * verge.span);
        // Only usable layers move the seed on, so making an earlier layer usable or unusable
        // reseeds those after it.
        ++layerSeed;
    }
    if (terrainProfile->foliageLayers.empty()) {
        Log::Info("[RoadBuilder] Processing legacy foliage...");
        // Unlike the layers, the legacy settings and the seed come from each span's own profile.
        for (const Verge& verge : verges)
            placed += ScatterLegacy(verge, int64_t{verge.terrain.foliageSeed} + kSeedsPerSpan * verge.span);
    }

    // Once, after all planting, so that plants of different layers and spans can share a batch. It
    // destroys the merged plant objects, so the count must come from placed and not from the
    // parent's children.
    if (placed > 0) BatchCombineFoliage(parent);
    Log::Info("[RoadBuilder] Scattered {} foliage instances for {}", placed, spline->Object().name);
    return placed;
}

}  // namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainGenerator

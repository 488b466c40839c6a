/*
 * Picks a template and then a scale from the caller's random stream, and builds the plant inside a
 * handler, so a template that throws costs one plant and not the caller's whole run.
 */
#include "world/foliage/planting.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "world/foliage/morvenda_foliage_wind.h"

namespace gravlin::Morvenda::RoadBuilder {

bool PlantFrom(const FoliageLayerDefinition& layer, Random& random, Pose localPose, SceneObject* parent, bool sways,
               std::string_view logTag) {
    const std::shared_ptr<ObjectTemplate>& kind = random.Pick(layer.prefabs);
    if (!kind) return false;
    bool planted = true;
    const auto grow = [&](SceneObject& plant) {
        try {
            if (*kind) kind->build(plant);
            plant.SetLocalScale(Vec3{random.Range(layer.minScale, layer.maxScale)});
            if (sways) plant.GetOrAdd<MorvendaFoliageWind>().Configure(layer.windAmplitude, layer.windSpeed);
        } catch (const std::exception& error) {
            Log::Error("{} Exception during foliage instantiation: {}", logTag, error.what());
            plant.Destroy();
            planted = false;
        }
    };
    // The temporary template holds only a reference to grow, and planted is read straight
    // afterwards, so grow has to run within this call.
    Scene::Instantiate({kind->name, std::ref(grow)}, localPose, parent);
    return planted;
}

}  // namespace gravlin::Morvenda::RoadBuilder

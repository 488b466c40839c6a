/*
 * Builds a bare driving scene in code, so that a scenario can add its own obstacles and cameras to
 * the returned pad.
 */
#include "playtest/harness/tarmac_pad.h"

#include "content/kit/kit.h"
#include "content/scenes/scene_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"
#include "vehicles/spawning/vehicle_spawn_point.h"

namespace gravlin {

SceneObject& BuildTarmacPad(const std::string& sceneName, Vec2 size) {
    AddProcessServices();
    // The services must be added first, since the spawn manager is looked up and used at once.
    Scene::Find<VehicleSpawnManager>()->gameplaySceneName = sceneName;
    SceneObject& pad = Scene::Create("Pad");
    pad.Add<VehicleSpawnPoint>();
    BoxCollider& ground = pad.Add<BoxCollider>();
    // A box 2 thick and centred 1 below the origin has its top at y = 0.
    ground.center = -kUp;
    ground.size = {size.x, 2, size.y};
    kit::Show(
        pad, "", [&](MeshBuilder& mesh) { mesh.Floor(size); }, kit::materials::Tarmac());
    pad.AddChild("Sun", {}, FromEuler(42, 255, 0)).Add<Light>().type = LightType::Sun;
    return pad;
}

}  // namespace gravlin

/*
 * Dresses a car in the looks of another vehicle without taking over that vehicle's behaviour.
 * AddVisualShell hides the car's own meshes and hangs a stripped copy of the template beneath
 * them. RebindWheelMeshes then works on such a shell: it gathers the wheel objects by name and
 * pairs them with the car's wheel colliders by distance, so the shell must already be built and in
 * position.
 */
#include "multiplayer/cars/visual_shell.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/net/replication/net_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "vehicles/audio/vehicle_audio_controller.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr std::string_view kWheelWords[] = {"wheel", "tyre", "tire", "rim"};

template <class T>
void DestroyAllOf(SceneObject& shell) {
    for (T* component : shell.GetAllBelow<T>(Inactive::Include)) component->Destroy();
}

template <class... Types>
void Strip(SceneObject& shell) {
    (DestroyAllOf<Types>(shell), ...);
}

// A match does not stop the descent: a "Wheel_FL" with a "Rim_FL" below it gives two entries, the
// parent first.
void CollectWheels(const SceneObject& parent, std::vector<SceneObject*>& wheels) {
    for (SceneObject* child : parent.Children()) {
        if (std::ranges::any_of(kWheelWords, [&](auto word) { return ContainsIgnoreCase(child->name, word); }))
            wheels.push_back(child);
        CollectWheels(*child, wheels);
    }
}

// Takes the chosen wheel out of the list, so that no two colliders get the same one. On equal
// distances the earlier entry wins, which puts a wheel before a rim at its centre.
SceneObject* TakeNearest(std::vector<SceneObject*>& wheels, Vec3 point) {
    if (wheels.empty()) return nullptr;
    SceneObject* nearest =
        std::ranges::min(wheels, {}, [&](auto* wheel) { return Distance(wheel->Position(), point); });
    std::erase(wheels, nearest);
    return nearest;
}

}  // namespace

SceneObject& AddVisualShell(SceneObject& car, const ObjectTemplate& looks) {
    // The renderers are switched off before the shell exists; the shell is hung below this same
    // object, and a later pass would hide it too.
    SceneObject* ownMesh = car.FindChild("VehicleMesh");
    if (ownMesh)
        for (Renderer* renderer : ownMesh->GetAllBelow<Renderer>(Inactive::Include)) renderer->SetEnabled(false);

    // Stripped while it is still being built, so that none of its physics ever comes to life.
    const auto buildBare = [&](SceneObject& shell) {
        looks.build(shell);
        Strip<WheelCollider, RigidBody, Collider, NetObject, NetComponent, VehicleController, VehicleAudioController>(
            shell);
        shell.SetActive(true);
    };
    return Scene::Instantiate({looks.name + VisualShellTag, buildBare}, {}, ownMesh ? ownMesh : &car);
}

void RebindWheelMeshes(VehicleController& car, SceneObject& shell) {
    if (car.allWheelsColliders.empty()) return;
    std::vector<SceneObject*> wheels;
    CollectWheels(shell, wheels);
    if (wheels.empty()) {
        return Log::Warning(
            "[AuthoritativeNetworkVehicle] Visual shell '{}' has no wheel objects; the wheel meshes are not rebound.",
            shell.name);
    }
    // Exactly one entry per collider, in the colliders' order, so that one index serves both
    // lists. With four colliders and three wheels the last entry is null.
    car.allWheelsMeshes.clear();
    for (const WheelCollider* collider : car.allWheelsColliders)
        car.allWheelsMeshes.emplace_back(collider ? TakeNearest(wheels, collider->Object().Position()) : nullptr);
    Log::Info("[AuthoritativeNetworkVehicle] Rebound {} wheel meshes to shell '{}'.", car.allWheelsMeshes.size(),
              shell.name);
}

}  // namespace gravlin::TavrimoIntegration::Network

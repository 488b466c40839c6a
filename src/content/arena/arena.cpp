#include "content/arena/arena.h"

#include "content/arena/arena_pieces.h"
#include "content/arena/arena_plan.h"
#include "game_state/quilmar_event_flyer.h"
#include "platform/application.h"
#include "platform/scene/scene.h"
#include "vehicles/spawning/vehicle_spawn_point.h"

namespace gravlin {
namespace {

constexpr int kGridSize = 8;

/// Two abreast on the south straight, facing east. Every layout keeps the grid and the road ahead of it clear.
void AddStartingGrid(SceneObject& root) {
    for (int place = 0; place < kGridSize; ++place) {
        const Vec3 position{-8 - 9 * (place / 2), 0, place % 2 == 0 ? -42 : -48};
        root.AddChild(fmt::format("Spawn_{}", place + 1), position, Yaw(90)).Add<VehicleSpawnPoint>();
    }
}

}  // namespace

void BuildArena() {
    SceneObject& root = Scene::Create("Arena");
    const bool inTown = arena::IsStreetEvent(ActiveEvent::Id());
    arena::AddEnclosure(root, inTown);
    arena::AddEventDressing(root);
    if (!inTown) AddStartingGrid(root);
    if (Application::IsHeadless()) return;

    arena::AddLighting(root);
    arena::AddAdBoards(root);
    if (inTown) return;
    arena::AddLandscape(root);
    arena::AddStands(root);
}

}  // namespace gravlin

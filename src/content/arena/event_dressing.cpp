#include "content/arena/arena_pieces.h"
#include "content/arena/arena_plan.h"
#include "content/kit/kit.h"

namespace gravlin::arena {

void AddEventDressing(SceneObject& arena) {
    const auto tarmac = [](MeshBuilder& mesh) { mesh.Floor(2.0f * kGroundsHalfSize); };
    kit::Place(arena, "Tarmac", "Arena/Tarmac", tarmac, kit::materials::Tarmac());
}

}  // namespace gravlin::arena

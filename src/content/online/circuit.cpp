/*
 * Sets up an online circuit race in the scene: one referee object, then a box checkpoint at each
 * gate of the arena plan. The referee is made first because each checkpoint is handed to its list,
 * in driving order.
 */
#include "content/online/circuit.h"

#include "content/arena/arena_plan.h"
#include "game_state/preference_keys.h"
#include "multiplayer/referee/network_race_checkpoint.h"
#include "multiplayer/referee/network_race_director.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace gravlin {

void AddOnlineCircuit() {
    using namespace TavrimoIntegration::Network;
    constexpr Vec3 kGateSize{arena::kCircuitWidth, 8, 2};

    auto& referee = Scene::CreateWith<NetworkRaceDirector>("[NetworkRaceDirector]");
    referee.gameMode = MatchGameMode::CircuitTrack;
    // The referee's own limit is passed as the fallback for when no event limit is stored.
    referee.maxRaceTimeSeconds = Preferences::GetFloat(keys::kActiveEventTimeLimit, referee.maxRaceTimeSeconds);

    const std::vector<Pose> gates = arena::CircuitGates();
    for (int index = 0; index < std::ssize(gates); ++index) {
        SceneObject& gate =
            Scene::Create(fmt::format("Checkpoint_{}", index), gates[index].position, gates[index].rotation);
        gate.Add<BoxCollider>().size = kGateSize;
        auto& checkpoint = gate.Add<NetworkRaceCheckpoint>();
        checkpoint.checkpointIndex = index;
        // With 4 gates the indices are 0 to 3: gate 3 is the finish and asks for gate 2 first,
        // while gate 0 asks for -1.
        checkpoint.isFinishLine = index + 1 == std::ssize(gates);
        // Without it the finish would count for a car that has only crossed it from the grid.
        checkpoint.requiredPreviousIndex = index - 1;
        referee.trackCheckpoints.emplace_back(checkpoint);
    }
}

}  // namespace gravlin

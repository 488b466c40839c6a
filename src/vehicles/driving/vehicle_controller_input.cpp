// Who is driving: outside code, one half of a split screen, or the one player at the controls.

#include "platform/scene/scene.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/input/game_input.h"
#include "vehicles/input/player_input.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"
#include "vehicles/split_screen/split_screen_input_manager.h"

namespace gravlin {

// The first source that applies supplies all four inputs, so devices are never mixed within a
// step. External input comes first, then split screen, PlayerInput and the raw axes. Values are
// stored without clamping, so each source has to keep to the ranges that the fields state.
void VehicleController::SelectInput() {
    const auto use = [this](float horizontal, float vertical, float brake, float drift) {
        inputHorizontal = horizontal;
        inputVertical = vertical;
        inputBrake = brake;
        inputDrift = drift;
    };
    if (useExternalInput) return use(extHorizontal, extVertical, extBrake, extDrift);

    const SplitScreenInputManager* split = SplitScreenInputManager::Instance();
    // A car with playerId 0 belongs to no half of the screen and falls through to the
    // single-player sources.
    if (playerId > 0 && split && split->IsSplitScreenActive()) {
        return use(split->GetSteeringInput(playerId), split->GetThrottleInput(playerId), split->GetBrakeInput(playerId),
                   split->GetDriftInput(playerId));
    }

    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    // The component is kept once found; until then both lookups are repeated on each call that
    // gets this far, the spawner's own object first.
    if (!playerInput && spawner) playerInput = spawner->Object().Get<PlayerInput>();
    if (!playerInput) playerInput = Scene::Find<PlayerInput>();
    if (playerInput) {
        return use(playerInput->GetSteerInput(), playerInput->GetThrottleInput(), playerInput->GetBrakeInput(),
                   playerInput->GetDriftInput());
    }
    use(GameInput::GetAxis("Horizontal"), GameInput::GetAxis("Vertical"), GameInput::GetAxis("Brake"),
        GameInput::GetButton("Drift"));
}

}  // namespace gravlin

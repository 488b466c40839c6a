#include "gameplay/race/pre_race_setup_script.h"

#include "platform/physics/rigid_body.h"
#include "vehicles/ai/car_ai.h"

namespace gravlin {

void PreRaceSetupScript::SetupRace() {
    const size_t slots = startingPoints.size();
    for (size_t i = 0; i < players.size() && i < slots; ++i)
        if (players[i] && startingPoints[i]) PlaceOnSlot(*players[i], *startingPoints[i]);
    for (size_t j = 0; j < aiDrivers.size() && players.size() + j < slots; ++j) {
        SceneObject* driver = aiDrivers[j];
        if (!driver || !startingPoints[players.size() + j]) continue;
        PlaceOnSlot(*driver, *startingPoints[players.size() + j]);
        // The drivers wait on the grid like the players; their first path of the race lets them go.
        if (CarAI* car = driver->Get<CarAI>()) {
            car->ForceClearPath();
            car->move = false;
        }
    }
    preRaceSetup = true;
}

// A car keeps its speed when it is moved, and would arrive on the grid still driving.
void PreRaceSetupScript::PlaceOnSlot(SceneObject& racer, const SceneObject& slot) {
    racer.SetPose(slot.WorldPose());
    if (RigidBody* body = racer.Get<RigidBody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

}  // namespace gravlin

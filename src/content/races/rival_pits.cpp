#include "content/races/rival_pits.h"

#include "gameplay/race/race_manager.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/ai/car_ai.h"

namespace gravlin::races {

void RivalPits::OnStart() {
    Fetch();
    RaceManager* manager = RaceManager::Instance();
    if (!manager) return;
    manager->OnRaceStarted.Subscribe(this, &RivalPits::LetGo);
    manager->OnRaceEnded.Subscribe(this, [this] {
        fetching.Stop();
        fetching = CallAfter(fetchAfter, [this] { Fetch(); });
    });
}

// Without a spot to head for, a rival that cannot see its way to the next checkpoint drives on and tries again.
void RivalPits::LetGo() {
    fetching.Stop();
    for (const Place& place : places)
        if (CarAI* car = place.rival ? place.rival->Get<CarAI>() : nullptr) car->CustomDestination = nullptr;
}

void RivalPits::Fetch() {
    for (const Place& place : places) {
        CarAI* car = place.rival ? place.rival->Get<CarAI>() : nullptr;
        if (!car || !place.spot) continue;
        car->Object().SetPose(place.spot->WorldPose());
        if (RigidBody* body = car->Object().Get<RigidBody>()) {
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
        car->ForceClearPath();
        car->CustomDestination = place.spot;
    }
}

}  // namespace gravlin::races

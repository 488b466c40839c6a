#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace gravlin {

class RaceEvent;

/// Puts the gathered racers on the grid: the players first, then the drivers.
class PreRaceSetupScript : public Component {
public:
    Ref<RaceEvent> raceEvent;
    std::vector<Ref<SceneObject>> startingPoints;
    std::vector<Ref<SceneObject>> players;
    std::vector<Ref<SceneObject>> aiDrivers;
    bool preRaceSetup = false;

    void SetupRace();

private:
    static void PlaceOnSlot(SceneObject& racer, const SceneObject& slot);
};

}  // namespace gravlin

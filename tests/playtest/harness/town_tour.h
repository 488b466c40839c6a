#pragma once

#include <vector>

#include "content/town/street_plan.h"
#include "playtest/harness/playtest.h"

namespace gravlin {

class VehicleController;

/// Takes a picture from a camera at `from` that looks at `at`, without the screens in front of it.
void ShootFromTheAir(Playtest& game, const char* name, Vec3 from, Vec3 at);

/// Takes the road traffic off the streets, for a drive that must have them to itself.
void ClearTraffic();

/// Starts a street event, with time to spare unless told its clock, and drives the player's car along the township's
/// lanes by gamepad.
class TownTour {
public:
    /// Returns once the countdown is over.
    explicit TownTour(Playtest& game, const char* eventId = "shumba_street_gp", float timeLimit = 600);

    const town::StreetPlan& Plan() const { return *plan; }
    VehicleController& Car() const;

    /// Adds the streets through these junctions to the way ahead, which begins at the grid's crossroads.
    void Route(const std::vector<std::string>& junctions);
    /// Goes on from the point of the way nearest to the car, after the car has been moved.
    void Rejoin();
    /// Sets the stick for the next frame; false at the end of the way.
    bool Steer();

private:
    Playtest& game;
    const town::StreetPlan* plan = nullptr;
    int lastJunction = 0;
    std::vector<Vec3> way;
    size_t next = 0;
};

}  // namespace gravlin

#pragma once

#include <cstddef>
#include <deque>

#include "multiplayer/cars/vehicle_wire_records.h"

namespace gravlin::TavrimoIntegration::Network {

struct CarMotion {
    Pose pose;
    Vec3 velocity;         ///< m/s
    Vec3 angularVelocity;  ///< rad/s
};

struct ReconciliationTuning {
    float hardSnapDistance = 12;  ///< m
    float tolerance = 1.5f;       ///< m of level error that is left alone
    float speed = 3.5f;           ///< 1/s
};

struct Correction {
    /// `Right` takes the server's pose at once, as `Snap` does, for a car that the server has set back on its wheels
    /// or that lies over where the owner's stands: no divergence of the prediction, but what the car went through.
    enum class Kind { None, Blend, Snap, Right };

    Kind kind = Kind::None;
    CarMotion motion;
};

/// How many physics steps an owner's car runs ahead of the server's latest snapshot of it, asked once a step. That is
/// the inputs the snapshot has not taken in yet, less the steps that the server drove beyond the link's usual delay:
/// while later inputs are held up on the way, the server drives on with the last it has heard, so its car does not
/// wait for them. The inputs are counted by their sequence numbers, so a hold of any length is counted whole.
class PredictionLead {
public:
    int Steps(const VehicleStateSnapshot& server, uint32_t newestInputSent);

private:
    /// Server ticks past the last input taken in, over the last few seconds; the least is the link's usual delay.
    std::deque<int64_t> recentGaps;
};

/// One physics step's pull of a predicted car towards where the server's car will be `horizon` seconds after its
/// snapshot. Inputs are not replayed.
Correction Reconcile(const CarMotion& local, const VehicleStateSnapshot& server, float horizon, bool isDriftHeld,
                     const ReconciliationTuning& tuning = {});

}  // namespace gravlin::TavrimoIntegration::Network

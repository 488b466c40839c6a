#pragma once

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
    enum class Kind { None, Blend, Snap };

    Kind kind = Kind::None;
    CarMotion motion;
};

/// One physics step's pull of a predicted car towards where the server's car will be `horizon` seconds after its
/// snapshot. Inputs are not replayed.
Correction Reconcile(const CarMotion& local, const VehicleStateSnapshot& server, float horizon, bool isDriftHeld,
                     const ReconciliationTuning& tuning = {});

}  // namespace gravlin::TavrimoIntegration::Network

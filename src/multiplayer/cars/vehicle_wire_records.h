#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace gravlin::TavrimoIntegration::Network {

/// One sample of a driver's controls: 21 bytes on the wire.
struct VehicleInputIntent {
    uint32_t SequenceNumber = 0;  ///< the first is 1
    float Timestamp = 0;          ///< the owner's game time, s
    float Steer = 0;              ///< -1 (left)..1
    float Throttle = 0;           ///< -1..1
    float Brake = 0;              ///< 0..1
    bool Drift = false;

    static void Fields(auto& self, auto& wire) {
        wire(self.SequenceNumber, self.Timestamp, self.Steer, self.Throttle, self.Brake, self.Drift);
    }
};

/// The server's state of one car: 69 bytes on the wire.
struct VehicleStateSnapshot {
    uint32_t ServerTick = 0;             ///< 0: no snapshot yet
    uint32_t LastProcessedInputSeq = 0;  ///< 0 for the host's own car
    Vec3 Position;
    Quat Rotation{0, 0, 0, 0};
    Vec3 Velocity;           ///< m/s
    Vec3 AngularVelocity;    ///< rad/s
    float SteerAngle = 0;    ///< degrees
    float ForwardSpeed = 0;  ///< m/s, signed
    bool IsDrifting = false;

    bool operator==(const VehicleStateSnapshot&) const = default;

    static void Fields(auto& self, auto& wire) {
        wire(self.ServerTick, self.LastProcessedInputSeq, self.Position, self.Rotation, self.Velocity,
             self.AngularVelocity, self.SteerAngle, self.ForwardSpeed, self.IsDrifting);
    }
};

/// An owner's own state of its car, for cars whose owner drives them: 73 bytes on the wire.
struct NetworkVehicleState {
    uint64_t Tick = 0;  ///< the owner's send counter; 0: nothing published yet
    Vec3 Position;
    Quat Rotation{0, 0, 0, 0};
    Vec3 Velocity;         ///< m/s
    Vec3 AngularVelocity;  ///< rad/s
    float SteerInput = 0;  ///< -1..1
    float ThrottleInput = 0;
    float BrakeInput = 0;
    bool IsDrifting = false;

    bool operator==(const NetworkVehicleState&) const = default;

    static void Fields(auto& self, auto& wire) {
        wire(self.Tick, self.Position, self.Rotation, self.Velocity, self.AngularVelocity, self.SteerInput,
             self.ThrottleInput, self.BrakeInput, self.IsDrifting);
    }
};

}  // namespace gravlin::TavrimoIntegration::Network

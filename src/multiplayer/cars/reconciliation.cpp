#include "multiplayer/cars/reconciliation.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

/// Seconds of travel by which the two distances grow with speed.
constexpr float kSnapTravel = 0.35f;
constexpr float kToleranceTravel = 0.1f;

constexpr float kHeightTolerance = 0.5f;    ///< m
constexpr float kSuspensionTravel = 0.25f;  ///< m of height error that the springs account for
constexpr float kCourseTolerance = 25;      ///< degrees
constexpr float kSpeedTolerance = 5;        ///< m/s
constexpr float kOrientationTolerance = 5;  ///< degrees
/// Degrees between the two cars' up axes beyond which the server's pose is taken at once, while the server's car lies
/// still. A drift turns a car about its up axis alone and is not turned back under its driver; a car over on its roof
/// or side where the server's stands on its wheels, or the other way, is no drift. A car that a knock tips for a moment
/// is moving and turning, and the two sides settle it alike without a jump.
constexpr float kTippedApart = 60;
constexpr float kLyingStillSpeed = 1;     ///< m/s
constexpr float kLyingStillTurnRate = 1;  ///< rad/s

/// Physics steps; longer than the longest that a lost input is resent after, and short enough that the usual delay
/// is learnt again soon after it changes for good, as when the owner's game stalls.
constexpr size_t kGapMemory = 150;

Pose Extrapolate(const VehicleStateSnapshot& server, float horizon) {
    return {server.Position + server.Velocity * horizon,
            server.Rotation * FromEuler(glm::degrees(server.AngularVelocity * horizon))};
}

bool VelocitiesDiffer(Vec3 local, Vec3 server) {
    return AngleBetween(local, server) > kCourseTolerance || std::abs(Length(local) - Length(server)) > kSpeedTolerance;
}

}  // namespace

int PredictionLead::Steps(const VehicleStateSnapshot& server, uint32_t newestInputSent) {
    const int64_t gap = int64_t{server.ServerTick} - int64_t{server.LastProcessedInputSeq};
    recentGaps.push_back(gap);
    if (recentGaps.size() > kGapMemory) recentGaps.pop_front();
    const int64_t drivenOn = gap - std::ranges::min(recentGaps);
    const int64_t unacknowledged = int64_t{newestInputSent} - int64_t{server.LastProcessedInputSeq};
    return static_cast<int>(std::max(unacknowledged - drivenOn, int64_t{0}));
}

Correction Reconcile(const CarMotion& local, const VehicleStateSnapshot& server, float horizon, bool isDriftHeld,
                     const ReconciliationTuning& tuning) {
    const Pose predicted = Extrapolate(server, horizon);
    const Vec3 error = predicted.position - local.pose.position;
    const float speed = Length(local.velocity);
    const CarMotion serverMotion{predicted, server.Velocity, server.AngularVelocity};
    if (Length(error) > std::max(tuning.hardSnapDistance, kSnapTravel * speed))
        return {Correction::Kind::Snap, serverMotion};
    const bool serverLiesStill =
        Length(server.Velocity) < kLyingStillSpeed && Length(server.AngularVelocity) < kLyingStillTurnRate;
    if (serverLiesStill && AngleBetween(local.pose.rotation * kUp, predicted.rotation * kUp) > kTippedApart)
        return {Correction::Kind::Right, serverMotion};
    if (Length(Flat(error)) <= std::max(tuning.tolerance, kToleranceTravel * speed) &&
        std::abs(error.y) <= kHeightTolerance)
        return {Correction::Kind::None, local};

    const float share = Clamp01(tuning.speed * Time::kPhysicsStep);
    const float gentleShare = Clamp01(tuning.speed * Time::kPhysicsStep / 2);
    CarMotion blended = local;
    blended.pose.position += error * Vec3{share, std::abs(error.y) > kSuspensionTravel ? gentleShare : 0, share};
    if (VelocitiesDiffer(local.velocity, server.Velocity))
        blended.velocity = Lerp(local.velocity, server.Velocity, share);
    // Turning the car under its driver would spoil a drift.
    if (!server.IsDrifting && !isDriftHeld &&
        AngleBetween(local.pose.rotation, predicted.rotation) > kOrientationTolerance)
        blended.pose.rotation = Slerp(local.pose.rotation, predicted.rotation, gentleShare);
    return {Correction::Kind::Blend, blended};
}

}  // namespace gravlin::TavrimoIntegration::Network

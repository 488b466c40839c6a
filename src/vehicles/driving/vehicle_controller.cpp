/*
 * Sets the car up once from the preset of its type, then runs every physics step in a fixed order
 * that ends with posing the visible wheels. An inactive car leaves that path early and is held
 * with a light brake and no motor torque. The tuning fields, which the preset scales in place, and
 * the lists of wheel colliders are the state that the methods share.
 */
#include "vehicles/driving/vehicle_controller.h"

#include "platform/core/text.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"

namespace gravlin {
namespace {

constexpr float kFrozenBrake = 0.05f;

// The rows are positional, so their order must match the fields of `VehiclePreset`. The first
// seven numbers multiply the car's own tuning, so Arcade leaves it as it is; the last two replace
// the rear grip values outright.
std::map<VehicleController::VehicleType, VehicleController::VehiclePreset> BuiltInPresets() {
    using enum VehicleController::VehicleType;
    // torque, steering, traction, drift, top speed, acceleration, suspension, rear grip, drift rear grip
    return {
        {Drifty, {1.2f, 1.3f, 0.6f, 2, 0.9f, 1.1f, 0.8f, 0.65f, 0.35f}},
        {Sport, {1.1f, 1.1f, 0.8f, 0.8f, 1.1f, 1.2f, 1.2f, 0.8f, 0.45f}},
        {Grippy, {0.9f, 0.9f, 1.4f, 0.3f, 1, 1, 1.4f, 0.95f, 0.65f}},
        {VeryDrifty, {1.4f, 1.5f, 0.4f, 3, 0.8f, 1.3f, 0.7f, 0.75f, 0.5f}},
        {Arcade, {1, 1, 1, 1, 1, 1, 1, 0.75f, 0.4f}},
    };
}

// The start of the name decides, whatever its case: "fl_collider" matches "FL_".
bool AnyNamed(const std::vector<Ref<WheelCollider>>& wheels, std::string_view left, std::string_view right) {
    return std::ranges::any_of(wheels, [&](const WheelCollider* wheel) {
        return StartsWithIgnoreCase(wheel->Object().name, left) || StartsWithIgnoreCase(wheel->Object().name, right);
    });
}

}  // namespace

void VehicleController::SetExternalInput(float horizontal, float vertical, float brake, float drift) {
    extHorizontal = horizontal;
    extVertical = vertical;
    extBrake = brake;
    extDrift = drift;
    useExternalInput = true;
}

// Each collider ends up enabled, even one that was disabled before the call.
void VehicleController::WakeUpWheelColliders() {
    for (const auto& wheel : allWheelsColliders) {
        wheel->SetEnabled(false);
        wheel->SetEnabled(true);
    }
}

void VehicleController::ChangeVehicleType(VehicleType type) {
    vehicleType = type;
    ApplyTypePreset();
}

// At creation a `maxTorque` of 1000 becomes 1200 for Drifty. The new suspension strength does not
// reach the wheels from here; `ApplySuspension` copies it to them.
void VehicleController::ScaleTuning(const VehiclePreset& preset) {
    maxTorque *= preset.torqueMultiplier;
    maxSteerAngle *= preset.steeringMultiplier;
    tractionControl *= preset.tractionMultiplier;
    driftFactor *= preset.driftMultiplier;
    topSpeed *= preset.topSpeedMultiplier;
    maxAcceleration *= preset.accelerationMultiplier;
    suspensionStrength *= preset.suspensionStiffness;
}

void VehicleController::ApplySuspension() {
    for (WheelCollider* wheel : allWheelsColliders) {
        if (!wheel) continue;
        wheel->spring = suspensionStrength;
        wheel->damper = suspensionDamping;
    }
}

// The order matters: the presets must be there before `ApplyTypePreset` looks one up, and that
// must run before the rear grip and the suspension are set from the values it changes.
void VehicleController::OnCreate() {
    vehicleRigidbody = Object().Get<RigidBody>();
    if (vehicleRigidbody && customCenterOfMass) vehicleRigidbody->centerOfMass = customCenterOfMass->LocalPosition();
    // Sized to the longer list, so that an index into either one fits.
    wheelSlipAmounts.assign(std::max(allWheelsColliders.size(), drivingWheelsColliders.size()), 0);
    vehiclePresets = BuiltInPresets();
    ApplyTypePreset();
    DetectDrivetrain();
    SetRearGrip(rearFrictionStiffness);
    rearFrictionInitialized = true;
    ApplySuspension();
    ApplySmokeCharacter();
    SetUpTrails();
    // Taken after the preset has scaled it: for Drifty a traction control of 1 is remembered as
    // 0.6.
    baseTractionControl = tractionControl;
}

// With automatic configuration off, or a type that has no preset, the tuning and grip fields stay
// as they were set.
void VehicleController::ApplyTypePreset() {
    const auto preset = vehiclePresets.find(vehicleType);
    if (!autoConfigureFromType || preset == vehiclePresets.end()) return;
    ScaleTuning(preset->second);
    rearFrictionStiffness = preset->second.rearFrictionStiffness;
    driftRearFrictionStiffness = preset->second.driftRearFrictionStiffness;
}

// One front and one rear driving wheel are enough for AWD. If no name matches, the mode keeps the
// value it had.
void VehicleController::DetectDrivetrain() {
    const bool front = AnyNamed(drivingWheelsColliders, "FL_", "FR_");
    const bool rear = AnyNamed(drivingWheelsColliders, "RL_", "RR_");
    if (front) {
        drivetrainMode = rear ? DrivetrainMode::AWD : DrivetrainMode::FWD;
    } else if (rear) {
        drivetrainMode = DrivetrainMode::RWD;
    }
}

void VehicleController::OnPhysicsStep() {
    // Measured before the active check, so a frozen car reports its speed too. It is the length of
    // the whole velocity, so sliding and falling count: 10 m/s in any direction is 36 km/h.
    currentSpeed = vehicleRigidbody ? Length(vehicleRigidbody->Velocity()) * kKphPerMps : 0;
    if (!isActive) return StandFrozen();

    SelectInput();
    ApplyDownforce();
    const bool isSpinningRearWheels = UpdateBurnout();
    Accelerate();
    Steer();
    Brake(inputBrake);
    // Applied after `Accelerate` and `Brake`, so that on a wheel they also set, the burnout has
    // the last word.
    if (isSpinningRearWheels) ApplyBurnoutTorques();
    UpdateDriftAmount();
    ApplyDriftTorque();
    RaiseEvents();
    UpdateRearGrip();
    UpdateTyreEffects();
    PoseWheels();
}

// Motor torque is a field that holds its last value, so it is cleared here or the wheels would go
// on driving. Clearing both accelerations also lets the engine sound, which reads the current one,
// fall back to idling.
void VehicleController::StandFrozen() {
    Brake(kFrozenBrake);
    currentAcceleration = targetAcceleration = 0;
    for (const auto& wheel : drivingWheelsColliders) wheel->motorTorque = 0;
    PoseWheels();
    ShowTyreEffects(false, 0);
}

// A visual with the collider's exact name is preferred, so the two lists may be in different
// orders: collider 0 named "FL_Wheel" poses visual 2 if that has the same name. Without a namesake
// the collider's own index is used, and an index past the end or an unset visual is skipped.
void VehicleController::PoseWheels() {
    for (size_t i = 0; i < allWheelsColliders.size(); ++i) {
        const WheelCollider* wheel = allWheelsColliders[i];
        if (!wheel) continue;
        const auto namesake = std::ranges::find_if(
            allWheelsMeshes, [&](const SceneObject* visual) { return visual && visual->name == wheel->Object().name; });
        const size_t index = namesake != allWheelsMeshes.end() ? namesake - allWheelsMeshes.begin() : i;
        if (index < allWheelsMeshes.size() && allWheelsMeshes[index])
            allWheelsMeshes[index]->SetPose(wheel->WorldPose());
    }
}

}  // namespace gravlin

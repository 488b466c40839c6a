#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class ParticleSystem;
class PlayerInput;
class RigidBody;
class TrailRenderer;
class WheelCollider;
struct Material;

/// The drivable car: an arcade model on the rigid body of its object. It does all its work in the physics step, and
/// its fields are its interface. Speeds are km/h, torques N·m, angles degrees.
class VehicleController : public Component {
public:
    enum class VehicleType { Drifty, Sport, Grippy, VeryDrifty, Arcade };
    enum class DrivetrainMode { FWD, RWD, AWD };
    enum class VehicleSmokeCharacter { LightHatch, SedanMid, MuscleSport, HeavyDiesel, KingTier, Gusheshe };

    struct VehiclePreset {
        float torqueMultiplier = 1;
        float steeringMultiplier = 1;
        float tractionMultiplier = 1;
        float driftMultiplier = 1;
        float topSpeedMultiplier = 1;
        float accelerationMultiplier = 1;
        float suspensionStiffness = 1;
        float rearFrictionStiffness = 1;
        float driftRearFrictionStiffness = 1;
    };

    // Driving

    VehicleType vehicleType = VehicleType::Arcade;
    bool autoConfigureFromType = true;  ///< apply the type's built-in preset at creation
    float maxTorque = 1500;             ///< on each driving wheel
    float maxSteerAngle = 45;
    float brakeForce = 3000;
    float accelerationRate = 800;  ///< 1/s, at which the drive command follows its target
    float topSpeed = 200;          ///< where forward drive has faded to nothing
    float maxAcceleration = 15;    ///< drive command at a standstill; 10 asks for the whole of `maxTorque`
    float accelerationCurve = 2;
    float decelerationRate = 20;  ///< 1/s, at which the drive command falls when coasting or braking
    float reverseAcceleration = 8;
    float speedSensitiveSteering = 0.8f;  ///< share of the lock that is gone at 120 km/h
    float tractionControl = 0.5f;         ///< wheel slip above which torque is cut; read at creation
    float suspensionStrength = 35000;     ///< N/m
    float suspensionDamping = 4500;       ///< N·s/m
    float downforce = 100;                ///< N, from 100 km/h up
    float driftFactor = 0.5f;             ///< scales the drift button's extra lock and the drift torque

    std::vector<Ref<WheelCollider>> drivingWheelsColliders;
    std::vector<Ref<WheelCollider>> steeringWheelsColliders;
    std::vector<Ref<SceneObject>> allWheelsMeshes;  ///< matched to the colliders by name, else by index
    std::vector<Ref<WheelCollider>> allWheelsColliders;
    Ref<SceneObject> customCenterOfMass;

    // Smoke and skid trails

    std::vector<Ref<ParticleSystem>> tireSmokeEffects;
    VehicleSmokeCharacter smokeCharacter = VehicleSmokeCharacter::SedanMid;  ///< read at creation
    float smokeThreshold = 5;                                                ///< wheel slip
    float minSmokeSpeed = 10;
    float maxSmokeEmissionRate = 12;                      ///< particles a second
    std::vector<Ref<TrailRenderer>> driftTrailRenderers;  ///< built at creation when empty
    std::shared_ptr<Material> driftTrailMaterial;         ///< likewise
    float trailMaxWidth = 0.18f;                          ///< m
    float trailFadeTime = 6;                              ///< s
    float trailMaxOpacity = 0.82f;

    // Burnout

    bool burnoutEnabled = true;
    float burnoutMaxEngageSpeed = 8;
    float burnoutTorqueMultiplier = 2.2f;
    float burnoutRampTime = 0.6f;  ///< s to full intensity; half that to fade

    // Drift

    float driftStartSpeed = 18;
    float driftStopSpeed = 12;
    float driftEnterThreshold = 0.28f;
    float driftExitThreshold = 0.18f;
    float driftBuildRate = 5;       ///< 1/s
    float driftReleaseRate = 3.5f;  ///< 1/s
    float driftSideSlipInfluence = 0.65f;
    float driftAngleInfluence = 0.25f;
    float driftInputInfluence = 0.1f;
    float driftTractionMultiplier = 0.75f;
    DrivetrainMode drivetrainMode = DrivetrainMode::RWD;  ///< replaced at creation if the wheels' names tell
    float rearFrictionStiffness = 0.8f;
    float driftRearFrictionStiffness = 0.4f;
    float frictionTransitionSpeed = 8;  ///< 1/s, towards the drift grip
    float rearGripReturnSpeed = 18;     ///< 1/s, back from it

    // Near miss

    float nearMissRadius = 7;  ///< m
    LayerMask nearMissLayers = kAllLayers;
    float nearMissMinSpeed = 40;
    float nearMissCooldown = 0.35f;  ///< s
    std::vector<std::string> nearMissTags{"Wall", "Barrier", "Cone", "TrackEdge"};

    // State

    Ref<RigidBody> vehicleRigidbody;
    float currentSpeed = 0;
    std::vector<float> wheelSlipAmounts;  ///< by index of the driving wheel
    float currentDriftAmount = 0;         ///< 0..1
    float currentAcceleration = 0;        ///< the smoothed drive command
    float targetAcceleration = 0;
    bool isBraking = false;
    float baseTractionControl = 0;
    bool isDrifting = false;
    float currentRearFrictionStiffness = 1;
    bool isBurningOut = false;
    float burnoutIntensity = 0;  ///< 0..1
    float inputVertical = 0;     ///< -1..1
    float inputHorizontal = 0;   ///< -1 (left)..1
    float inputBrake = 0;        ///< 0..1
    float inputDrift = 0;        ///< 0..1
    Color smokeColorLight = kClear;
    Color smokeColorDense = kClear;
    bool isActive = true;  ///< false freezes the car: it brakes lightly, ignores its driver and raises no event
    int playerId = 0;      ///< 1 or 2 once spawned
    bool useExternalInput = false;
    float extHorizontal = 0;
    float extVertical = 0;
    float extBrake = 0;
    float extDrift = 0;

    // Raised inside the physics step, in this order.

    Event<int /*steering sign*/> OnDirectionChange;
    Event<> OnBurnoutStart;
    Event<> OnBurnoutTick;
    Event<> OnBurnoutEnd;
    Event<> OnDriftEnter;
    Event<> OnDriftExit;
    Event<> OnNearMiss;

    /// Replaces every input device from the next step on, until it is cleared.
    void SetExternalInput(float horizontal, float vertical, float brake, float drift);
    void ClearExternalInput() { useExternalInput = false; }
    void WakeUpWheelColliders();
    /// Multiplies the tuning by the type's preset once more, if `autoConfigureFromType` is set.
    void ChangeVehicleType(VehicleType type);
    /// Multiplies the tuning by the preset's first seven values; the two rear grips are the caller's business.
    void ScaleTuning(const VehiclePreset& preset);
    /// Gives every wheel `suspensionStrength` and `suspensionDamping`.
    void ApplySuspension();

    /// Degrees between the way the car points and the way it moves, 0..90, forwards or backwards.
    float SlipAngle() const;
    /// Shows smoke and trails of the given intensity (0..1) until the next step.
    void ShowTyreEffects(bool active, float intensity);

    float GetCurrentSpeed() const { return currentSpeed; }
    float GetCurrentAcceleration() const { return currentAcceleration; }
    float GetDriftAmount() const { return currentDriftAmount; }
    bool IsDrifting() const { return isDrifting; }
    bool IsBurningOut() const { return isBurningOut; }
    float GetBurnoutIntensity() const { return burnoutIntensity; }
    float InputHorizontal() const { return inputHorizontal; }
    float InputVertical() const { return inputVertical; }
    float InputBrake() const { return inputBrake; }
    float InputDrift() const { return inputDrift; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void ApplyTypePreset();
    void DetectDrivetrain();
    void StandFrozen();
    void SelectInput();
    void PoseWheels();

    void ApplyDownforce();
    bool UpdateBurnout();
    void ApplyBurnoutTorques();
    void Accelerate();
    void Steer();
    void Brake(float brake);
    void UpdateRearGrip();
    void SetRearGrip(float stiffness);

    float LimitWheelSlip(float tractionLimit);
    void UpdateDriftAmount();
    void ApplyDriftTorque();
    void RaiseEvents();
    void CheckNearMiss();

    void ApplySmokeCharacter();
    void CreateTrailObjects();
    void SetUpTrails();
    void UpdateTyreEffects();
    void ShowSmoke(bool active, float intensity);

    std::map<VehicleType, VehiclePreset> vehiclePresets;
    Ref<PlayerInput> playerInput;
    bool wasDriftingLastFrame = false;
    bool wasBurningOutLastFrame = false;
    int lastDriftSteerDir = 0;
    double lastNearMissTime = -99;  ///< game time, s
    bool rearFrictionInitialized = false;
};

}  // namespace gravlin

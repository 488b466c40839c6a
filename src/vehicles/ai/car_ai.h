#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class RigidBody;
class WheelCollider;

/// Drives a car on its own over the scene's navigation mesh: it follows the corners of a path with its front wheels,
/// holds all four under a rotation-speed limit, and extends the path before it runs out, toward `CustomDestination`
/// or to random points within about 100 m. It drives the wheel colliders itself, without the player's driving model.
/// A car in its path that it closes on, the player's or another, is driven round where there is room and waited
/// behind where there is none.
class CarAI : public Component {
public:
    Ref<WheelCollider> frontLeft, frontRight, backLeft, backRight;
    Ref<SceneObject> wheelFL, wheelFR, wheelBL, wheelBR;  ///< drawn where the colliders are
    Ref<SceneObject> carFront;                            ///< new paths start here, and waypoints are reached by it
    std::vector<std::string> NavMeshLayers{"AllAreas"};   ///< area names; "AllAreas" first means every area
    float MaxSteeringAngle = 45;                          ///< degrees, when the target lies straight to the side
    float MaxRPM = 150;                                   ///< wheel turns a minute
    bool ShowGizmos = false;
    bool Debugger = false;  ///< writes the diagnostic lines
    bool Patrol = true;     ///< without a destination, extends the path with random ones
    Ref<SceneObject> CustomDestination;

    bool move = true;  ///< movement permitted; the sensor clears it
    Vec3 PostionToFollow;
    int currentWayPoint = 0;
    float AIFOV = 60;  ///< degrees either side in which a new path's first corners must lie
    bool allowMovement = true;
    int NavMeshLayerBite = 0;  ///< areas that paths may cross; -1 for every area
    std::vector<Vec3> waypoints;
    float LocalMaxSpeed = 0;   ///< rpm, this step's limit
    float MovementTorque = 1;  ///< motor torque per wheel is this times 400 N·m
    float Width = 1.8f;        ///< m across the body: the room it looks for beside another car in its way
    Ref<RigidBody> passing;    ///< the car in its way that it is driving round
    float passSide = 0;        ///< +1 passes that car on its right, -1 on its left
    bool wayBlocked = false;   ///< a car in its way with no room on either side: it waits behind it

    static constexpr float kTorquePerUnit = 400;  ///< N·m
    static constexpr float kFullBrake = 5000;     ///< N·m
    static constexpr float kTightTurnRpm = 100;
    static constexpr float kTightTurnAngle = 15;  ///< degrees of steer
    static constexpr float kReach = 2;            ///< m from `carFront` at which a waypoint is passed
    static constexpr size_t kKeptWaypoints = 30;
    static constexpr float kLookReach = 2.5f;     ///< m between its nose and a car's tail at which it sees that car
    static constexpr float kLookTime = 1.5f;      ///< s of closing on a car that it looks further ahead
    static constexpr float kLeastClosing = 0.3f;  ///< m/s faster than a car ahead that it must go to pass it
    static constexpr float kPassMargin = 0.8f;    ///< m between its side and the side of a car it passes

    void ForceNewPath(const SceneObject& destination);
    void ForceClearPath();
    bool IsPathComplete() const { return currentWayPoint >= std::ssize(waypoints); }
    /// m from `carFront`; infinite once the path is complete.
    float GetDistanceToCurrentWaypoint() const;
    void CustomPath(const SceneObject& destination);
    void RandomPath();

    /// The steer angle, in degrees, that heads for a point at `local` in the car's own axes; 0 for the car's own place.
    static float SteerToward(Vec3 local, float maxSteeringAngle);
    /// The rotation-speed limit for a steer angle: tight turns either way are taken slowly.
    static float SpeedLimitFor(float steer, float maxRpm);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    std::array<WheelCollider*, 4> Wheels() const;
    void PoseWheels() const;
    void Steer();
    /// Where it steers: the path's point, or beside a car in its way.
    Vec3 Aim();
    /// Another car's middle, and its half length and half width along and across `road`, in m.
    struct Footprint {
        Vec3 centre;
        float halfLength, halfWidth;
    };
    static Footprint FootprintOf(const RigidBody& body, Vec3 road);
    bool InReach(const RigidBody& other, Vec3 nose, Vec3 along, float leastClosing) const;
    RigidBody* CarInTheWay(Vec3 nose, Vec3 along) const;
    bool StillPassing(const RigidBody& other, Vec3 nose, Vec3 along) const;
    bool HasRoom(Vec3 place, Vec3 road, const Footprint& body, const RigidBody& other) const;
    void FollowPath();
    void Drive();
    void FullBrake() const;
    void CreatePath();
    /// Where a new path starts, and which way the car will be heading there: a unit vector, or zero.
    struct Source {
        Vec3 position;
        Vec3 heading;
    };
    Source PathSource() const;
    bool InView(const Source& source, Vec3 corner) const;
    void Debug(std::string_view line) const;
};

/// A trigger volume on a child of a `CarAI`'s car that stops it while an obstacle with the tag is inside.
class SensorManager : public Component, public ContactListener {
public:
    Ref<CarAI> carAI;
    std::string tagName;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace gravlin

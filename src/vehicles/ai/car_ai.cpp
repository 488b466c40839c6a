#include "vehicles/ai/car_ai.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navigation/navigation_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"

namespace gravlin {
namespace {

constexpr float kPatrolRadius = 100;    ///< m
constexpr float kSnapDistance = 150;    ///< m
constexpr float kSamePoint = 0.00001f;  ///< m

int AreaBit(const std::string& name) {
    const int area = NavigationMesh::AreaIndex(name);
    return static_cast<int>(1u << (((area % 32) + 32) % 32));
}

/// The areas of the names, added up as the names come: a name given twice carries into the next bit.
int AreaMaskOf(const std::vector<std::string>& names, int start) {
    if (names.empty() || names.front() == "AllAreas") return NavigationMesh::kAllAreas;
    uint32_t mask = static_cast<uint32_t>(start);
    for (const std::string& name : names) mask += static_cast<uint32_t>(AreaBit(name));
    return static_cast<int>(mask);
}

Vec3 DirectionOrZero(Vec3 from, Vec3 to) {
    return Distance(from, to) < kSamePoint ? Vec3{} : Normalized(to - from);
}

const NavigationMesh* SceneMesh() {
    const NavigationSurface* surface = NavigationSurface::Instance();
    return surface ? surface->Mesh() : nullptr;
}

}  // namespace

float CarAI::SteerToward(Vec3 local, float maxSteeringAngle) {
    const float distance = Length(local);
    return distance > 0 ? maxSteeringAngle * local.x / distance : 0;
}

// A turn is taken slowly whichever way it goes; only the right-hand ones were, and a car left its lane on every
// sharp left.
float CarAI::SpeedLimitFor(float steer, float maxRpm) {
    return std::abs(steer) > kTightTurnAngle ? std::min(kTightTurnRpm, maxRpm) : maxRpm;
}

void CarAI::OnStart() {
    if (auto* body = Object().Get<RigidBody>()) body->centerOfMass = Vec3{};
    NavMeshLayerBite = AreaMaskOf(NavMeshLayers, NavMeshLayerBite);
}

void CarAI::OnPhysicsStep() {
    PoseWheels();
    Steer();
    FollowPath();
    Patrol = true;
}

std::array<WheelCollider*, 4> CarAI::Wheels() const {
    return {frontLeft, frontRight, backLeft, backRight};
}

void CarAI::PoseWheels() const {
    const std::array<SceneObject*, 4> shown{wheelFL, wheelFR, wheelBL, wheelBR};
    const auto wheels = Wheels();
    for (size_t i = 0; i < wheels.size(); ++i)
        if (wheels[i] && shown[i]) shown[i]->SetPose(wheels[i]->WorldPose());
}

void CarAI::Steer() {
    const float steer = SteerToward(Object().PointToLocal(PostionToFollow), MaxSteeringAngle);
    for (WheelCollider* wheel : {frontLeft.Get(), frontRight.Get()})
        if (wheel) wheel->steerAngle = steer;
    LocalMaxSpeed = SpeedLimitFor(steer, MaxRPM);
}

void CarAI::FollowPath() {
    if (currentWayPoint < std::ssize(waypoints)) {
        PostionToFollow = waypoints[currentWayPoint];
        allowMovement = true;
        const Vec3 front = carFront ? carFront->Position() : Object().Position();
        if (Distance(front, PostionToFollow) < kReach) ++currentWayPoint;
    } else {
        allowMovement = false;
    }
    if (currentWayPoint >= std::ssize(waypoints) - 3) CreatePath();

    Drive();

    if (currentWayPoint >= 2 && waypoints.size() > kKeptWaypoints) {
        waypoints.erase(waypoints.begin());
        --currentWayPoint;
    }
}

void CarAI::Drive() {
    if (!move || !allowMovement) {
        allowMovement = false;
        return FullBrake();
    }
    float rpm = 0;
    const auto wheels = Wheels();
    for (WheelCollider* wheel : wheels) {
        if (!wheel) continue;
        wheel->brakeTorque = 0;
        rpm += wheel->Rpm();
    }
    const float meanRpm = std::trunc(rpm / wheels.size());
    if (LocalMaxSpeed > meanRpm) {
        for (WheelCollider* wheel : wheels)
            if (wheel) wheel->motorTorque = MovementTorque * kTorquePerUnit;
    } else if (meanRpm < 1.25f * LocalMaxSpeed) {
        for (WheelCollider* wheel : wheels)
            if (wheel) wheel->motorTorque = 0;
    } else {
        FullBrake();
    }
}

void CarAI::FullBrake() const {
    for (WheelCollider* wheel : Wheels())
        if (wheel) wheel->brakeTorque = kFullBrake;
}

void CarAI::CreatePath() {
    if (CustomDestination) return CustomPath(*CustomDestination);
    if (Patrol) return RandomPath();
    Debug("No custom destination assigned and Patrol is set to false");
    allowMovement = false;
}

CarAI::Source CarAI::PathSource() const {
    if (waypoints.empty()) {
        const SceneObject& front = carFront ? *carFront : Object();
        return {front.Position(), front.Forward()};
    }
    const Vec3 last = waypoints.back();
    const Vec3 before = waypoints.size() > 1 ? waypoints[waypoints.size() - 2] : last;
    return {last, DirectionOrZero(before, last)};
}

bool CarAI::InView(const Source& source, Vec3 corner) const {
    const Vec3 direction = DirectionOrZero(source.position, corner);
    return Degrees(std::acos(Clamp(Dot(source.heading, direction), -1, 1))) < AIFOV;
}

void CarAI::RandomPath() {
    const Source source = PathSource();
    const Vec3 centre = waypoints.empty() ? Object().Position() : waypoints.back();
    const Vec3 wanted = centre + kPatrolRadius * Random::Shared().InsideSphere();
    const NavigationMesh* mesh = SceneMesh();
    const int snapMask = NavMeshLayers.empty() ? NavigationMesh::kAllAreas : AreaBit(NavMeshLayers.front());
    const auto destination = mesh ? mesh->NearestPoint(wanted, kSnapDistance, snapMask) : std::nullopt;
    const std::vector<Vec3> corners =
        destination ? mesh->FindPath(source.position, *destination, NavMeshLayerBite) : std::vector<Vec3>{};
    if (corners.size() < 3) return Debug("Failed to generate a random path. Invalid Path. Generating a new one");
    if (!InView(source, corners[1]) && !InView(source, corners[2]))
        return Debug("Failed to generate a random path. Waypoints are outside the AIFOV. Generating a new one");
    waypoints.insert(waypoints.end(), corners.begin(), corners.end());
    Debug("Random Path generated successfully");
}

void CarAI::CustomPath(const SceneObject& destination) {
    const Source source = PathSource();
    const NavigationMesh* mesh = SceneMesh();
    const auto end = mesh ? mesh->NearestPoint(destination.Position(), kSnapDistance, NavMeshLayerBite) : std::nullopt;
    const std::vector<Vec3> corners =
        end ? mesh->FindPath(source.position, *end, NavMeshLayerBite) : std::vector<Vec3>{};
    if (corners.empty()) return Debug("Failed to generate a Custom path. Invalid Path. Generating a new one");
    const bool inView =
        (corners.size() >= 2 && InView(source, corners[1])) || (corners.size() >= 3 && InView(source, corners[2]));
    if (!inView)
        return Debug("Failed to generate a Custom path. Waypoints are outside the AIFOV. Generating a new one");
    waypoints.insert(waypoints.end(), corners.begin(), corners.end());
    Debug("Custom Path generated successfully");
}

void CarAI::ForceNewPath(const SceneObject& destination) {
    ForceClearPath();
    CustomPath(destination);
}

void CarAI::ForceClearPath() {
    currentWayPoint = 0;
    waypoints.clear();
    allowMovement = true;
    move = true;
    Debug("Path forcefully cleared");
}

float CarAI::GetDistanceToCurrentWaypoint() const {
    if (IsPathComplete()) return INFINITY;
    const Vec3 front = carFront ? carFront->Position() : Object().Position();
    return Distance(front, waypoints[currentWayPoint]);
}

void CarAI::Debug(std::string_view line) const {
    if (Debugger) Log::Info("[CarAI] {}: {}", Object().name, line);
}

void SensorManager::OnStart() {
    if (!carAI && Object().Parent()) carAI = Object().Parent()->Get<CarAI>();
}

void SensorManager::OnTriggerEnter(Collider& other) {
    if (carAI && other.Object().Tag() == tagName) carAI->move = false;
}

void SensorManager::OnTriggerExit(Collider& other) {
    if (carAI && other.Object().Tag() == tagName) carAI->move = true;
}

}  // namespace gravlin

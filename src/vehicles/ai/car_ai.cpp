#include "vehicles/ai/car_ai.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/navigation/navigation_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"

namespace gravlin {
namespace {

constexpr float kPatrolRadius = 100;    ///< m
constexpr float kSnapDistance = 150;    ///< m
constexpr float kSamePoint = 0.00001f;  ///< m
/// The band above `carFront` in which it sees what is in its way: a car's body, under a gate's banner.
constexpr float kBandAboveNose = 0.2f;  ///< m to its middle
constexpr float kBandHeight = 1.2f;     ///< m
constexpr float kOnTheRoad = 0.3f;      ///< m off the navigation mesh that still counts as on it
constexpr float kGiveUpPassing = 30;    ///< m away from a car it was passing
constexpr float kSwerve = 60;           ///< degrees off the line to a car's middle in which it swerves out behind it
constexpr float kFar = 50;              ///< m, to a point that only gives a direction
constexpr float kPastTheNose = 5;       ///< m beyond a car's nose that it heads for while beside it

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
    const float steer = SteerToward(Object().PointToLocal(Aim()), MaxSteeringAngle);
    for (WheelCollider* wheel : {frontLeft.Get(), frontRight.Get()})
        if (wheel) wheel->steerAngle = steer;
    LocalMaxSpeed = SpeedLimitFor(steer, MaxRPM);
}

// Another car in the way is driven round on a side with room, first beside its tail and then on past its nose; the
// side once taken is kept until the car is behind. With room on neither side it waits behind the car rather than
// shove it down the road.
Vec3 CarAI::Aim() {
    wayBlocked = false;
    const SceneObject& front = carFront ? *carFront : Object();
    const Vec3 nose = front.Position();
    Vec3 along = Normalized(Flat(PostionToFollow - nose));
    if (Length(along) == 0) along = Normalized(Flat(Object().Forward()));
    if (passing && !StillPassing(*passing, nose, along)) passing = nullptr;
    RigidBody* other = passing ? passing.Get() : CarInTheWay(nose, along);
    if (!other) return PostionToFollow;

    // Measured along the other car where it heads our way, which is the road's way: the line to a near corner of
    // the path swings round as the car goes by.
    const Vec3 heading = Normalized(Flat(other->Object().Forward()));
    const Vec3 road = Dot(heading, along) > 0.5f ? heading : along, across = Cross(kUp, road);
    const Footprint body = FootprintOf(*other, road);
    const float tail = Dot(body.centre - nose, road) - body.halfLength, side = Dot(body.centre - nose, across);
    const float clear = body.halfWidth + Width / 2 + kPassMargin;  ///< m from its middle to ours when passing
    // Round it on the side that the path goes on, or else on the other. Once on its way round, a side that closes
    // makes it wait with its wheels still turned out, since turning across to the other would take it into the car;
    // beside the car already, it drives on past, the room it needed being where it is.
    float choice = passing ? passSide : Dot(PostionToFollow - body.centre, across) < 0 ? -1.0f : 1.0f;
    if (!HasRoom(body.centre + across * (choice * clear), road, body, *other)) {
        if (passing)
            wayBlocked = tail > 0;
        else if (HasRoom(body.centre + across * (-choice * clear), road, body, *other))
            choice = -choice;
        else {
            wayBlocked = true;
            return PostionToFollow;
        }
    }
    passing = other;
    passSide = choice;
    const Vec3 beside = body.centre + across * (choice * clear);
    // Close behind it, a gentle turn would still catch its tail: it swerves out at near full lock.
    if (tail > 0 && std::abs(side) < clear - kPassMargin / 2)
        return nose + (Yaw(choice * kSwerve) * Normalized(Flat(body.centre - nose))) * kFar;
    return tail > 1 ? beside - road * body.halfLength : beside + road * (body.halfLength + kPastTheNose);
}

CarAI::Footprint CarAI::FootprintOf(const RigidBody& body, Vec3 road) {
    Bounds bounds;
    for (const Collider* collider : body.Object().GetAllBelow<Collider>())
        if (!collider->isTrigger && collider->AttachedBody() == &body) bounds.Include(collider->WorldBounds());
    if (bounds.IsEmpty()) return {body.Object().Position(), 0, 0};
    const Vec3 size = bounds.Size(), across = Cross(kUp, road);
    return {bounds.Centre(), (std::abs(size.x * road.x) + std::abs(size.z * road.z)) / 2,
            (std::abs(size.x * across.x) + std::abs(size.z * across.z)) / 2};
}

// Only a car that it closes on is in its way: one that drives off ahead as fast as it does, as the grid does at the
// start, is followed, not passed.
bool CarAI::InReach(const RigidBody& other, Vec3 nose, Vec3 along, float leastClosing) const {
    const RigidBody* own = Object().Get<RigidBody>();
    const Footprint body = FootprintOf(other, along);
    const float gap = Dot(body.centre - nose, along) - body.halfLength;
    const float closing = (own ? Dot(own->Velocity(), along) : 0) - Dot(other.Velocity(), along);
    return closing >= leastClosing && gap <= kLookReach + std::max(closing, 0.0f) * kLookTime;
}

RigidBody* CarAI::CarInTheWay(Vec3 nose, Vec3 along) const {
    const RigidBody* own = Object().Get<RigidBody>();
    const float speed = own ? std::max(Dot(own->Velocity(), along), 0.0f) : 0;
    const float reach = kLookReach + speed * kLookTime;
    const QueryFilter cars{.accept = [own](const Collider& collider) {
        const RigidBody* body = collider.AttachedBody();
        return body && body != own;
    }};
    RigidBody* nearest = nullptr;
    float nearestDepth = INFINITY;
    for (Collider* collider : Physics::OverlapBox(nose + along * (reach / 2) + kUp * kBandAboveNose,
                                                  {Width + kPassMargin, kBandHeight, reach}, Facing(along), cars)) {
        RigidBody* body = collider->AttachedBody();
        const float depth = Dot(body->Object().Position() - nose, along);
        if (depth < nearestDepth && InReach(*body, nose, along, kLeastClosing)) nearest = body, nearestDepth = depth;
    }
    return nearest;
}

// A pass goes on while the other car is beside it, or ahead and still near, closing or not.
bool CarAI::StillPassing(const RigidBody& other, Vec3 nose, Vec3 along) const {
    const Footprint body = FootprintOf(other, along);
    const Vec3 offset = Flat(body.centre - nose);
    const float ownLength = 2 * Length(Flat(nose - Object().Position()));
    if (Dot(offset, along) + body.halfLength < -ownLength || Length(offset) > kGiveUpPassing ||
        std::abs(Dot(offset, Cross(kUp, along))) > 2 * (body.halfWidth + Width / 2 + kPassMargin))
        return false;
    return Dot(offset, along) - body.halfLength <= 0 || InReach(other, nose, along, -INFINITY);
}

// Room is the lane beside the other car, from its own tail to a little past the other's nose, clear of walls, posts
// and every other car, also one that comes up from behind in it.
bool CarAI::HasRoom(Vec3 place, Vec3 road, const Footprint& body, const RigidBody& other) const {
    const NavigationMesh* mesh = SceneMesh();
    const auto onRoad = mesh ? mesh->NearestPoint(place, kOnTheRoad * 4, NavMeshLayerBite) : std::nullopt;
    if (!onRoad || Length(Flat(*onRoad - place)) > kOnTheRoad) return false;
    const RigidBody* own = Object().Get<RigidBody>();
    const QueryFilter others{.accept = [own, &other](const Collider& collider) {
        const RigidBody* body = collider.AttachedBody();
        return !body || (body != own && body != &other);
    }};
    const Vec3 rear = Object().Position() - (carFront ? carFront->Position() - Object().Position() : Vec3{});
    const float from = std::min(Dot(rear - body.centre, road), -body.halfLength), to = body.halfLength + 1;
    const Vec3 middle = place + road * ((from + to) / 2);
    const float height = (carFront ? carFront->Position().y : Object().Position().y) + kBandAboveNose;
    return Physics::OverlapBox({middle.x, height, middle.z}, {Width, kBandHeight, to - from}, Facing(road), others)
        .empty();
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
    if (wayBlocked) return FullBrake();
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

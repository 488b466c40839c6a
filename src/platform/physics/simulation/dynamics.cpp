/*
 * Wraps a Bullet world that moves bodies by one step per call. A Body enters the world's own list
 * and a Scenery the broadphase; both hand Bullet a pointer to their Solids, by which SolidOf gets
 * from a contact back to a collider and its material. OnContactAdded sets the material while a
 * step runs, and CollectContacts reads the results afterwards. Each State sits on the heap, so the
 * addresses given to Bullet hold until the destructor takes the object out again.
 */
#include "platform/physics/simulation/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/geometry/bullet_math.h"
#include "platform/physics/geometry/triangle_mesh.h"
#include "platform/physics/simulation/contact_smoothing.h"

namespace gravlin {
namespace {

constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kImmovableGroup = btBroadphaseProxy::StaticFilter;
constexpr float kSleepSpeed = 0.15f;  ///< m/s
constexpr float kSleepSpin = 0.3f;    ///< rad/s
constexpr float kBounceSpeed = 1.5f;  ///< m/s; slower impacts do not bounce, so that things come to rest

std::unique_ptr<btCollisionShape> MakeConvexShape(const Shape& shape) {
    if (shape.kind == Shape::Kind::Sphere) return std::make_unique<btSphereShape>(shape.Radius());
    if (shape.edgeCut <= 0) return std::make_unique<btBoxShape>(ToBullet(shape.halfSize));
    // The hull's margin lies outside its points, where a box's lies inside its size.
    auto hull = std::make_unique<btConvexHullShape>();
    const float margin = hull->getMargin();
    for (const Vec2& corner : OutlineAcrossY(shape)) {
        // With Bullet's default margin of 0.04, a corner at 0.5 goes in to 0.46 and the margin
        // brings the surface back to 0.5.
        const Vec2 inset = corner - glm::sign(corner) * margin;
        for (const float y : {-1.0f, 1.0f})
            hull->addPoint(ToBullet({inset.x, y * (shape.halfSize.y - margin), inset.y}),
                           /*recalculateLocalAabb=*/false);
    }
    // The points were added without updating the bounds, so this has to run after the last one.
    hull->recalcLocalAabb();
    return hull;
}

/// Each collision object points at its first solid; those of a body follow it in the order of the compound's children.
const Solid& SolidOf(const btCollisionObject& object, int childIndex) {
    const auto* solids = static_cast<const Solid*>(object.getUserPointer());
    // Outside a compound the index may be that of a mesh triangle, so it must not be used to pick
    // a solid.
    return object.getCollisionShape()->isCompound() ? solids[childIndex] : *solids;
}

// Bullet calls this for contact points of objects flagged CF_CUSTOM_MATERIAL_CALLBACK, a flag that
// Body sets. The lower friction counts, so 0.9 against 0.1 gives 0.1, but the higher bounciness.
bool OnContactAdded(btManifoldPoint& contact, const btCollisionObjectWrapper* first, int, int firstIndex,
                    const btCollisionObjectWrapper* second, int, int secondIndex) {
    const Solid& a = SolidOf(*first->getCollisionObject(), firstIndex);
    const Solid& b = SolidOf(*second->getCollisionObject(), secondIndex);
    contact.m_combinedFriction = std::min(a.friction, b.friction);
    contact.m_combinedRestitution = std::max(a.bounciness, b.bounciness);
    SmoothSceneryContact(contact, *first, *second);
    return true;
}

/// The default pools reserve megabytes for thousands of contacts; these grow on demand beyond a crash's worth.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return pools;
}

// Makes Bullet's protected single step callable, which leaves out the time accumulator and the
// interpolation of stepSimulation.
struct SteppedWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::internalSingleStepSimulation;
};

}  // namespace

// The order of the members matters: bodies points at the four above it, so it has to be built last
// and destroyed first.
struct Dynamics::World {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld bodies{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() : world(std::make_unique<World>()) {
    // The hook is global to the process, not a setting of this world.
    gContactAddedCallback = OnContactAdded;
    world->bodies.setGravity({0, 0, 0});
    world->bodies.setForceUpdateAllAabbs(false);
    world->bodies.getSolverInfo().m_restitutionVelocityThreshold = kBounceSpeed;
    // Always push overlaps apart by position: done by velocity, a deep hit would fire the car off the wall.
    world->bodies.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

Dynamics::~Dynamics() = default;

void Dynamics::Step(float seconds) {
    world->bodies.internalSingleStepSimulation(seconds);
}

// Appends without clearing the list. A manifold yields one contact: colliders, place and normal
// come from its first point, and the impulse is the sum over its points.
void Dynamics::CollectContacts(std::vector<SolidContact>& contacts) const {
    for (int i = 0; i < world->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *world->dispatcher.getManifoldByIndexInternal(i);
        // Bullet can keep a manifold without points while two bounds merely overlap. Scenery is
        // given a sleeping state when it is made, so its contact with a sleeping body counts as
        // inactive.
        if (manifold.getNumContacts() == 0 || (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()))
            continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        SolidContact contact{.first = SolidOf(*manifold.getBody0(), point.m_index0).collider,
                             .second = SolidOf(*manifold.getBody1(), point.m_index1).collider,
                             .point = FromBullet(point.m_positionWorldOnB),
                             .normal = FromBullet(point.m_normalWorldOnB),
                             .isFresh = true};
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            contact.impulse += manifold.getContactPoint(j).getAppliedImpulse();
            // Refreshing a manifold can raise a point's age to 1 in the very step that found it,
            // so 1 still counts as new. A single older point makes the contact stale.
            contact.isFresh = contact.isFresh && manifold.getContactPoint(j).getLifeTime() <= 1;
        }
        contacts.push_back(contact);
    }
}

struct Dynamics::Scenery::State {
    World& world;
    Solid solid;
    std::unique_ptr<btCollisionShape> convexShape{};
    btCollisionObject object{};
};

// Scenery is known to the broadphase alone: Bullet walks its own list of objects several times in every step.
Dynamics::Scenery::Scenery(Dynamics& dynamics, const Solid& solid) : state(new State{*dynamics.world, solid}) {
    if (!solid.shape.mesh) state->convexShape = MakeConvexShape(solid.shape);
    btCollisionShape& shape = solid.shape.mesh ? solid.shape.mesh->CollisionShape() : *state->convexShape;
    btCollisionObject& object = state->object;
    object.setCollisionShape(&shape);
    object.setWorldTransform(ToBullet(solid.shape.center, solid.shape.rotation));
    object.setUserPointer(&state->solid);
    object.forceActivationState(ISLAND_SLEEPING);

    // These bounds are not updated later, so scenery that has moved must be made anew.
    const Bounds bounds = BoundsOf(solid.shape);
    World& world = state->world;
    object.setBroadphaseHandle(world.broadphase.createProxy(ToBullet(bounds.min), ToBullet(bounds.max),
                                                            shape.getShapeType(), &object, kImmovableGroup,
                                                            kMovingGroup, &world.dispatcher));
}

Dynamics::Scenery::~Scenery() {
    // Clears the proxy's overlapping pairs too, which has to happen while the object they refer to
    // still exists.
    state->world.broadphase.destroyProxy(state->object.getBroadphaseHandle(), &state->world.dispatcher);
}

struct Dynamics::Body::State {
    World& world;
    std::vector<Solid> parts;
    std::vector<std::unique_ptr<btCollisionShape>> partShapes{};
    btCompoundShape shape{/*enableDynamicAabbTree=*/false};
    btEmptyShape noShape{};
    btRigidBody body{0, nullptr, &shape};
};

Dynamics::Body::Body(Dynamics& dynamics, std::span<const Solid> parts, float mass, Vec3 inertia, bool maySleep)
    : state(new State{*dynamics.world, {parts.begin(), parts.end()}}) {
    // The children go in in the order of the parts, because SolidOf looks a part up by child
    // index. The compound does not own its children; partShapes does.
    for (const Solid& part : parts) {
        state->partShapes.push_back(MakeConvexShape(part.shape));
        state->shape.addChildShape(ToBullet(part.shape.center, part.shape.rotation), state->partShapes.back().get());
    }
    const bool isKinematic = mass == 0;
    btRigidBody& body = state->body;
    if (parts.empty()) body.setCollisionShape(&state->noShape);
    body.setUserPointer(state->parts.data());
    body.setMassProps(mass, isKinematic ? btVector3(0, 0, 0) : ToBullet(inertia));
    // Has to follow setMassProps, which marks a body of zero mass as static; this replaces that
    // mark with the kinematic one.
    body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                           (isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    body.setFlags(0);  // no gyroscopic torque
    body.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    if (!maySleep) body.setActivationState(DISABLE_DEACTIVATION);

    // Two objects meet if the mask of each has the group of the other. Kinematic bodies and
    // scenery share a group that neither has in its mask, so they ignore each other. A body
    // without parts meets nothing.
    const int meets = parts.empty() ? 0 : isKinematic ? kMovingGroup : kMovingGroup | kImmovableGroup;
    state->world.bodies.addRigidBody(&body, isKinematic ? kImmovableGroup : kMovingGroup, meets);
}

Dynamics::Body::~Body() {
    state->world.bodies.removeRigidBody(&state->body);
}

Motion Dynamics::Body::GetMotion() const {
    const btRigidBody& body = state->body;
    return {FromBullet(body.getCenterOfMassPosition()), FromBullet(body.getOrientation()),
            FromBullet(body.getLinearVelocity()), FromBullet(body.getAngularVelocity())};
}

// Leaves a sleeping body asleep; waking it takes a call of WakeUp.
void Dynamics::Body::SetMotion(const Motion& motion) {
    btRigidBody& body = state->body;
    body.setWorldTransform(ToBullet(motion.position, motion.rotation));
    body.setLinearVelocity(ToBullet(motion.velocity));
    body.setAngularVelocity(ToBullet(motion.angularVelocity));
    // The inertia in world space depends on the rotation, so it is worked out after the transform
    // is set.
    body.updateInertiaTensor();
}

bool Dynamics::Body::IsAsleep() const {
    return !state->body.isActive();
}

void Dynamics::Body::WakeUp() {
    state->body.activate(/*forceActivation=*/true);
}

}  // namespace gravlin

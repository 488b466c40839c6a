/*
 * Rewrites a contact between a moving convex shape and a box or triangle of scenery so that it
 * lies on a face that the body merely grazes. SmoothSceneryContact works out which side is
 * scenery, FindGrazedFace offers the faces of that piece to a GrazedFace, and the contact's
 * normal, depth and points are bent to the winner. When no face qualifies, the contact stays as it
 * was.
 */
#include "platform/physics/simulation/contact_smoothing.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>

namespace gravlin {
namespace {

/// m. A body that overlaps a face by less than this slides off it.
constexpr float kGrazeDepth = 0.16f;
/// m/s. Faces that a body approaches at about the same speed are told apart by the depth of the overlap.
constexpr float kSameSpeed = 0.5f;

struct Face {
    btVector3 normal;
    btVector3 point;
};

/// Of the faces that a body only grazes, picks the one that takes least of its speed.
class GrazedFace {
public:
    // The cast relies on SmoothSceneryContact having found the shape convex. The velocity is read
    // from a rigid body, so the moving side must be one.
    explicit GrazedFace(const btCollisionObjectWrapper& movingPart)
        : shape(*static_cast<const btConvexShape*>(movingPart.getCollisionShape())),
          pose(movingPart.getWorldTransform()),
          velocity(btRigidBody::upcast(movingPart.getCollisionObject())->getLinearVelocity()) {}

    void Consider(const Face& face) {
        // With the vector on the left of the basis the product is the inverse rotation, which
        // brings the direction into the shape's own axes.
        const btVector3 deepest = pose * shape.localGetSupportingVertex(-face.normal * pose.getBasis());
        const float depth = face.normal.dot(face.point - deepest);
        // The second test drops faces that look away from the part's origin, so of a triangle's
        // two sides the one facing the body remains.
        if (depth > kGrazeDepth || face.normal.dot(pose.getOrigin() - face.point) < 0) return;
        // Approaching at 3 m/s with 0.08 m of overlap costs 3 + 0.25 = 3.25, while a face slid
        // along at 0.16 m deep costs 0.5 and wins.
        const float cost = std::max(0.0f, -face.normal.dot(velocity)) + kSameSpeed * depth / kGrazeDepth;
        if (best && cost >= bestCost) return;
        best = face;
        bestCost = cost;
    }

    std::optional<Face> best;

private:
    const btConvexShape& shape;
    const btTransform& pose;
    btVector3 velocity;
    float bestCost = 0;
};

std::optional<Face> FindGrazedFace(const btCollisionObjectWrapper& moving, const btCollisionObjectWrapper& scenery) {
    const btTransform& pose = scenery.getWorldTransform();
    const btCollisionShape* shape = scenery.getCollisionShape();
    GrazedFace grazed(moving);
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 halfSize = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        for (int axis = 0; axis < 3; ++axis) {
            const btVector3 normal = pose.getBasis().getColumn(axis);
            grazed.Consider({normal, pose.getOrigin() + normal * halfSize[axis]});
            grazed.Consider({-normal, pose.getOrigin() - normal * halfSize[axis]});
        }
    } else if (shape->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        const auto* triangle = static_cast<const btTriangleShape*>(shape);
        btVector3 normal;
        triangle->calcNormal(normal);
        grazed.Consider({pose.getBasis() * normal, pose * triangle->m_vertices1[0]});
        grazed.Consider({pose.getBasis() * -normal, pose * triangle->m_vertices1[0]});
    }
    return grazed.best;
}

}  // namespace

void SmoothSceneryContact(btManifoldPoint& contact, const btCollisionObjectWrapper& first,
                          const btCollisionObjectWrapper& second) {
    const bool sceneryIsFirst = !btRigidBody::upcast(first.getCollisionObject());
    const btCollisionObjectWrapper& scenery = sceneryIsFirst ? first : second;
    const btCollisionObjectWrapper& moving = sceneryIsFirst ? second : first;
    if (btRigidBody::upcast(scenery.getCollisionObject()) || !moving.getCollisionShape()->isConvex()) return;
    const std::optional<Face> face = FindGrazedFace(moving, scenery);
    if (!face) return;

    const btVector3 onBody = sceneryIsFirst ? contact.m_positionWorldOnB : contact.m_positionWorldOnA;
    // Negative while the body's point is under the face: 0.05 m deep gives -0.05, and onFace then
    // lies 0.05 m further out, on the plane of the face.
    contact.m_distance1 = face->normal.dot(onBody - face->point);
    // Bullet's normal points from the second object to the first, so it is flipped when scenery
    // comes first.
    contact.m_normalWorldOnB = sceneryIsFirst ? -face->normal : face->normal;
    // World and local points have to change together, because Bullet recomputes the world points
    // from the local ones when it refreshes a manifold.
    const btVector3 onFace = onBody - face->normal * contact.m_distance1;
    (sceneryIsFirst ? contact.m_positionWorldOnA : contact.m_positionWorldOnB) = onFace;
    (sceneryIsFirst ? contact.m_localPointA : contact.m_localPointB) =
        scenery.getCollisionObject()->getWorldTransform().invXform(onFace);
}

}  // namespace gravlin

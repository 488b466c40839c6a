/*
 * Holds triangles in a Bullet bounding-volume tree and answers ray and box queries on them in the
 * mesh's own space. A query hands Bullet a short-lived callback object, lets it walk the tree, and
 * then reads the result out of that object. The arrays, the view that Bullet has of them and the
 * tree over that view live and die together, since each points into the one before.
 */
#include "platform/physics/geometry/triangle_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/geometry/bullet_math.h"

namespace gravlin {
namespace {

struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        // Bullet takes the returned fraction as its new limit and reports only nearer triangles
        // from then on, so the last normal stored is the nearest one's.
        return fraction;
    }

    std::optional<Vec3> normal;
};

struct TriangleSearch : btTriangleCallback {
    explicit TriangleSearch(const std::function<bool(const Triangle&)>& wanted) : test(wanted) {}

    void processTriangle(btVector3* corners, int, int) override {
        // The callback cannot stop Bullet's walk, so after a match the remaining triangles skip
        // the test.
        found = found || test({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

    const std::function<bool(const Triangle&)>& test;
    bool found = false;
};

}  // namespace

struct TriangleMesh::Tree {
    // Members are initialised in this order, and the later ones take addresses from the earlier
    // ones: the vectors must stay first and must not be resized.
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    btTriangleIndexVertexArray triangles{static_cast<int>(indices.size() / 3),
                                         reinterpret_cast<int*>(indices.data()),
                                         3 * sizeof(uint32_t),
                                         static_cast<int>(vertices.size()),
                                         &vertices[0].x,
                                         sizeof(Vec3)};
    btBvhTriangleMeshShape shape{&triangles, /*useQuantizedAabbCompression=*/true};
};

TriangleMesh::TriangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices)
    : tree(new Tree{.vertices = std::move(vertices), .indices = std::move(indices)}) {}

TriangleMesh::~TriangleMesh() = default;

Bounds TriangleMesh::LocalBounds() const {
    return {FromBullet(tree->shape.getLocalAabbMin()), FromBullet(tree->shape.getLocalAabbMax())};
}

std::optional<SurfaceHit> TriangleMesh::CastRay(Vec3 origin, Vec3 direction, float maxDistance) const {
    // The tree takes a segment, which has to be finite; nothing lies beyond the far corner of the mesh.
    const Bounds bounds = LocalBounds();
    // With an origin 10 m from the low corner and a diagonal of 5 m, an endless ray is cut to 16
    // m.
    const float length = std::min(maxDistance, Distance(origin, bounds.min) + Distance(bounds.min, bounds.max) + 1);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * length);
    NearestTriangle nearest(from, to);
    tree->shape.performRaycast(&nearest, from, to);
    if (!nearest.normal) return std::nullopt;
    // The fraction is of the cut segment, not of maxDistance: 0.25 of 16 m is a hit at 4 m.
    return SurfaceHit{nearest.m_hitFraction * length, *nearest.normal};
}

bool TriangleMesh::AnyTriangle(const Bounds& near, const std::function<bool(const Triangle&)>& test) const {
    TriangleSearch search(test);
    tree->shape.processAllTriangles(&search, ToBullet(near.min), ToBullet(near.max));
    return search.found;
}

btCollisionShape& TriangleMesh::CollisionShape() const {
    return tree->shape;
}

}  // namespace gravlin

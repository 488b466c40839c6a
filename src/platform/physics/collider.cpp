/*
 * Turns colliders into shapes in world space and tells the physics world when a shape may be out
 * of date. Changes are only noted here: Note enters the collider with PhysicsWorld at its first
 * pending change and keeps the strongest kind. WorldBounds and Raycast work from a fresh
 * WorldShape instead, so they do not wait for a step.
 */
#include "platform/physics/collider.h"

#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/physics/geometry/triangle_mesh.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/physics_world.h"

namespace gravlin {

void Collider::Reshape() {
    Note(Change::Any);
}

RigidBody* Collider::AttachedBody() const {
    // A body that is found but disabled counts as none; the search does not go on past it.
    RigidBody* above = CanJoinBody() ? Object().GetAbove<RigidBody>() : nullptr;
    return above && above->IsEnabled() ? above : nullptr;
}

Bounds Collider::WorldBounds() const {
    const std::optional<Shape> shape = WorldShape();
    return shape ? BoundsOf(*shape) : Bounds{};
}

std::optional<RaycastHit> Collider::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    // Normalized so that distances come out in world units whatever the length of the direction
    // given.
    const Ray ray{origin, Normalized(direction)};
    const std::optional<Shape> shape = WorldShape();
    const std::optional<SurfaceHit> hit =
        shape ? CastRay(*shape, ray.origin, ray.direction, maxDistance) : std::nullopt;
    if (!hit) return std::nullopt;
    return RaycastHit{const_cast<Collider*>(this), ray.At(hit->distance), hit->normal, hit->distance};
}

void Collider::OnDisable() {
    Global<PhysicsWorld>().Remove(*this);
}

void Collider::OnMoved() {
    // While the body itself is posing the object, the collider is merely carried along, which is a
    // weaker change than a move from elsewhere.
    Note(body && body->isPosingObject ? Change::CarriedByBody : Change::Any);
}

void Collider::Note(Change newChange) {
    if (!IsLive()) return;
    if (change == Change::None) Global<PhysicsWorld>().NoteChanged(*this);
    // Relies on the order of the enumerators: being carried never hides an earlier change of the
    // `Any` kind.
    change = std::max(change, newChange);
}

std::optional<Shape> BoxCollider::WorldShape() const {
    const SceneObject& owner = Object();
    // A mirrored object has negative scale, but half sizes must not be negative. A size of 2 each
    // way at scale (3, 1, -2) gives half sizes 3, 1 and 2, and an edge cut of 0.1 becomes 0.2.
    const Vec3 scale = glm::abs(owner.WorldScale());
    return Shape{.center = owner.PointToWorld(center),
                 .rotation = owner.Rotation(),
                 .halfSize = glm::abs(size) * scale / 2.0f,
                 .edgeCut = edgeCut * std::min(scale.x, scale.z)};
}

std::optional<Shape> SphereCollider::WorldShape() const {
    // A sphere stays round under uneven scale by taking the largest: radius 0.5 at scale (1, 2,
    // -3) gives 1.5.
    const Vec3 radii = glm::abs(radius * Object().WorldScale());
    return Shape{.kind = Shape::Kind::Sphere,
                 .center = Object().PointToWorld(center),
                 .halfSize = Vec3{std::max({radii.x, radii.y, radii.z})}};
}

void MeshCollider::SetMesh(std::span<const Vec3> newVertices, std::span<const uint32_t> newIndices) {
    // An empty mesh passes and leaves nothing to collide with. A refused one leaves the earlier
    // mesh in place.
    const bool isSound = newIndices.size() % 3 == 0 &&
                         std::ranges::all_of(newIndices, [&](uint32_t index) { return index < newVertices.size(); }) &&
                         std::ranges::all_of(newVertices, [](Vec3 vertex) { return IsFinite(vertex); });
    if (!isSound) return Log::Error("[MeshCollider] The mesh given to '{}' is damaged.", Object().name);
    vertices.assign(newVertices.begin(), newVertices.end());
    indices.assign(newIndices.begin(), newIndices.end());
    // Needed even at an unchanged scale, since WorldShape otherwise rebuilds only when the scale
    // differs.
    triangles.reset();
    Reshape();
}

std::optional<Shape> MeshCollider::WorldShape() const {
    if (!HasMesh()) return std::nullopt;
    const Vec3 scale = Object().WorldScale();
    // Only scale is built into the triangles; position and rotation travel in the shape, so moving
    // the object costs no rebuild.
    if (!triangles || builtScale != scale) {
        std::vector<Vec3> scaled = vertices;
        for (Vec3& vertex : scaled) vertex *= scale;
        triangles = std::make_shared<TriangleMesh>(std::move(scaled), indices);
        builtScale = scale;
    }
    return Shape{
        .kind = Shape::Kind::Mesh, .center = Object().Position(), .rotation = Object().Rotation(), .mesh = triangles};
}

}  // namespace gravlin

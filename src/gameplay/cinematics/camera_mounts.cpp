/*
 * Measures a car's meshes to find where cameras fit on it. Both mounts first merge the
 * shadow-casting parts into one body in the car's axes, then work from its bounds, and the hood
 * mount also from the heights ahead of it. An empty body gives no mount, which lets the caller
 * keep the offset it has.
 */
#include "gameplay/cinematics/camera_mounts.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace gravlin {
namespace {

constexpr float kHoodSetback = 1.15f;   ///< m behind the nose
constexpr float kHoodClearance = 0.3f;  ///< m over whatever lies ahead
constexpr float kChaseGap = 1.6f;       ///< m behind the tail, plus the car's height
constexpr float kChaseClearance = 0.7f;

/// The parts that cast a shadow, in the car's axes: the body, without the dark patch under it.
Mesh BodyOf(const SceneObject& car) {
    const Mat4 toCar = glm::inverse(car.WorldMatrix());
    Mesh body;
    for (const MeshRenderer* part : car.GetAllBelow<MeshRenderer>()) {
        if (!part->mesh || !part->castsShadow || part->mesh->LocalBounds().Size().y <= 0) continue;
        body.Append(*part->mesh, toCar * part->Object().WorldMatrix());
    }
    return body;
}

float HighestPointAheadOf(const Mesh& body, float z) {
    float highest = 0;
    for (size_t i = 0; i < body.indices.size(); ++i) {
        // The third corner of a triangle leads back to its first: 5 goes to 3.
        const size_t next = i % 3 == 2 ? i - 2 : i + 1;
        const Vec3 from = body.positions[body.indices[i]], to = body.positions[body.indices[next]];
        // An edge that crosses the plane counts with its height there, so a long panel is not
        // judged by its corners alone. From y 0.8 at z 2 to y 1.2 at z 0, it is 1.0 high at z 1.
        if (from.z >= z) highest = std::max({highest, from.y, Lerp(from.y, to.y, Progress(from.z, to.z, z))});
    }
    return highest;
}

}  // namespace

const SceneObject* FindRearWheel(const SceneObject& car) {
    if (car.name.starts_with("RL_") || car.name.starts_with("RR_")) return &car;
    for (const SceneObject* child : car.Children()) {
        if (const SceneObject* wheel = FindRearWheel(*child)) return wheel;
    }
    return nullptr;
}

std::optional<Vec3> HoodMount(const SceneObject& car) {
    const Mesh body = BodyOf(car);
    if (body.positions.empty()) return std::nullopt;
    const float z = body.LocalBounds().max.z - kHoodSetback;
    return Vec3(0, HighestPointAheadOf(body, z) + kHoodClearance, z);
}

std::optional<Vec3> ChaseMount(const SceneObject& car) {
    const Bounds body = BodyOf(car).LocalBounds();
    if (body.IsEmpty()) return std::nullopt;
    // A taller car pushes the camera further back as well as up. With the roof at 1.4 and the tail
    // at -2.2, it stands 2.1 high at z = -2.2 - 1.6 - 1.4 = -5.2.
    return Vec3(0, body.max.y + kChaseClearance, body.min.z - kChaseGap - body.max.y);
}

}  // namespace gravlin

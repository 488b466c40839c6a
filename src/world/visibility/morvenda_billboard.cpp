/*
 * Pairs a square that fronts -z with a rotation whose +z points away from the camera, so that the
 * square shows the camera its front.
 */
#include "world/visibility/morvenda_billboard.h"

#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

namespace gravlin::Morvenda::RoadBuilder {

std::shared_ptr<Mesh> MorvendaBillboard::CreateBillboardQuad() {
    auto quad = std::make_shared<Mesh>();
    quad->name = "ChunkBillboardQuad";
    quad->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const Vec2& uv : quad->uvs) quad->positions.emplace_back(uv - 0.5f, 0);
    quad->indices = {0, 2, 1, 2, 3, 1};
    quad->RecalculateNormals();
    return quad;
}

void MorvendaBillboard::OnAfterFrame() {
    if (!targetCamera) targetCamera = Camera::Main();
    if (!targetCamera) return;
    const Vec3 away = Object().Position() - targetCamera->Object().Position();
    // At a distance of 0.01 or less there is no dependable direction, so the last rotation stays.
    if (LengthSquared(away) > 1e-4f) Object().SetRotation(Facing(away, targetCamera->Object().Up()));
}

}  // namespace gravlin::Morvenda::RoadBuilder

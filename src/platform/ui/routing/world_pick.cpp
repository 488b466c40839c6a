/*
 * Finds the scene object under a screen position with one ray from the camera in front.
 */
#include "platform/ui/routing/world_pick.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace gravlin {

SceneObject* PickInWorld(Vec2 screenPosition) {
    const Camera* front = nullptr;
    for (const Camera* camera : Camera::Active())
        if (!camera->target && camera->Covers(screenPosition)) front = camera;
    if (!front) return nullptr;

    const Ray ray = front->ScreenRay(screenPosition);
    // Far clip and culling mask limit the ray to what this camera can show.
    const auto hit =
        Physics::Raycast(ray.origin, ray.direction, front->farClip,
                         {.layers = front->cullingMask & ~LayerBit(kPointerThroughLayer), .includeTriggers = false});
    return hit ? &hit->collider->Object() : nullptr;
}

}  // namespace gravlin

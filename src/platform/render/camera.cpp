/*
 * Finds the cameras to draw with and converts between screen pixels, viewport shares and world
 * space. ToViewport and WorldToScreen undo each other's flip of y, and both measure against the
 * render target if there is one, or else the screen.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"

namespace gravlin {

Camera* Camera::Main() {
    for (Camera* camera : Scene::FindAll<Camera>()) {
        if (camera->IsLive() && camera->Object().Tag() == kMainTag) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::Active() {
    std::vector<Camera*> cameras = Scene::FindAll<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsLive(); });
    // Stable, so cameras of equal depth keep the order in which the scene lists them.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Vec2 Camera::TargetSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    // At least one pixel each way, so an empty target or viewport cannot cause a division by zero.
    const Vec2 size = glm::max(TargetSize() * Vec2(viewport.width, viewport.height), Vec2(1));
    return size.x / size.y;
}

Mat4 Camera::ProjectionMatrix() const {
    const float zoom = 1 / std::tan(Radians(fieldOfView) / 2);
    Mat4 projection(0);
    projection[0][0] = zoom / Aspect();
    projection[1][1] = zoom;
    // Maps depth to -1 at the near plane and 1 at the far one. The view looks along +z, so w is
    // the distance ahead.
    projection[2][2] = (farClip + nearClip) / (farClip - nearClip);
    projection[2][3] = 1;
    projection[3][2] = -2 * farClip * nearClip / (farClip - nearClip);
    return projection;
}

Frustum Camera::ViewFrustum() const {
    return Frustum::Of(ProjectionMatrix() * ViewMatrix(Object().WorldPose()));
}

Vec2 Camera::ToViewport(Vec2 screenPosition) const {
    const Vec2 share = screenPosition / TargetSize();
    return Vec2((share.x - viewport.x) / viewport.width, (1 - share.y - viewport.y) / viewport.height) * 2.f - 1.f;
}

bool Camera::Covers(Vec2 screenPosition) const {
    const Vec2 offCentre = glm::abs(ToViewport(screenPosition));
    return offCentre.x <= 1 && offCentre.y <= 1;
}

Ray Camera::ScreenRay(Vec2 screenPosition) const {
    const Mat4 projection = ProjectionMatrix();
    const Vec3 ahead =
        Object().Rotation() * Vec3(ToViewport(screenPosition) / Vec2(projection[0][0], projection[1][1]), 1);
    // `ahead` has a forward part of 1, so the ray starts on the near plane, and distances along it
    // count from there, not from the eye.
    return {Object().Position() + ahead * nearClip, glm::normalize(ahead)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ProjectionMatrix() * ViewMatrix(Object().WorldPose()) * Vec4(point, 1);
    // A point behind the camera has a negative w and comes out mirrored, so check z before using x
    // and y.
    const Vec2 across = Vec2(clip) / (clip.w == 0 ? 1 : clip.w) * 0.5f + 0.5f;
    const Vec2 share(viewport.x + across.x * viewport.width, 1 - viewport.y - across.y * viewport.height);
    return {share * TargetSize(), clip.w};
}

}  // namespace gravlin

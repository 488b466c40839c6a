/*
 * Builds a viewer's matrix and its six view planes, and culls boxes and balls against them.
 */
#include "platform/render/frustum.h"

namespace gravlin {

Mat4 ViewMatrix(Pose pose) {
    Mat4 view = glm::mat4_cast(Inverse(pose.rotation));
    view[3] = view * Vec4(-pose.position, 1);
    return view;
}

Frustum Frustum::Of(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // Opposite planes share a row: i = 3 subtracts row 1 from row 3, which gives the top.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        // A unit normal makes Dot plus w a distance in world units, which Intersects can compare
        // with a radius.
        frustum.planes[i] = plane / Length(Vec3(plane));
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
    const Vec3 centre = box.Centre(), extents = box.Size() * 0.5f;
    for (const Vec4& plane : planes) {
        if (Dot(Vec3(plane), centre) + plane.w < -Dot(glm::abs(Vec3(plane)), extents)) return false;
    }
    return true;
}

bool Frustum::Intersects(Vec3 centre, float radius) const {
    for (const Vec4& plane : planes) {
        if (Dot(Vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}

}  // namespace gravlin

#pragma once

#include "platform/core/math.h"
#include "platform/render/gl/gl_object.h"

namespace gravlin::gl {

/// The depth of the ground ahead of a camera, as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// From the world to the map's clip space, for a disc of this radius ahead of the viewer.
    Mat4 Projection(Pose viewer, float subjectDistance, Vec3 toSun, float radius) const;
    /// From the world to the map's texture coordinates and depth.
    static Mat4 Lookup(const Mat4& projection);

    void BeginDrawing() const;
    void EndDrawing() const;

    const int size;

private:
    Object<Kind::Texture> depth;
    Object<Kind::Framebuffer> framebuffer;
};

}  // namespace gravlin::gl

#include "platform/render/gl/shadow_map.h"

#include "platform/render/frustum.h"
#include "platform/render/gl/device_texture.h"
#include "platform/render/gl/program.h"

namespace gravlin::gl {
namespace {

/// m towards the sun, beyond the disc, from which things still throw shadows into it.
constexpr float kCasterReach = 70;
/// How far ahead of the viewer the disc's centre lies, in radii.
constexpr float kLead = 0.62f;

}  // namespace

ShadowMap::ShadowMap(int size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    ApplySampling({.repeat = false, .mipmaps = false});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

Mat4 ShadowMap::Projection(Pose viewer, float subjectDistance, Vec3 toSun, float radius) const {
    const Quat facing = Facing(-toSun);
    const Vec3 centre = viewer.position + viewer.rotation * kForward * std::max(radius * kLead, subjectDistance);
    // The map moves by whole texels, or the edges of shadows would crawl as the camera does.
    const float texel = 2 * radius / size;
    Vec3 origin = glm::round(Inverse(facing) * centre / texel) * texel;
    const float halfDepth = 2 * radius + kCasterReach / 2;
    origin.z -= kCasterReach / 2;
    return ComposeMatrix({}, {}, 1.f / Vec3(radius, radius, halfDepth)) * ViewMatrix({facing * origin, facing});
}

Mat4 ShadowMap::Lookup(const Mat4& projection) {
    return ComposeMatrix(Vec3(0.5f), {}, Vec3(0.5f)) * projection;
}

void ShadowMap::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3);
}

void ShadowMap::EndDrawing() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace gravlin::gl

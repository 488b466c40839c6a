/*
 * Keeps the device side of textures and binds them to units. An ordinary texture is uploaded from
 * its pixels when stale, while a render texture owns a framebuffer whose colour is bound instead.
 * Both kinds live in the texture's device slot and are made at first use, or again once their
 * context has gone.
 */
#include "platform/render/gl/device_texture.h"

#include "platform/core/global.h"
#include "platform/render/quality.h"

namespace gravlin::gl {
namespace {

// Remembers the quality level its sampling was last set for, so that BindTexture sets it again
// only when the level differs.
struct DeviceTexture : DeviceCopy::Data {
    bool IsLive() const { return name.IsLive(); }

    Object<Kind::Texture> name;
    int qualityLevel = -1;
};

struct WhiteTexture : Texture {
    WhiteTexture() : Texture(Image(1, 1), {.mipmaps = false}) {}
};

void Upload(const Texture& texture) {
    Image image = texture.Pixels();
    // GL takes the bottom row first; the flip is done on a copy, so the texture's own pixels stay
    // as they are.
    image.FlipVertically();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    if (texture.sampling.mipmaps && !image.pixels.empty()) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

DeviceTarget::DeviceTarget(Size size) : buffer(size) {
    // FrameBuffer's constructor leaves the new buffer bound, so the clear lands there. Clipping
    // would confine it to a part and leave the rest undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

DeviceTarget& DeviceTarget::Of(const RenderTexture& texture) {
    if (DeviceTarget* existing = LiveCopy<DeviceTarget>(texture.device)) return *existing;
    // A texture may be seen for the first time in the middle of a pass.
    GLint drawingTo = 0;
    // Making the target binds its framebuffer and turns clipping off, so both are noted first and
    // put back afterwards.
    const bool clipping = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawingTo);
    DeviceTarget& target = CopyOf<DeviceTarget>(texture.device, Size{texture.Width(), texture.Height()});
    glBindFramebuffer(GL_FRAMEBUFFER, drawingTo);
    SetEnabled(GL_SCISSOR_TEST, clipping);
    return target;
}

void BindTexture(int unit, const Texture* texture) {
    // Comes first because everything below, uploads and sampling included, acts on the texture
    // bound to the active unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) texture = &Global<WhiteTexture>();
    // Must be settled before CopyOf: a render texture's slot holds a DeviceTarget, and CopyOf
    // casts without checking.
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(texture)) {
        DeviceTarget& target = DeviceTarget::Of(*drawn);
        target.shown = true;
        glBindTexture(GL_TEXTURE_2D, target.buffer.texture);
        return;
    }
    DeviceTexture& copy = CopyOf<DeviceTexture>(texture->device);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (std::exchange(texture->device.stale, false)) Upload(*texture);
    // Filtering depends on the quality settings, and GL stores it with the texture, so it is set
    // once per level.
    if (std::exchange(copy.qualityLevel, Quality::Level()) != Quality::Level()) ApplySampling(texture->sampling);
}

void ApplySampling(Sampling sampling) {
    const int anisotropy = Quality::Settings().anisotropy;
    const GLenum filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLenum mipmapFilter = anisotropy > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // A mipmap filter on a texture without mipmaps would leave it incomplete, and it would read as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapFilter : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // Without a GPU, anisotropic filtering alone costs several frames' time.
    if (sampling.mipmaps && !IsSoftware() && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::max(anisotropy, 1));
    }
}

}  // namespace gravlin::gl

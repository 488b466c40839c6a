/*
 * Makes framebuffers whose storage depends on sample count and purpose, and copies or reads their
 * pictures. With several samples the colour goes into a renderbuffer, which CopyTo resolves; with
 * one it goes into a texture that shaders can read. Fit keeps a buffer from frame to frame until
 * something about it has to change.
 */
#include "platform/render/gl/frame_buffer.h"

#include "platform/render/gl/device_texture.h"

namespace gravlin::gl {
namespace {

void AttachStorage(GLuint buffer, GLenum attachment, GLenum format, Size size, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Asking for more samples than the device offers is an error, hence the limit; 0 asks for
    // ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, most) : 0, format, size.width,
                                     size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

bool StoresBlueFirst(FrameBuffer::Purpose purpose) {
    return purpose != FrameBuffer::Purpose::Drawing && IsSoftware() &&
           epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888");
}

}  // namespace

// Leaves the new framebuffer bound, which DeviceTarget's constructor relies on.
FrameBuffer::FrameBuffer(Size size, int samples, Purpose purpose) : size(size), samples(samples), purpose(purpose) {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    if (purpose != Purpose::Stretched) AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (samples > 1) {
        AttachStorage(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
        // The texture has a name but no storage in this case, so the picture must be copied out
        // before a shader can read it.
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    if (StoresBlueFirst(purpose)) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.width, size.height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        // glTexImage2D does not fix the number of levels as glTexStorage2D does, so the texture is
        // told that it has only one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
    }
    ApplySampling({.repeat = false, .mipmaps = false});
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

// Every name is 0, which Object never deletes.
FrameBuffer::FrameBuffer(ContextsOwn own, Size size)
    : size(size), samples(1), purpose(Purpose::Stretched), name(own), texture(own), sampledColor(own), depth(own) {}

FrameBuffer& FrameBuffer::Fit(std::optional<FrameBuffer>& slot, Size size, int samples, Purpose purpose) {
    if (!slot || slot->size != size || slot->samples != samples || slot->purpose != purpose) {
        // Destroys the old buffer, so references from an earlier Fit on this slot are no longer
        // valid.
        slot.emplace(size, samples, purpose);
    }
    return *slot;
}

void FrameBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glViewport(0, 0, size.width, size.height);
}

void FrameBuffer::CopyTo(GLuint destination) const {
    // Blits are clipped too. Afterwards the destination stays bound for drawing and this buffer
    // for reading.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Needs a single-sample buffer, since glReadPixels refuses multisampled ones. Rows arrive bottom
// first and are flipped.
Image FrameBuffer::Read() const {
    Image image(size.width, size.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipVertically();
    return image;
}

}  // namespace gravlin::gl

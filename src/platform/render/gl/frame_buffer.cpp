#include "platform/render/gl/frame_buffer.h"

#include "platform/render/gl/device_texture.h"

namespace gravlin::gl {
namespace {

void AttachStorage(GLuint buffer, GLenum attachment, GLenum format, Size size, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, most) : 0, format, size.width,
                                     size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

FrameBuffer::FrameBuffer(Size size, int samples) : size(size), samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (samples > 1) {
        AttachStorage(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
    ApplySampling({.repeat = false, .mipmaps = false});
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

FrameBuffer& FrameBuffer::Fit(std::optional<FrameBuffer>& slot, Size size, int samples) {
    if (!slot || slot->size != size || slot->samples != samples) slot.emplace(size, samples);
    return *slot;
}

void FrameBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glViewport(0, 0, size.width, size.height);
}

void FrameBuffer::CopyTo(GLuint destination, Size destinationSize) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, destinationSize.width, destinationSize.height,
                      GL_COLOR_BUFFER_BIT, size == destinationSize ? GL_NEAREST : GL_LINEAR);
}

Image FrameBuffer::Read() const {
    Image image(size.width, size.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipVertically();
    return image;
}

}  // namespace gravlin::gl

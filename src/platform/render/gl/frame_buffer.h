#pragma once

#include <optional>

#include "platform/render/gl/gl_object.h"
#include "platform/render/image.h"

namespace gravlin::gl {

struct Size {
    int width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

/// Colour and depth to draw into. With one sample a pixel, its colour is a texture.
class FrameBuffer {
public:
    FrameBuffer(Size size, int samples = 1);

    /// The buffer in `slot`, made anew unless it already has this size and sample count.
    static FrameBuffer& Fit(std::optional<FrameBuffer>& slot, Size size, int samples = 1);

    void Bind() const;
    /// Stretches its picture over another framebuffer; one with several samples needs the sizes to be equal.
    void CopyTo(GLuint destination, Size destinationSize) const;
    Image Read() const;

    const Size size;
    const int samples;
    const Object<Kind::Framebuffer> name;
    const Object<Kind::Texture> texture;

private:
    Object<Kind::Renderbuffer> sampledColor;
    Object<Kind::Renderbuffer> depth;
};

}  // namespace gravlin::gl

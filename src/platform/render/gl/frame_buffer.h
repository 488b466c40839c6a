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
    /// What becomes of the picture, which decides what the buffer holds. Without a GPU, a picture is stretched far
    /// quicker from and to colour stored blue first, and onto a buffer with no depth.
    enum class Purpose {
        Drawing,     ///< drawn in, or an anti-aliased picture is resolved into it, which needs the same colour format
        Stretching,  ///< drawn in with one sample a pixel, then stretched over another
        Stretched,   ///< another picture is stretched over it, and only flat things are drawn on top: no depth
    };

    FrameBuffer(Size size, int samples = 1, Purpose purpose = Purpose::Drawing);
    /// The window's own, which the picture is stretched or smoothed onto: no depth, and no texture to read.
    FrameBuffer(ContextsOwn, Size size);

    /// The buffer in `slot`, made anew unless it already has this size, sample count and purpose.
    static FrameBuffer& Fit(std::optional<FrameBuffer>& slot, Size size, int samples = 1,
                            Purpose purpose = Purpose::Drawing);

    void Bind() const;
    /// Copies or resolves its picture into another framebuffer of the same size.
    void CopyTo(GLuint destination) const;
    Image Read() const;

    const Size size;
    const int samples;
    const Purpose purpose;
    const Object<Kind::Framebuffer> name;
    const Object<Kind::Texture> texture;

private:
    Object<Kind::Renderbuffer> sampledColor;
    Object<Kind::Renderbuffer> depth;
};

}  // namespace gravlin::gl

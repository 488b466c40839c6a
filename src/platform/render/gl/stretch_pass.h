#pragma once

#include "platform/render/gl/frame_buffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/mesh.h"

namespace gravlin::gl {

/// Draws a picture over the whole of a framebuffer of another size, smoothly. Without a GPU this costs about half
/// what a blit does, between framebuffers made for it (see FrameBuffer::Purpose).
class StretchPass {
public:
    StretchPass();

    void Draw(const FrameBuffer& picture, const FrameBuffer& target);

private:
    Mesh quad;
    Program program{"stretch.glsl"};
};

}  // namespace gravlin::gl

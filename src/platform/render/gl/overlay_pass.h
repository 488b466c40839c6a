/*
 * Draws overlay triangles over a picture, with one program for textured runs and one for plain
 * ones, both from the same shader file.
 */
#pragma once

#include "platform/render/gl/frame_buffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/overlay.h"

namespace gravlin::gl {

class OverlayPass {
public:
    OverlayPass();

    void Draw(const OverlayList& overlay, const FrameBuffer& target);

private:
    Program plain{"overlay.glsl"};
    Program textured{"overlay.glsl", "#define BASE_MAP\n"};
    VertexArray array;
    Buffer buffer;
};

}  // namespace gravlin::gl

#pragma once

#include <optional>

#include "platform/render/gl/frame_buffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/mesh.h"

namespace gravlin::gl {

/// Smooths the stair steps along edges in a picture drawn with one sample a pixel. Without a GPU, drawing with
/// several samples more than doubles the cost of a frame, however few they are, while this costs one pass.
class EdgeSmoothPass {
public:
    EdgeSmoothPass();

    /// Draws `picture` over all of `target`, which must have the same size.
    void Draw(const FrameBuffer& picture, const FrameBuffer& target);

private:
    Mesh cover;
    std::optional<Program> program;
    GLint texel = -1;
};

}  // namespace gravlin::gl

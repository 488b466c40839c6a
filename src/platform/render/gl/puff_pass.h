/*
 * Keeps what smoke and halos share: one puff texture, one pair of buffers and one pair of lists,
 * which are filled and emptied in turn, so the two kinds cannot be gathered at once.
 */
#pragma once

#include <optional>

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/view.h"
#include "platform/render/texture.h"

namespace gravlin::gl {

/// Draws the discs that face the camera: smoke, and the glare round lamps.
class PuffPass {
public:
    PuffPass();

    void DrawSmoke(std::span<const Puff> puffs, const View& view);
    void DrawHalos(std::span<const Light* const> lights, const View& view);

private:
    struct Vertex {
        // Four Vec4s without gaps, which the constructor maps to attributes 0 to 3 in this order.
        Vec4 position, uvAndSun, litColor, shadeColor;
    };

    void AddDisc(const Puff& puff, Vec3 lit, Vec3 shade, const View& view);
    void Flush(std::optional<Program>& program, const char* defines);

    Texture billows;
    std::optional<Program> smoke, halo;
    VertexArray array;
    Buffer vertexBuffer, indexBuffer;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace gravlin::gl

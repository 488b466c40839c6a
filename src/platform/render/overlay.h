#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/color32.h"

namespace gravlin {

class Texture;

/// Screen pixels from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Flat shapes that are drawn over the cameras' pictures, in the order added, with straight alpha.
class OverlayList {
public:
    struct Vertex {
        Vec2 position{};  ///< pixels from the top left of the screen
        Vec2 uv{};        ///< (0, 0) is the top left of the texture
        Color32 color{};
    };

    /// Triangles in a row that share a texture and a clip.
    struct Run {
        std::shared_ptr<const Texture> texture;  ///< empty for plain colour, which is much cheaper
        std::optional<PixelRect> clip;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };

    /// Applies to what is added from now on.
    void SetClip(std::optional<PixelRect> rect) { clip = rect; }

    void AddTriangle(const std::array<Vertex, 3>& corners, const std::shared_ptr<const Texture>& texture = {});
    /// Corners in order round the edge.
    void AddQuad(const std::array<Vertex, 4>& corners, const std::shared_ptr<const Texture>& texture = {});
    void AddRect(Vec2 topLeft, Vec2 bottomRight, Color32 color, const std::shared_ptr<const Texture>& texture = {},
                 Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});
    void Clear();

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    std::optional<PixelRect> clip;
};

}  // namespace gravlin

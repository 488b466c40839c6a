/*
 * Gathers flat shapes into one shared vertex array, cut into runs that each cover a range of it.
 * Rectangles become quads and quads become triangles, so everything passes through AddTriangle.
 */
#include "platform/render/overlay.h"

namespace gravlin {

void OverlayList::AddTriangle(const std::array<Vertex, 3>& corners, const std::shared_ptr<const Texture>& texture) {
    // Only the last run can grow, since joining an earlier one would change the drawing order:
    // textures A, B, A give three runs.
    if (runs.empty() || runs.back().texture != texture || runs.back().clip != clip) {
        runs.push_back({texture, clip, vertices.size(), 0});
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    runs.back().vertexCount += corners.size();
}

void OverlayList::AddQuad(const std::array<Vertex, 4>& corners, const std::shared_ptr<const Texture>& texture) {
    AddTriangle({corners[0], corners[1], corners[2]}, texture);
    AddTriangle({corners[0], corners[2], corners[3]}, texture);
}

void OverlayList::AddRect(Vec2 topLeft, Vec2 bottomRight, Color32 color, const std::shared_ptr<const Texture>& texture,
                          Vec2 uvTopLeft, Vec2 uvBottomRight) {
    AddQuad({{{topLeft, uvTopLeft, color},
              {{bottomRight.x, topLeft.y}, {uvBottomRight.x, uvTopLeft.y}, color},
              {bottomRight, uvBottomRight, color},
              {{topLeft.x, bottomRight.y}, {uvTopLeft.x, uvBottomRight.y}, color}}},
            texture);
}

void OverlayList::Clear() {
    vertices.clear();
    runs.clear();
    // The clip goes too, so shapes added afterwards start unclipped.
    clip.reset();
}

}  // namespace gravlin

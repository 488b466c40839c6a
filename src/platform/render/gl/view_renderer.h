#pragma once

#include "platform/render/gl/frame_buffer.h"
#include "platform/render/gl/mesh_pass.h"
#include "platform/render/gl/puff_pass.h"
#include "platform/render/gl/shadow_map.h"
#include "platform/render/gl/sky_pass.h"

namespace gravlin {
class Camera;
}

namespace gravlin::gl {

/// Draws what one camera sees: shadows, solid things, the sky, blended things, smoke and glare.
class ViewRenderer {
public:
    void Draw(const Camera& camera, const FrameBuffer& target, Graphics::Statistics& stats);

private:
    void Collect(const Camera& camera, const DrawList::View& view);
    void DrawShadows(ViewBlock block, const Mat4& projection, const View& view, Graphics::Statistics& stats);
    void Send(const ViewBlock& block);

    DrawList list;
    Buffer viewBuffer;
    std::optional<ShadowMap> shadowMap;
    MeshPass meshes;
    std::optional<SkyPass> sky;
    PuffPass puffs;
};

}  // namespace gravlin::gl

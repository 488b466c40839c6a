/*
 * Draws one picture over another buffer through the edge smoothing shader, which is loaded at the
 * first Draw.
 */
#include "platform/render/gl/edge_smooth_pass.h"

#include "platform/render/gl/device_mesh.h"

namespace gravlin::gl {

EdgeSmoothPass::EdgeSmoothPass() {
    // One triangle that covers the whole view.
    cover.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
    cover.indices = {0, 1, 2};
}

void EdgeSmoothPass::Draw(const FrameBuffer& picture, const FrameBuffer& target) {
    if (!program) {
        program.emplace("edge_smooth.glsl");
        texel = program->Location("texel");
    }
    if (!program->Use() || !BindMesh(cover)) return;
    target.Bind();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // One pixel's step in texture coordinates: a width of 800 gives 0.00125.
    glUniform2f(texel, 1.0f / picture.size.width, 1.0f / picture.size.height);
    glActiveTexture(GL_TEXTURE0 + kBaseUnit);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glDrawElements(GL_TRIANGLES, cover.indices.size(), GL_UNSIGNED_INT, nullptr);
}

}  // namespace gravlin::gl

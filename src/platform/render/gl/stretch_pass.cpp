/*
 * Draws one framebuffer's texture over another with a quad that spans clip space. It turns off the
 * tests, blending and culling that earlier passes may have left on, as these could cut or tint the
 * copy.
 */
#include "platform/render/gl/stretch_pass.h"

#include "platform/render/gl/device_mesh.h"

namespace gravlin::gl {

StretchPass::StretchPass() {
    quad.positions = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
    quad.indices = {0, 1, 2, 2, 1, 3};
}

void StretchPass::Draw(const FrameBuffer& picture, const FrameBuffer& target) {
    if (!program.Use() || !BindMesh(quad)) return;
    target.Bind();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0 + kBaseUnit);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glDrawElements(GL_TRIANGLES, quad.indices.size(), GL_UNSIGNED_INT, nullptr);
}

}  // namespace gravlin::gl

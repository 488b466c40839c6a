/*
 * Draws a list of overlay triangles over a framebuffer, in the order of its runs, so later runs
 * cover earlier ones. The vertices go up once per call; each run then picks its program, texture
 * and clip.
 */
#include "platform/render/gl/overlay_pass.h"

#include "platform/render/gl/device_texture.h"

namespace gravlin::gl {

OverlayPass::OverlayPass() {
    using Vertex = OverlayList::Vertex;
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void OverlayPass::Draw(const OverlayList& overlay, const FrameBuffer& target) {
    // A uniform belongs to the program in use, so each is made current before its size is set. If
    // either fails, the whole overlay is left out.
    for (const Program* program : {&plain, &textured}) {
        if (!program->Use()) return;
        glUniform2f(program->Location("screenSize"), target.size.width, target.size.height);
    }
    target.Bind();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(array);
    Fill(GL_ARRAY_BUFFER, buffer, overlay.Vertices());

    for (const OverlayList::Run& run : overlay.Runs()) {
        (run.texture ? textured : plain).Use();
        if (run.texture) BindTexture(kBaseUnit, run.texture.get());
        SetEnabled(GL_SCISSOR_TEST, run.clip.has_value());
        if (const auto& clip = run.clip) {
            // Clips count y from the top and GL from the bottom: in a target 720 high, y 10 and
            // height 100 give 610. GL rejects negative sizes, so these become empty.
            glScissor(clip->x, target.size.height - clip->y - clip->height, std::max(clip->width, 0),
                      std::max(clip->height, 0));
        }
        glDrawArrays(GL_TRIANGLES, run.firstVertex, run.vertexCount);
    }
}

}  // namespace gravlin::gl

#include "platform/render/gl/sky_pass.h"

#include "platform/render/gl/device_mesh.h"
#include "platform/render/gl/device_texture.h"
#include "platform/render/noise_images.h"

namespace gravlin::gl {

SkyPass::SkyPass() : clouds(PaintClouds(), {.mipmaps = false}) {
    // A tent over the upper half only: below the horizon the sky is plain haze, which the view is cleared to.
    constexpr float kHem = -0.02f;
    dome.positions = {kUp, {1, kHem, 0}, {0, kHem, 1}, {-1, kHem, 0}, {0, kHem, -1}};
    dome.indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
}

void SkyPass::Draw(const View& view) {
    const bool starry = view.daylight.night > 0.5f;
    std::optional<Program>& program = starry ? byNight : byDay;
    if (!program) program.emplace("sky.glsl", starry ? "#define STARS\n" : "");
    if (!program->Use() || !BindMesh(dome)) return;
    BindTexture(kBaseUnit, &clouds);
    glDrawElements(GL_TRIANGLES, dome.indices.size(), GL_UNSIGNED_INT, nullptr);
}

}  // namespace gravlin::gl

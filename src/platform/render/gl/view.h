#pragma once

#include <vector>

#include "platform/render/daylight.h"
#include "platform/render/frustum.h"
#include "platform/render/lamps.h"

namespace gravlin::gl {

/// Mirrors the View block of assets/shaders/include/view.glsl, which says what each part holds.
struct ViewBlock {
    Mat4 viewProjection, worldToShadow;
    Vec4 eye, keyDirection, keyColor, skyLight, groundLight;
    Vec4 zenith, horizon, horizonGlow, sunDirection, cloudLit, cloudShade;
};

/// One camera's look at the scene in this frame, as the passes need it.
struct View {
    Pose pose;
    Frustum frustum;
    Daylight daylight;
    std::vector<Lamp> lamps;
};

}  // namespace gravlin::gl

#pragma once

#include <optional>

#include "platform/render/gl/program.h"
#include "platform/render/gl/view.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace gravlin::gl {

/// Fills what nothing solid has covered with sky, sun, clouds and stars.
class SkyPass {
public:
    SkyPass();

    void Draw(const View& view);

private:
    Mesh dome;
    Texture clouds;
    std::optional<Program> byDay, byNight;
};

}  // namespace gravlin::gl

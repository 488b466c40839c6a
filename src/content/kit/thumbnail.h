#pragma once

#include "platform/render/image.h"

namespace gravlin {
struct Mesh;
}

namespace gravlin::kit {

/// A square picture of a built mesh from its front three-quarter view, on a pale ground. It needs no graphics device.
Image Thumbnail(const Mesh& mesh, int size);

}  // namespace gravlin::kit

#pragma once

#include "platform/render/mesh.h"

namespace gravlin::gl {

/// Attribute locations, as assets/shaders/include/surface.glsl declares them.
enum Attribute { kPosition, kNormal, kUv, kColor, kObjectRows, kTint = 7, kShapeWeights, kShapeOffsets };

/// Binds the mesh's vertex array, sending it to the device if it is new or has changed.
/// False for a mesh whose indices run past its vertices.
bool BindMesh(const Mesh& mesh);

}  // namespace gravlin::gl

#pragma once

#include "content/cars/body/body_design.h"
#include "content/kit/mesh_builder.h"

namespace gravlin {

/// A wheel lies flat, centred, with its outer face up. The rubber and the metal take different materials.
void ModelTyre(MeshBuilder& mesh, const WheelDesign& design, float radius);
void ModelRim(MeshBuilder& mesh, const WheelDesign& design, float tyreRadius);

}  // namespace gravlin

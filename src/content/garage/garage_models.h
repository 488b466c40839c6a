#pragma once

#include "content/kit/mesh_builder.h"

namespace gravlin::garage_models {

void Floor(MeshBuilder& mesh);
void Walls(MeshBuilder& mesh);
/// Benches, racks, tyres and bunting.
void Furniture(MeshBuilder& mesh);
/// Strip lights and the ring round the turntable.
void Lights(MeshBuilder& mesh);
/// The evening outside the door.
void Sunset(MeshBuilder& mesh);
void Yard(MeshBuilder& mesh);
/// Its top is at y = 0.
void Turntable(MeshBuilder& mesh);

}  // namespace gravlin::garage_models

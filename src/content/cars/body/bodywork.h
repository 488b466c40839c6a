#pragma once

#include "content/cars/body/body_design.h"
#include "content/kit/mesh_builder.h"

namespace gravlin {

struct Chassis;

/// A body being modelled: one mesh for each finish.
struct Bodywork {
    std::array<MeshBuilder, kFinishCount> meshes;

    /// The builder for that finish, loaded with that colour.
    MeshBuilder& Brush(const Coating& coating) {
        return meshes[static_cast<size_t>(coating.finish)].Paint(coating.Shade());
    }

    /// Adds a surface of the right half, and its mirror image.
    void AddPair(const Coating& coating, const kit::Surface& surface) {
        MeshBuilder& mesh = Brush(coating);
        mesh.BothSides([&] { mesh.Add(surface); });
    }
};

Bodywork ModelBody(const BodyDesign& design, const Chassis& chassis);

}  // namespace gravlin

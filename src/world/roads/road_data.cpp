/*
 * Builds a road's mesh from the spline on the same object and hands it to that object's renderer
 * and collider. Both operations rebuild the mesh from the spline, walls included, so a trim starts
 * from the full road.
 */
#include "world/roads/road_data.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "world/roads/morvenda_spline.h"
#include "world/roads/road_mesh_builder.h"
#include "world/surfaces.h"

namespace gravlin::Morvenda::RoadBuilder {

MorvendaSpline* RoadData::Spline() const {
    return Object().Get<MorvendaSpline>();
}

MeshRenderer* RoadData::BakedRenderer() const {
    return Object().Get<MeshRenderer>();
}

MeshCollider* RoadData::BakedCollider() const {
    return Object().Get<MeshCollider>();
}

void RoadData::Bake() {
    // A mesh is returned only when there is a profile, so reading its material here cannot meet
    // null.
    if (auto mesh = RoadMeshBuilder::BuildRoadMesh(Spline(), Profile(), Appearance(), true))
        LayGround(Object(), std::move(mesh), profile->roadMaterial);
}

void RoadData::Trim(float startOffset, float endOffset) {
    const auto mesh = RoadMeshBuilder::BuildRoadMesh(Spline(), Profile(), Appearance(), true, startOffset, endOffset);
    // On failure the earlier mesh stays in use.
    if (!mesh) return;
    // Only components already present are updated, so trimming an object without them changes
    // nothing.
    if (MeshRenderer* renderer = BakedRenderer()) renderer->mesh = mesh;
    if (BakedCollider()) CollideWithMesh(Object(), *mesh);
}

}  // namespace gravlin::Morvenda::RoadBuilder

/*
 * Builds a ground patch between four corners and scatters plants over it. Both jobs go through
 * GetPointOnPatch, so plants stand on the same surface that the mesh samples. That surface is
 * worked out in world space: the corners and edge handles set where a point lies, while its height
 * is the corners' mean level plus a swell that depends on the distance to the rim. GenerateMesh
 * first corrects the settings, since the mesh builder divides by the segment counts.
 */
#include "world/terrain/bezier_patch.h"

#include "platform/core/random.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "world/foliage/morvenda_foliage_wind_manager.h"
#include "world/foliage/planting.h"
#include "world/surfaces.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

constexpr int kMostAttempts = 5000;  // for each layer

/// A point of the chain from `start` through the handles to `end`.
Vec3 SampleEdge(Vec3 start, Vec3 end, const std::vector<Vec3>& handles, float t) {
    // Three handles make four links, with joints at t = 0.25, 0.5 and 0.75. At t = 0.375 the
    // offset is midway between the first two handles.
    const int links = static_cast<int>(handles.size()) + 1;
    // At t = 1 the floor is one past the last link; the clamp keeps it on that link, at its far
    // end.
    const int link = std::clamp(FloorToInt(t * links), 0, links - 1);
    // The two end joints have no offset, so the edge still meets its corners.
    const auto offset = [&](int joint) { return joint == 0 || joint == links ? Vec3{} : handles[joint - 1]; };
    return Lerp(start, end, t) + Lerp(offset(link), offset(link + 1), t * links - link);
}

}  // namespace

bool BezierPatch::HasBentEdges() const {
    return enableEdgeHandles && !topEdgePoints.empty() && !bottomEdgePoints.empty() && !leftEdgePoints.empty() &&
           !rightEdgePoints.empty();
}

float BezierPatch::SampleHeight(float u, float v) const {
    // Uses the nearest rim, scaled so that the middle gives 1. At u = 0.25 and v = 0.5 the nearest
    // is 0.25 away, which reads the profile at 0.5.
    return heightProfile.Evaluate(Clamp01(2 * std::min({u, 1 - u, v, 1 - v}))) * heightScale;
}

Vec3 BezierPatch::GetPointOnPatch(float u, float v) const {
    Vec3 local = Lerp(Lerp(corner00, corner10, u), Lerp(corner01, corner11, u), v);
    if (HasBentEdges()) {
        const Vec3 top = SampleEdge(corner00, corner10, topEdgePoints, u);
        const Vec3 bottom = SampleEdge(corner01, corner11, bottomEdgePoints, u);
        const Vec3 left = SampleEdge(corner00, corner01, leftEdgePoints, v);
        const Vec3 right = SampleEdge(corner10, corner11, rightEdgePoints, v);
        // The mean of a blend from top to bottom and one from left to right. At a corner both give
        // the corner itself.
        local = (Lerp(top, bottom, v) + Lerp(left, right, u)) * 0.5f;
    }
    // One level for the whole patch, even when its corners differ: corners at 0, 0, 2 and 2 m put
    // it at 1 m.
    const float level = Object().PointToWorld((corner00 + corner10 + corner01 + corner11) * 0.25f).y;
    return Flat(Object().PointToWorld(local)) + kUp * (level + SampleHeight(u, v));
}

// Corners are taken to world space one by one, so a turned object is covered too. Bent edges and
// the swell may reach outside.
Bounds BezierPatch::GetPatchBounds() const {
    Bounds bounds;
    for (const Vec3& corner : {corner00, corner10, corner01, corner11}) bounds.Include(Object().PointToWorld(corner));
    return bounds;
}

void BezierPatch::RaiseToMinimums() {
    segmentsX = std::max(segmentsX, 2);
    segmentsZ = std::max(segmentsZ, 2);
    width = std::max(width, 0.1f);
    depth = std::max(depth, 0.1f);
    edgeSubdivisions = std::max(edgeSubdivisions, 1);
    heightScale = std::max(heightScale, 0.0f);
}

std::shared_ptr<Mesh> BezierPatch::BuildPatchMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = Object().name + "_BezierPatch";
    // A tiling of 0 would divide by zero below, so it falls back to u and v across the patch.
    const bool tiled = useWorldSpaceUVs && worldSpaceTiling != 0;
    for (int row = 0; row <= segmentsZ; ++row) {
        for (int column = 0; column <= segmentsX; ++column) {
            const Vec2 uv{float(column) / segmentsX, float(row) / segmentsZ};
            const Vec3 point = GetPointOnPatch(uv.x, uv.y);
            // The point comes back in world space, but the mesh is stored in the object's own.
            mesh->positions.push_back(Object().PointToLocal(point));
            // World coordinates let the texture run on unbroken between patches with the same
            // tiling. At x = 12 with a tiling of 4, u is 3.
            mesh->uvs.push_back(tiled ? Vec2{point.x, point.z} / worldSpaceTiling : uv);
        }
    }
    // Every normal is world up, so the swell does not change the shading.
    mesh->normals.assign(mesh->VertexCount(), Object().DirectionToLocal(kUp));
    AddGridTriangles(*mesh, segmentsX, segmentsZ);
    mesh->RecalculateTangents();
    return mesh;
}

void BezierPatch::GenerateMesh() {
    RaiseToMinimums();
    const std::shared_ptr<Mesh> mesh = BuildPatchMesh();
    // Without a patch material the renderer's present one is passed back in, as ShowMesh would
    // otherwise put a default in its place.
    ShowMesh(Object(), mesh, patchMaterial ? patchMaterial : Object().GetOrAdd<MeshRenderer>().MainMaterial());
    if (generateCollider) CollideWithMesh(Object(), *mesh);
}

int BezierPatch::ScatterFoliage(SceneObject* parent) const {
    if (!enableFoliage || foliageLayers.empty()) return 0;
    MorvendaFoliageWindManager::EnsureInstance();
    // Seeded afresh on each call, so unchanged settings repeat the same layout. Adding, dropping
    // or reordering a draw below moves all later plants.
    Random random(foliageSeed);
    int placed = 0;
    for (const FoliageLayerDefinition& layer : foliageLayers) {
        if (layer.prefabs.empty()) continue;
        // A rate of 0.5 on 10 by 10 m gives 50 attempts. The area comes from `width` and `depth`,
        // not from the corners.
        const int attempts = std::min(RoundToInt(layer.Rate() * width * depth), kMostAttempts);
        for (int attempt = 0; attempt < attempts; ++attempt) {
            // Density is the chance that an attempt goes on; a failed one uses up a single draw.
            if (layer.density < random.Value()) continue;
            const float u = random.Value(), v = random.Value();
            Pose pose{GetPointOnPatch(u, v) + kUp * layer.baseHeightOffset, Yaw(random.Value() * 360)};
            // With a parent, the pose is given in the parent's space; without one it stays in
            // world space.
            if (parent) pose = {parent->PointToLocal(pose.position), Inverse(parent->Rotation()) * pose.rotation};
            placed += PlantFrom(layer, random, pose, parent, layer.enableWind, "[BezierPatch]");
        }
    }
    return placed;
}

}  // namespace gravlin::Morvenda::RoadBuilder

#pragma once

#include "platform/scene/component.h"
#include "world/foliage/foliage_layer_definition.h"

namespace gravlin {
struct Material;
struct Mesh;
}  // namespace gravlin

namespace gravlin::Morvenda::RoadBuilder {

/// Fills a four-cornered piece of ground, such as the space between roads, with a level grid that may swell towards
/// its middle. Points are in the object's own space; u runs from corner00 to corner10 and v from corner00 to corner01.
class BezierPatch : public Component {
public:
    int segmentsX = 8;
    int segmentsZ = 8;
    float width = 10;  ///< m; with `depth`, the area that plants are counted by
    float depth = 10;
    Vec3 corner00{-5, 0, -5};
    Vec3 corner10{5, 0, -5};
    Vec3 corner01{-5, 0, 5};
    Vec3 corner11{5, 0, 5};

    /// Handles are offsets from evenly spaced points of their edge. They count only when all four edges have some.
    bool enableEdgeHandles = false;
    int edgeSubdivisions = 4;
    std::vector<Vec3> topEdgePoints;     ///< v = 0
    std::vector<Vec3> bottomEdgePoints;  ///< v = 1
    std::vector<Vec3> leftEdgePoints;    ///< u = 0
    std::vector<Vec3> rightEdgePoints;   ///< u = 1

    Curve heightProfile = Curve::Linear(0, 0, 1, 0);  ///< from the rim (0) to the middle (1)
    float heightScale = 1;                            ///< m
    std::shared_ptr<Material> patchMaterial;
    bool useWorldSpaceUVs = true;
    float worldSpaceTiling = 1;  ///< m
    bool generateCollider = true;

    bool enableFoliage = false;
    std::vector<FoliageLayerDefinition> foliageLayers;
    int foliageSeed = 12345;

    /// Raises settings to their minimums, and gives the object the mesh to draw and, if asked, to collide with.
    void GenerateMesh();
    /// In world space.
    Vec3 GetPointOnPatch(float u, float v) const;
    /// Round the four corners only.
    Bounds GetPatchBounds() const;
    /// Returns how many plants it placed.
    int ScatterFoliage(SceneObject* parent) const;

private:
    void RaiseToMinimums();
    std::shared_ptr<Mesh> BuildPatchMesh() const;
    bool HasBentEdges() const;
    float SampleHeight(float u, float v) const;
};

}  // namespace gravlin::Morvenda::RoadBuilder

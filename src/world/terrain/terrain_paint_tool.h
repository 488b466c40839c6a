#pragma once

#include "platform/render/color32.h"
#include "platform/scene/scene.h"

namespace gravlin {
struct Material;
struct Mesh;
}  // namespace gravlin

namespace gravlin::Morvenda::RoadBuilder {

enum class TerrainPaintMode { None, SplatGrass, SplatDirt, SplatRock, EraseFoliage, PlaceObject, Decal };

/// Brushes for the terrain mesh on its object. Points and normals are in world space.
class TerrainPaintTool : public Component {
public:
    float brushRadius = 2;      ///< m
    float brushFalloff = 0.5f;  ///< 0: full strength out to the rim; 1: nothing at the rim
    LayerMask foliageLayer = kAllLayers;
    float foliageEraseRadius = 2;  ///< m
    std::shared_ptr<ObjectTemplate> placePrefab;
    bool alignToNormal = true;
    float placeScale = 1;
    std::shared_ptr<Material> decalMaterial;
    float decalSize = 3;  ///< m along an edge

    // For whoever holds the brush; the operations take what they need as arguments.
    float brushStrength = 0.5f;
    Color splatColor{0, 1, 0, 1};
    bool paintRoad = false;
    bool paintGrass = true;
    bool paintDirt = false;
    bool paintRock = false;
    float placeSpacing = 3;  ///< m

    /// Moves the mode's splat weight towards the same channel of `color`. True when any vertex changed.
    bool PaintSplat(Vec3 worldPoint, TerrainPaintMode mode, Color color, float strength);
    /// Back to the vertex colours that the mesh had when the tool was created.
    void ResetColors();

    /// Returns how many plants it destroyed.
    int EraseFoliage(Vec3 worldPoint);
    static bool ShouldEraseObject(const SceneObject* object);

    /// These two make a new root object, or none without their template or material.
    SceneObject* PlaceObject(Vec3 worldPoint, Vec3 normal) const;
    SceneObject* PaintDecal(Vec3 worldPoint, Vec3 normal) const;
    std::shared_ptr<Mesh> BuildDecalMesh() const;

private:
    void OnCreate() override;
    Mesh* PaintedMesh() const;

    std::vector<Color32> originalColors;
};

}  // namespace gravlin::Morvenda::RoadBuilder

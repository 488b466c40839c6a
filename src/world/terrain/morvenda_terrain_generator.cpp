/*
 * Builds the ground ribbon along both sides of a road and hangs it on the road's object. Columns
 * are laid out once for the whole spline, then each cross-section asks MorvendaTerrainSurface for
 * a position, texture coordinate and splat colour at each column's distance. AddTriangles relies
 * on the exact order in which those vertices are added: step by step, column by column, left
 * before right. The material blends the ground textures by the weights stored in the vertex
 * colours.
 */
#include "world/terrain/morvenda_terrain_generator.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"
#include "world/roads/road_data.h"
#include "world/surfaces.h"
#include "world/terrain/morvenda_terrain_surface.h"

namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainGenerator {
namespace {

/// The vertex columns of one side, the same all along the road.
struct Columns {
    int strips = 2;  ///< between the road's edge and the half width
    int skirtColumns = 0;
    float skirt = 0;  ///< m

    int Count() const { return skirtColumns + strips + 1; }
    // With a skirt of 1.5 m, four strips and a half width of 20 m, the columns lie at -1.5, 0, 0,
    // 5, 10, 15 and 20. The skirt keeps its width whatever the half width is.
    float DistanceOf(int column, float halfWidth) const {
        if (column < skirtColumns) return column == 0 ? -skirt : 0;
        return halfWidth * (column - skirtColumns) / strips;
    }
};

float HalfWidthOf(const MorvendaRoadSegment& segment, const TerrainProfileSO& profile, int side) {
    return side < 0 ? segment.ResolveTerrainLeftHalfWidth(profile.terrainHalfWidth)
                    : segment.ResolveTerrainRightHalfWidth(profile.terrainHalfWidth);
}

// The widest side of any segment sets the strip count, as every cross-section needs the same
// number of columns for the triangles to join up. If that is 30 m with rings 4 m apart, there are
// 8 strips, and a side only 12 m wide has them 1.5 m apart.
Columns LayOutColumns(const MorvendaSpline& spline, const TerrainProfileSO& profile) {
    float widest = 0;
    for (const MorvendaRoadSegment& segment : spline.GetSegments())
        widest = std::max({widest, HalfWidthOf(segment, profile, -1), HalfWidthOf(segment, profile, 1)});
    // The floor on the spacing keeps a zero or negative setting from reaching the division. A
    // skirt of 1 cm or less adds no columns.
    return {.strips = StepsAlong(widest, std::max(profile.ringSpacing, 0.1f), 2),
            .skirtColumns = profile.roadEdgeSkirtMeters > 0.01f ? 2 : 0,
            .skirt = profile.roadEdgeSkirtMeters};
}

void AddTriangles(Mesh& mesh, int steps, int columns) {
    // Each column holds a left and a right vertex, so left ones have even indices and right ones
    // odd.
    const uint32_t row = 2 * columns;
    // Two triangles on each side make 12 indices for each step and pair of neighbouring columns.
    mesh.indices.reserve(size_t{12} * steps * (columns - 1));
    for (int step = 0; step < steps; ++step) {
        for (int column = 0; column + 1 < columns; ++column) {
            const uint32_t left = step * row + 2 * column, right = left + 1;
            // The sides wind in opposite orders because their columns run outwards in opposite
            // directions; otherwise one would face down. With three columns a row is 6 long, and
            // the first cells are 0, 2, 6 and 6, 2, 8 on the left, 1, 7, 3 and 3, 7, 9 on the
            // right.
            mesh.indices.insert(mesh.indices.end(),
                                {left, left + 2, left + row, left + row, left + 2, left + row + 2, right, right + row,
                                 right + 2, right + 2, right + row, right + row + 2});
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> BuildTerrainRibbonMesh(const MorvendaSpline* spline, const RoadProfileSO* roadProfile,
                                             const TerrainProfileSO* terrainProfile, float terrainResolution) {
    if (!spline || !roadProfile || !terrainProfile || spline->KnotCount() < 2) return nullptr;
    // A 100 m road at a resolution of 3 m gets 34 steps, and so 35 cross-sections.
    const int steps = StepsAlong(spline->Length(), std::max(terrainResolution, 0.25f), 2);
    const Columns columns = LayOutColumns(*spline, *terrainProfile);
    const SplineRuler ruler(*spline);

    auto mesh = std::make_shared<Mesh>();
    mesh->name = spline->Object().name + "_TerrainRibbon";
    // Must match what the loops below add: two sides for each column of each cross-section, with
    // one cross-section more than there are steps.
    const size_t vertexCount = size_t{2} * (steps + 1) * columns.Count();
    mesh->positions.reserve(vertexCount);
    mesh->uvs.reserve(vertexCount);
    mesh->colors.reserve(vertexCount);
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / steps;
        const CrossSection road = CrossSection::At(*spline, roadProfile, t);
        // Terrain settings belong to the span that holds `t`, so they switch at a knot and are not
        // blended across it.
        const MorvendaRoadSegment& segment = spline->GetSegments()[spline->Locate(t).span];
        // May be null, in which case the shared profile is used below.
        const TerrainProfileSO* custom = segment.ResolveTerrainProfile(terrainProfile);
        // Follows metres, not `t`, so the texture does not stretch where spans differ in length.
        // At 60 m with a tile size of 4, v is 15.
        const float v = ruler.DistanceAt(t) / std::max(terrainProfile->textureTileSize, 1);
        for (int column = 0; column < columns.Count(); ++column) {
            for (const int side : {-1, 1}) {
                // A skipped segment keeps its vertices, drawn in to the road's edge, because the
                // triangle pattern needs every row complete.
                const float halfWidth = segment.skipTerrain ? 0 : HalfWidthOf(segment, *terrainProfile, side);
                const auto sample = MorvendaTerrainSurface::Evaluate(road, custom ? *custom : *terrainProfile, side,
                                                                     columns.DistanceOf(column, halfWidth));
                mesh->positions.push_back(sample.localPosition);
                mesh->uvs.emplace_back(sample.normalizedStripDistance, v);
                mesh->colors.push_back(sample.splat.ToColor());
            }
        }
    }
    AddTriangles(*mesh, steps, columns.Count());
    // Needs the triangles in place, since the normals come from them and not from the samples'
    // own.
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    return mesh;
}

std::shared_ptr<Material> CreateOrUpdateSplatMaterial(const TerrainProfileSO& profile,
                                                      std::shared_ptr<Material> existing) {
    // An existing material is changed in place, so everything that shares it changes too.
    const auto material = existing ? std::move(existing) : MakeMaterial({.name = "TerrainSplat"});
    // Checked on each call; without the splat shader the ribbon is still drawn, as a plain lit
    // surface.
    material->shader = Shader::Exists(kSplatShader) ? kSplatShader : Shader::kLit;
    for (const auto& [name, texture] : {std::pair{"_GrassTex", profile.splatGrass},
                                        {"_DirtTex", profile.splatDirt},
                                        {"_RockTex", profile.splatRock},
                                        {"_RoadTex", profile.splatRoad}})
        if (texture) material->properties.SetTexture(name, texture);
    material->properties.SetFloat("_TileScaleU", profile.textureTileSize);
    // Half the U value: a tile size of 4 gives 4 and 2.
    material->properties.SetFloat("_TileScaleV", profile.textureTileSize * 0.5f);
    return material;
}

SceneObject* AddTerrainRibbon(const RoadData& road, const TerrainProfileSO& profile, float terrainResolution) {
    // Built before the child is added, so a road that yields no mesh is left unchanged.
    auto mesh = BuildTerrainRibbonMesh(road.Spline(), road.Profile(), &profile, terrainResolution);
    if (!mesh) return nullptr;
    SceneObject& ribbon = road.Object().AddChild("TerrainRibbon_" + road.Object().name);
    LayGround(ribbon, std::move(mesh), CreateOrUpdateSplatMaterial(profile));
    return &ribbon;
}

}  // namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainGenerator

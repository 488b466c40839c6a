/*
 * Lays the floor and the edge of the town. One box collider carries the cars and four thick ones
 * stand behind the boundary walls; the visible veld is a separate grid of tiles that a headless
 * run goes without. Ground colours depend on position alone, so neighbouring tiles match at their
 * seams and BlendIntoGround can fade a ribbon into them.
 */
#include "content/kit/kit.h"
#include "content/town/town_parts.h"
#include "platform/application.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "world/surfaces.h"

namespace gravlin::town {
namespace {

constexpr Vec2 kCentre = (StreetPlan::kSouthWest + StreetPlan::kNorthEast) / 2.0f;
constexpr Vec2 kSize = StreetPlan::kNorthEast - StreetPlan::kSouthWest;

constexpr int kTiles = 6;  // along a side
constexpr int kCellsPerTile = 14;

/// A grid line's distance from the centre: even steps across the town, then ever longer ones out to the horizon.
float GridLine(int index) {
    constexpr float kCell = 11, kEvenCells = 36;  // m, and how many each way
    const float cells = index - kTiles * kCellsPerTile / 2.0f;
    const float beyond = std::max(std::abs(cells) - kEvenCells, 0.0f);
    // At 36 cells out the line is at 396 m. At 42, the outer edge, it is at 11 * (42 + 6 * 6 * 6)
    // = 2838 m.
    return kCell * (cells + Sign(cells) * beyond * beyond * beyond);
}

void AddGroundTile(SceneObject& parent, int tileX, int tileZ) {
    const auto mesh = std::make_shared<Mesh>();
    for (int row = 0; row <= kCellsPerTile; ++row) {
        for (int column = 0; column <= kCellsPerTile; ++column) {
            // The last column of one tile and the first of the next have the same grid index, so
            // their edges meet without a crack.
            const Vec3 point{kCentre.x + GridLine(tileX * kCellsPerTile + column), kGroundLevel,
                             kCentre.y + GridLine(tileZ * kCellsPerTile + row)};
            mesh->positions.push_back(point);
            mesh->colors.push_back(GroundCoverAt(point));
        }
    }
    mesh->normals.assign(mesh->VertexCount(), kUp);
    Morvenda::AddGridTriangles(*mesh, kCellsPerTile, kCellsPerTile);
    Morvenda::ShowMesh(parent.AddChild("Veld"), mesh, VeldMaterial()).castsShadow = false;
}

/// Precast panels between posts, along x. What stops a car is far thicker and taller than what shows.
void AddBoundaryWall(SceneObject& parent, Vec2 middle, float yaw, float length) {
    constexpr float kPanel = 10, kHeight = 2.4f, kSolidDepth = 10, kSolidHeight = 80;  // m
    SceneObject& wall = parent.AddChild("BoundaryWall", {middle.x, kGroundLevel, middle.y}, Yaw(yaw));
    auto& solid = wall.Add<BoxCollider>();
    solid.size = {length + 2 * kSolidDepth, kSolidHeight, kSolidDepth};
    // The solid starts at the panels and reaches 10 m outwards, from 1 m below the ground. Its
    // extra length closes the corners between walls.
    solid.center = {0, kSolidHeight / 2 - 1, kSolidDepth / 2};
    solid.friction = 0.1f;
    kit::Show(wall, "", [&](MeshBuilder& mesh) {
        // Seeded by the heading, so each wall gets its own run of shades. `yaw` must not be
        // negative, as its cast to an unsigned type would be undefined.
        Random random(static_cast<uint64_t>(yaw));
        const int panels = RoundToInt(length / kPanel);
        for (int i = 0; i < panels; ++i) {
            const float left = length * (float(i) / panels - 0.5f), right = left + length / panels;
            mesh.Paint(palette::kConcrete.Shaded(random.Range(0.85f, 1)));
            mesh.Quad({left, 0, 0}, {left, kHeight, 0}, {right, kHeight, 0}, {right, 0, 0});
            mesh.Paint(palette::kCream).At({left, kHeight / 2, 0.1f}).Box({0.5f, kHeight + 0.5f, 0.4f});
        }
    });
}

}  // namespace

Color GroundCoverAt(Vec3 point) {
    // Feet and wheels keep the middle of town barer than the veld round it.
    const float outOfTown = Progress(180, 420, Length(Vec2{point.x, point.z} - kCentre));
    const float growth = 0.65f * Noise(point.x / 43, point.z / 43) + 0.35f * Noise(point.x / 17, point.z / 17);
    // With growth at 0.5 the grass share is 0.42 in the middle of town and 0.62 beyond 420 m. The
    // limits leave at least a tenth of either cover, and the two shares add up to 1.
    const float grass = Clamp(0.42f + 0.2f * outOfTown + 1.3f * (growth - 0.5f), 0.1f, 0.9f);
    return {0, grass, 1 - grass, 0};
}

void BlendIntoGround(SceneObject& ribbon) {
    Mesh& mesh = *ribbon.Get<MeshRenderer>()->mesh;
    // The vertices are looked up as world points, so the ribbon must lie at the origin, unturned.
    // Where uvs.x is 0.5 or less it keeps its own colour, and at 1 it is all ground.
    for (size_t i = 0; i < mesh.VertexCount(); ++i)
        mesh.colors[i] = Lerp(mesh.colors[i], GroundCoverAt(mesh.positions[i]), Progress(0.5f, 1, mesh.uvs[i].x));
    mesh.Changed();
}

SceneObject& LayOpenGround(const Town& town) {
    constexpr float kBedrock = 10;  // m deep, and as far beyond the wall
    SceneObject& ground = town.world.AddChild("OpenGround");
    auto& solid = ground.Add<BoxCollider>();
    solid.size = {kSize.x + 2 * kBedrock, kBedrock, kSize.y + 2 * kBedrock};
    solid.center = {kCentre.x, kGroundLevel - kBedrock / 2, kCentre.y};

    // Each heading turns a wall's +z, where its solid lies, away from the town.
    AddBoundaryWall(ground, {kCentre.x, StreetPlan::kNorthEast.y}, 0, kSize.x);
    AddBoundaryWall(ground, {StreetPlan::kNorthEast.x, kCentre.y}, 90, kSize.y);
    AddBoundaryWall(ground, {kCentre.x, StreetPlan::kSouthWest.y}, 180, kSize.x);
    AddBoundaryWall(ground, {StreetPlan::kSouthWest.x, kCentre.y}, 270, kSize.y);
    for (int tile = 0; tile < kTiles * kTiles && !Application::IsHeadless(); ++tile)
        AddGroundTile(ground, tile % kTiles, tile / kTiles);
    return ground;
}

}  // namespace gravlin::town

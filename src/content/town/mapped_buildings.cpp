// Shops, flats and halls: blocks from the map's building export, given fronts and roofs.

#include "content/town/models/pieces.h"
#include "content/town/town_parts.h"
#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/os/paths.h"
#include "world/buildings/building_mesh_builder.h"
#include "world/osm/osm_json_loader.h"
#include "world/osm/osm_to_morvenda_converter.h"
#include "world/surfaces.h"

namespace gravlin::town {
namespace {

using namespace Morvenda::OSM;
namespace BuildingMeshBuilder = roads::BuildingMeshBuilder;

constexpr float kStorey = 3.5f;      // m
// ShopFront, the sign in Dress and the solid box in Raise all measure from this, so the veranda
// that is seen and the one that is struck keep the same depth.
constexpr float kVeranda = 2.6f;     // m deep
constexpr Vec2 kWindow{1.6f, 1.3f};  // m

/// Posed at the middle of its foot, facing out.
struct Wall {
    Pose pose;
    float length = 0;
};

// What the drawing functions need to know of one block. There must be at least one wall, since the
// front is read straight from the list. The seed settles the random choices, so a building looks
// the same each time it is drawn.
struct Building {
    std::vector<Wall> walls;  ///< the one that faces the street first
    float height = 0;
    Color color;
    Color accent;
    bool isShop = false;
    bool hasPitchedRoof = false;
    int seed = 0;
};

// Measured to the points of each centre line, not to the segments between them. With no streets
// the result is infinity.
float DistanceToStreets(const StreetPlan& plan, Vec3 point) {
    float nearest = INFINITY;
    for (const Street& street : plan.streets)
        for (const Vec3& onStreet : street.centreLine) nearest = std::min(nearest, Distance(point, onStreet));
    return nearest;
}

/// A block's walls are its last vertices, four to each.
std::vector<Wall> WallsOf(const Mesh& block, const StreetPlan& plan) {
    // The mesh holds 2 vertices plus 6 for each corner, and 4 of those 6 belong to a wall. A
    // four-cornered block has 26, so its walls start at vertices 10, 14, 18 and 22.
    const size_t corners = (block.VertexCount() - 2) / 6;
    std::vector<Wall> walls;
    for (size_t first = 2 * corners + 2; first < block.VertexCount(); first += 4) {
        const Vec3 from = block.positions[first], to = block.positions[first + 1];
        walls.push_back({{(from + to) / 2.0f, Facing(block.normals[first])}, Distance(from, to)});
    }
    // A quarter of the length is taken off, so a long wall can win over a nearer short one: 20 m
    // long at 12 m away scores 7, while 8 m long at 10 m away scores 8.
    const auto remoteness = [&](const Wall& wall) {
        return DistanceToStreets(plan, wall.pose.position) - wall.length / 4;
    };
    // Rotating, unlike sorting, keeps the walls in order round the block, so the first two still
    // share a corner, which Trimmings relies on for its roof.
    std::ranges::rotate(walls, std::ranges::min_element(walls, {}, remoteness));
    return walls;
}

/// Calls `model` in each wall's own space, with whether it is the front.
void OnEachWall(MeshBuilder& mesh, const Building& building, const std::function<void(const Wall&, bool)>& model) {
    for (const Wall& wall : building.walls)
        mesh.At(ComposeMatrix(wall.pose.position, wall.pose.rotation)).Group([&] {
            model(wall, &wall == &building.walls[0]);
        });
}

// Gives the bottom middle of each window in the wall's own space. Trimmings and LitWindows both
// use it, so the lights fall on the panes. A 12 m wall has three bays, centred at -4, 0 and 4 m. A
// block of flats 7 m high has two rows, as a third needs more than 10.15 m. Shops start one storey
// up.
std::vector<Vec3> WindowFeet(const Building& building, const Wall& wall, bool isFront) {
    const int bays = std::max(FloorToInt(wall.length / 3.6f), 1);
    std::vector<Vec3> feet;
    for (int storey = building.isShop ? 1 : 0; (storey + 0.9f) * kStorey < building.height; ++storey)
        for (int bay = 0; bay < bays; ++bay)
            feet.emplace_back(wall.length * ((bay + 0.5f) / bays - 0.5f),
                              storey * kStorey + (building.isShop && isFront ? 1.55f : 1.3f), 0);
    return feet;
}

// Built outwards from the wall at z = 0. One seeded generator serves the whole front, so an added
// draw changes the crates and people that come after it.
void ShopFront(MeshBuilder& mesh, const Building& building, float length) {
    const float half = length / 2;
    Random random(building.seed);
    Block(mesh, palette::kBrick.Shaded(0.85f), {0, 0, kVeranda / 2}, {length, 0.3f, kVeranda});
    Sheeting(mesh, palette::kSteel, {half, 2.85f, kVeranda + 0.2f}, {half, 3.3f, 0}, {-half, 3.3f, 0},
             {-half, 2.85f, kVeranda + 0.2f}, 12);
    for (const float share : {-0.97f, -0.33f, 0.33f, 0.97f})
        Block(mesh, building.accent, {share * half, 0, kVeranda - 0.2f}, {0.28f, 2.9f, 0.28f});
    Block(mesh, building.accent, {0, 2.8f, kVeranda + 0.15f}, {length, 1.45f, 0.12f});
    Face(mesh, palette::kCharcoal, {0, 0.3f, 0.06f}, {1.7f, 2.2f});
    for (const float side : {-1, 1}) {
        Window(mesh, {side * half * 0.62f, 1.1f, 0.02f}, {half * 0.45f, 1.4f});
        // The lowest crate sits at 0.42 - 0.12 = 0.3 m, on top of the veranda's floor.
        for (int crate = random.Int(0, 4); crate > 0; --crate)
            Block(mesh, random.Pick(kBrightPaints), {side * half * 0.85f, 0.42f * crate - 0.12f, 1},
                  {0.7f, 0.4f, 0.5f});
        Person(mesh.At({side * half * random.Range(0.1f, 0.7f), 0.3f, 1.8f}, {0, random.Range(-50, 50), 0}),
               random.Int(0, 999));
    }
}

void Trimmings(MeshBuilder& mesh, const Building& building) {
    OnEachWall(mesh, building, [&](const Wall& wall, bool isFront) {
        Face(mesh, building.isShop ? building.accent : building.color.Shaded(0.62f), {0, 0, 0.03f},
             {wall.length + 0.06f, 0.9f});
        if (!building.hasPitchedRoof)
            Block(mesh, palette::kChalk, {0, building.height, -0.05f}, {wall.length + 0.3f, 0.4f, 0.4f});
        for (const Vec3& foot : WindowFeet(building, wall, isFront)) Window(mesh, foot, kWindow);
        if (building.isShop && isFront) ShopFront(mesh, building, wall.length);
        for (float floor = kStorey; floor < building.height - 2 && !building.isShop; floor += kStorey)
            Face(mesh, palette::kChalk, {0, floor, 0.04f}, {wall.length, 0.3f});
    });
    if (building.walls.size() != 4) return;
    const bool frontIsLong = building.walls[0].length > building.walls[1].length;
    const Wall &eave = building.walls[frontIsLong ? 0 : 1], &gable = building.walls[frontIsLong ? 1 : 0];
    // The first two walls are neighbours, so stepping back from the middle of the longer by half
    // the shorter reaches the centre of the block: 4 m in for one of 12 by 8 m. The ridge then
    // runs along the longer wall.
    mesh.At(ComposeMatrix(eave.pose.position - eave.pose.rotation * kForward * (gable.length / 2), eave.pose.rotation));
    mesh.Group([&] {
        const Color iron = building.seed % 2 ? palette::kSteel : palette::kRust;
        if (building.hasPitchedRoof) {
            GableRoof(mesh, iron, building.color, {eave.length, building.height, gable.length}, gable.length / 5, 18);
        } else {
            mesh.Paint(palette::kConcrete.Shaded(0.8f))
                .At(kUp * (building.height + 0.1f))
                .Floor({eave.length, gable.length});
        }
    });
}

void LitWindows(MeshBuilder& mesh, const Building& building) {
    Random random(building.seed);
    OnEachWall(mesh, building, [&](const Wall& wall, bool isFront) {
        for (const Vec3& foot : WindowFeet(building, wall, isFront))
            if (random.Chance(0.3f)) WindowLight(mesh, foot, kWindow);
        // These are ShopFront's 0.62 and 0.45 of the half length, written as shares of the whole.
        // The two must change together, or the glow slips off the display window.
        if (building.isShop && isFront)
            WindowLight(mesh, {wall.length * 0.31f, 1.1f, 0.02f}, {wall.length * 0.225f, 1.4f});
    });
}

void Dress(SceneObject& object, const Building& building, const std::shared_ptr<Mesh>& block, const std::string& name) {
    // The block must be coloured before it is appended, so that its colours join the trimmings'
    // vertex for vertex.
    block->colors.assign(block->VertexCount(), building.color);
    MeshRenderer& renderer = *kit::Show(object, "", [&](MeshBuilder& mesh) { Trimmings(mesh, building); });
    renderer.mesh->Append(*block);
    ShowWithin(
        260, object, "", [&](MeshBuilder& mesh) { LitWindows(mesh, building); }, kit::materials::NightGlow())
        ->castsShadow = false;
    if (name.empty()) return;

    const Wall& front = building.walls.front();
    // A shop's sign lies 4 cm in front of the fascia and within its height: the fascia spans 2.8
    // to 4.25 m and the sign 2.9 to 4.15 m.
    const Vec3 foot = building.isShop ? Vec3{0, 2.9f, kVeranda + 0.25f} : Vec3{0, building.height - 0.85f, 0.5f};
    const Vec2 size{std::min(front.length - 1, 11.0f), building.isShop ? 1.25f : 1.1f};
    const bool onChalk = building.seed % 2;
    AddSign(object, name, {front.pose.position + front.pose.rotation * foot, front.pose.rotation}, size,
            onChalk ? palette::kChalk : building.accent, onChalk ? building.accent : palette::kChalk);
}

void Raise(Town& town, const OsmBuildingJson& record, int seed) {
    constexpr Color kAccents[] = {palette::kRed, palette::kBlue, palette::kGreen, palette::kCharcoal, palette::kPurple};
    std::vector<Vec3> footprint;
    for (const OsmNodeJson& node : record.nodes)
        footprint.push_back(OsmToMorvendaConverter::LatLonToWorld(node.lat, node.lon, kMapBox));
    const float height = BuildingMeshBuilder::ResolveBuildingHeight(record.building_type, record.building_levels);
    const auto block = BuildingMeshBuilder::BuildBuildingMesh(footprint, height);
    if (!block) return;
    const bool isShop = !record.shop.empty();
    // Only a block of 26 vertices, which means four walls, is marked for a pitched roof, so
    // Trimmings gets as far as drawing it. Accents repeat every five seeds: seed 7 takes the
    // third, green.
    const Building building{
        .walls = WallsOf(*block, town.plan),
        .height = height,
        .color = BuildingMeshBuilder::ResolveBuildingColor(record.building_type, record.building_colour),
        .accent = kAccents[seed % std::size(kAccents)].Shaded(0.85f),
        .isShop = isShop,
        .hasPitchedRoof = !isShop && block->VertexCount() == 2 + 4 * 6,
        .seed = seed};

    SceneObject& object = town.world.AddChild("Building_" + record.osm_way_id, kUp * kGroundLevel);
    Morvenda::CollideWithMesh(object, *block);
    // The collider and the taken ground come before the headless test, so runs with and without
    // drawing agree on what is in the way.
    town.takenGround.push_back(Bounds::Around(block->LocalBounds().Centre(), block->LocalBounds().Size() + 2.0f));
    const Wall& front = building.walls.front();
    if (isShop)
        MakeSolid(object.AddChild("Veranda", front.pose.position, front.pose.rotation), {0, 0, kVeranda / 2},
                  {front.length, 3, kVeranda}, "Wall");
    if (!Application::IsHeadless()) Dress(object, building, block, record.name);
}

}  // namespace

void RaiseMappedBuildings(Town& town) {
    const auto map = BuildingJsonLoader::Load(Paths::Assets() / "town" / "buildings.json");
    if (!map) return Log::Error("[Town] buildings.json: {}", map.Error());
    // Seeds count records, including those for which Raise gets no mesh, so one dropped footprint
    // doesn't change the look of the rest.
    int seed = 0;
    for (const OsmBuildingJson& record : BuildingJsonLoader::FilterByBounds(*map, kMapBox)) Raise(town, record, seed++);
}

}  // namespace gravlin::town

/*
 * Builds the homes on the street plots, one design for each kind number. A Home works out its
 * colours, fence, size and place from that number alone, and the drawing functions only read it.
 * The plot's origin is the middle of its street side, and the plot runs back towards negative z.
 * BuildHome adds the solid box first, then a detailed mesh, a plainer one for far off and a lit
 * window, with keys that carry the kind. HomeLibrary wraps this in one template per kind.
 */
#include "content/town/models/pieces.h"
#include "content/town/models/town_models.h"

namespace gravlin::town {
namespace {

// This list and the roofs are both indexed by the kind modulo their length. Seven plasters against
// five roofs means that a pairing first recurs after 35 kinds.
constexpr Color kPlasters[] = {Color::Hex(0xEBD9AE), Color::Hex(0x7FC4C0), Color::Hex(0xB5603F), Color::Hex(0xE9A58E),
                               Color::Hex(0xF0C65A), Color::Hex(0x8FB8DE), Color::Hex(0xEDE9DD)};
constexpr Color kRoofs[] = {Color::Hex(0xA9ADB0), Color::Hex(0xA5432F), Color::Hex(0x8B8E8C), Color::Hex(0x3F7A5A),
                            Color::Hex(0x9A5C3A)};
constexpr Vec2 kWindow{1.4f, 1.05f};  // m
constexpr float kSill = 1.25f;        // m

// The order matters: Home casts kind % 4 to this, and FenceColor picks from its own list by the
// same number.
enum class Fence { Precast, Plastered, Hedge, Sheets };

// Members are initialised in the order they are declared and later ones use earlier ones, so kind
// must stay first, walls before centre, and centre before yardSide. Kind 1, for example, stands
// gable to the street, 7.5 m wide and 9.5 m deep, with its centre at x = 1.6, z = -9.25 and its
// yard on the negative side.
struct Home {
    explicit Home(int kind) : kind(kind) {}

    int kind;
    Color plaster = kPlasters[kind % std::size(kPlasters)];
    Color roof = kRoofs[kind % std::size(kRoofs)];
    Color trim = kBrightPaints[kind * 3 % std::size(kBrightPaints)].Shaded(0.8f);
    Fence fence = static_cast<Fence>(kind % 4);
    bool gableToStreet = kind % 3 == 1;
    Vec3 walls{gableToStreet ? 7.5f : 10.0f, 3, gableToStreet ? 9.5f : 7.0f};
    // Half the depth is taken off, so the front wall stands 4.5 m behind the street edge whatever
    // the home's size.
    Vec3 centre{kind % 2 ? 1.6f : -1.6f, 0, -4.5f - walls.z / 2};
    float yardSide = -Sign(centre.x);

    Color FenceColor() const {
        const Color colors[] = {palette::kConcrete, plaster.Shaded(0.95f), palette::kLeaf, palette::kSteel};
        return colors[kind % 4];
    }
    Vec3 FrontWindow(float side) const { return centre + Vec3{side * walls.x * 0.3f, kSill, walls.z / 2}; }
};

void Shell(MeshBuilder& mesh, const Home& home, int sheets) {
    Block(mesh, home.plaster, home.centre, home.walls);
    // GableRoof runs its ridge along x, so a home with its gable to the street swaps width and
    // depth here and is then turned a quarter.
    const Vec3 span = home.gableToStreet ? Vec3{home.walls.z, home.walls.y, home.walls.x} : home.walls;
    mesh.At(home.centre, {0, home.gableToStreet ? 90 : 0, 0}).Group([&] {
        GableRoof(mesh, home.roof, home.plaster, span, 1.6f, sheets);
    });
}

void Frontage(MeshBuilder& mesh, const Home& home) {
    const Vec3 step = home.centre + kForward * (home.walls.z / 2);
    // The plinth sticks out 3 cm all round and the door stands 6 cm out, so neither lies in the
    // plane of what is behind it.
    Block(mesh, home.plaster.Shaded(0.6f), home.centre, {home.walls.x + 0.06f, 0.7f, home.walls.z + 0.06f});
    Face(mesh, home.trim, step + kForward * 0.06f, {1, 2.2f});
    for (const float side : {-1, 1}) {
        Window(mesh, home.FrontWindow(side), kWindow);
        mesh.At(home.centre, {0, side * 90, 0}).Group([&] { Window(mesh, {0, kSill, home.walls.x / 2}, kWindow); });
    }
    if (home.gableToStreet) {
        Sheeting(mesh, home.roof, step + Vec3{3, 2.45f, 2.2f}, step + Vec3{3, 2.9f, 0}, step + Vec3{-3, 2.9f, 0},
                 step + Vec3{-3, 2.45f, 2.2f}, 5);
        for (const float side : {-1, 1})
            Block(mesh, palette::kChalk, step + Vec3{side * 2.8f, 0, 2}, {0.16f, 2.5f, 0.16f});
    }
    const Vec3 onRoof = home.centre + Vec3{home.walls.x * 0.4f, 3.9f, home.walls.z * 0.42f};
    mesh.Paint(palette::kSteel).Tube({onRoof - kUp, onRoof}, 0.04f, 3);
    if (home.kind % 2)
        mesh.Paint(palette::kChalk).At(onRoof, {55, 25, 0}).Lathe({{0, -0.08f}, {0.5f, 0.1f}, {0, 0}}, 7);
}

/// Along x, facing both ways.
void FenceRun(MeshBuilder& mesh, const Home& home, float from, float to, float height, bool withPosts) {
    const bool isHedge = home.fence == Fence::Hedge;
    // The box's front lies at z = 0 for a hedge and 5 cm behind that for the other fences, which
    // leaves room for the sheets and posts drawn at z = 0.
    const Vec3 middle{(from + to) / 2, height / 2, isHedge ? -0.45f : -0.12f};
    mesh.Flat().Paint(home.FenceColor()).At(middle);
    mesh.Box({to - from, height, isHedge ? 0.9f : 0.14f}, isHedge && withPosts ? 0.25f : 0);
    if (!withPosts || isHedge) return;
    // The bays divide the run exactly, at close to the width wanted: 8 m gets 9 sheets, or 4
    // panels of the other kinds. A very short run still gets one.
    const int bays = std::max(RoundToInt((to - from) / (home.fence == Fence::Sheets ? 0.9f : 2.2f)), 1);
    for (int bay = 0; bay < bays; ++bay) {
        const float width = (to - from) / bays, x = from + width * bay;
        if (home.fence == Fence::Sheets) {
            const Color sheets[] = {palette::kSteel, palette::kRust, home.trim, palette::kConcrete, home.roof};
            // Steps of three through five entries visit 0, 3, 1, 4 and 2 before repeating, so
            // neighbouring sheets take different entries.
            Face(mesh, sheets[bay * 3 % 5], {x + width / 2, 0, 0}, {width, height + 0.07f * (bay % 3)});
        } else {
            Face(mesh, home.fence == Fence::Precast ? palette::kChalk : home.trim, {x + 0.15f, 0, 0},
                 {0.3f, height + 0.1f});
            Face(mesh, home.FenceColor().Shaded(0.82f), {x + width / 2, 0, -0.025f}, {width, height * 0.33f});
        }
    }
}

void Fences(MeshBuilder& mesh, const Home& home, bool inDetail) {
    constexpr float kHalf = kPlotSize.x / 2, kHalfGate = 1.4f, kHeight = 1.35f;
    const float gate = home.centre.x;
    // From afar one run crosses the whole front. Close up it breaks for the gate, in line with the
    // house: with the house at x = -1.6, the gap runs from -3 to -0.2.
    FenceRun(mesh, home, -kHalf, inDetail ? gate - kHalfGate : kHalf, kHeight, inDetail);
    if (!inDetail) return;
    FenceRun(mesh, home, gate + kHalfGate, kHalf, kHeight, true);
    for (const float side : {-1, 1}) {
        Block(mesh, palette::kBrick, {gate + side * kHalfGate, 0, -0.2f}, {0.45f, 1.75f, 0.45f});
        Block(mesh, home.trim.Shaded(1 + side * 0.06f), {gate + side * 0.6f, 0.12f, -0.2f}, {1.14f, 1.4f, 0.05f});
        mesh.At({side * kHalf, 0, -kPlotSize.y / 2}, {0, side * 90, 0}).Group([&] {
            FenceRun(mesh, home, 0.2f - kPlotSize.y / 2, kPlotSize.y / 2 - 0.2f, kHeight - 0.1f, false);
        });
    }
    mesh.At({0, 0, -kPlotSize.y}, {0, 180, 0}).Group([&] {
        FenceRun(mesh, home, -kHalf, kHalf, kHeight - 0.1f, false);
    });
}

void WashingLine(MeshBuilder& mesh, Random& random) {
    mesh.Paint(palette::kWood).Tube({{-2.2f, 0, 0}, {-2.2f, 2.4f, 0}, {2.2f, 2.4f, 0}, {2.2f, 0, 0}}, 0.035f, 3);
    for (float x = -1.6f; x < 2; x += 0.8f) {
        const Vec2 cloth{0.65f, random.Range(0.6f, 1.1f)};
        const Color color = random.Pick(kBrightPaints);
        // Each cloth is drawn twice, the second time turned half round, so that it shows from both
        // sides.
        for (const float yaw : {0, 180})
            mesh.At({x, 2.36f - cloth.y, 0}, {0, yaw, 0}).Group([&] { Face(mesh, color, {}, cloth); });
    }
}

void Yard(MeshBuilder& mesh, const Home& home) {
    Random random(home.kind);
    // The yard's things stand on the side away from the house. The cabin below takes the opposite
    // sign, which puts it on the house's side.
    const float x = home.yardSide * 5.6f;
    if (home.kind % 3 == 0) {
        for (const float leg : {-0.5f, 0.5f}) Block(mesh, palette::kCharcoal, {x + leg, 0, -7}, {0.1f, 3, 1.1f});
        mesh.Smooth().Paint(palette::kGreen.Shaded(0.7f)).At({x, 3, -7});
        mesh.Lathe({{0, 0}, {0.85f, 0}, {0.85f, 1.5f}, {0, 1.85f}}, 8);
    } else {
        mesh.At({x, 0, -5}, {0, 60, 0}).Group([&] { WashingLine(mesh, random); });
    }
    if (home.kind % 4 == 1) Person(mesh.At({home.centre.x + 2.4f, 0, -1.1f}), home.kind);
    if (home.kind % 3 == 2) {
        const Color bougainvillea = Color::Hex(0xD6307F);
        mesh.Flat().Paint(bougainvillea).At({x, 1.4f, -0.9f}).Blob({1.7f, 0.95f, 1}, 0.25f, home.kind, 7);
    }
    // The lodger's cabin at the back.
    mesh.At({-x * 0.7f, 0, -17.3f}).Group([&] {
        Block(mesh, palette::kWood, {}, {4.2f, 2.3f, 3});
        Sheeting(mesh, palette::kSteel, {2.4f, 2.32f, 1.8f}, {2.4f, 2.6f, -1.7f}, {-2.4f, 2.6f, -1.7f},
                 {-2.4f, 2.32f, 1.8f}, 4);
    });
}

void BuildHome(SceneObject& plot, const Home& home) {
    MakeSolid(plot, {0, 0, -kPlotSize.y / 2}, {kPlotSize.x, 2, kPlotSize.y}, "Wall");
    const std::string key = fmt::format("Home{}", home.kind);
    MeshRenderer* renderer = ShowWithin(0, plot, key, [&](MeshBuilder& mesh) {
        Shell(mesh, home, 9);
        Frontage(mesh, home);
        Fences(mesh, home, true);
        Yard(mesh, home);
    });
    if (!renderer) return;
    renderer->farDistance = 90;
    // Takes over beyond 90 m, with one sheet to each roof slope, no gate, and flat panes for
    // windows. It shares Shell and FrontWindow with the near mesh, so walls and windows stay put
    // when the two swap.
    renderer->farMesh = kit::SharedMesh("Town/Far" + key, [&](MeshBuilder& mesh) {
        Shell(mesh, home, 1);
        Fences(mesh, home, false);
        for (const float side : {-1, 1})
            Face(mesh, palette::kGlass, home.FrontWindow(side) + kForward * 0.06f, kWindow);
    });
    const auto lights = [&](MeshBuilder& mesh) { WindowLight(mesh, home.FrontWindow(home.yardSide), kWindow); };
    ShowWithin(150, plot, key + "Lights", lights, kit::materials::NightGlow())->castsShadow = false;
}

}  // namespace

Morvenda::RoadBuilder::BuildingPrefabLibrary HomeLibrary() {
    Morvenda::RoadBuilder::BuildingPrefabLibrary library;
    for (int kind = 0; kind < kHomeKinds; ++kind) {
        // The kind is captured by value because the template keeps this function after the loop
        // variable is gone.
        const auto build = [kind](SceneObject& plot) { BuildHome(plot, Home(kind)); };
        library.entries.push_back({fmt::format("house_{}", kind), std::make_shared<ObjectTemplate>("Home", build)});
    }
    return library;
}

}  // namespace gravlin::town

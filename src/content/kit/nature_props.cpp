/*
 * Grows trees, bushes, rocks and hills out of dented blobs, tubes and a lofted slope, varied by a
 * seed. Each prop is wrapped in a group, so the caller's placement covers all of it and its paint
 * and flat shading don't leak out. Random numbers are drawn in turn, so an added or moved draw
 * changes those that follow.
 */
#include "content/kit/props.h"
#include "platform/core/random.h"

namespace gravlin::kit {
namespace {

// Jacaranda and Msasa fill this in by position, so the order of the fields matters.
struct TreeHabit {
    float forkHeight;   ///< m
    float crownHeight;  ///< m, to the middle of the outer clumps
    float spread;       ///< m from the trunk to the middle of the outer clumps
    Vec3 clump;         ///< radii, m
    Color foliage;
};

/// Darker underneath, as if in its own shade.
void PaintLump(MeshBuilder& mesh, Color color) {
    // The normal's y runs from -1 to 1, which gives a shade of 0.80 underneath and 1.04 on top.
    mesh.Flat().Paint([color](const Vertex& vertex) { return color.Shaded(0.92f + 0.12f * vertex.normal.y); });
}

void Tree(MeshBuilder& mesh, const TreeHabit& habit, Random& random) {
    constexpr int kLimbs = 5;
    const auto clumpAt = [&](Vec3 centre, float size) {
        PaintLump(mesh, habit.foliage.Shaded(random.Range(0.86f, 1.1f)));
        mesh.At(centre, {0, random.Range(0, 360), 0}).Blob(habit.clump * size, 0.16f, random.Int(0, 1000), 7);
    };
    mesh.Group([&] {
        const Vec3 fork{random.Range(-0.3f, 0.3f), habit.forkHeight, random.Range(-0.3f, 0.3f)};
        // The trunk starts 0.2 m below ground, so that no gap shows at its foot.
        mesh.Flat().Paint(palette::kBark).Tube({{0, -0.2f, 0}, fork}, 0.38f, 0.24f, 5);
        for (int limb = 0; limb < kLimbs; ++limb) {
            // Limbs are 72 degrees apart, give or take 18 each, so neighbours keep at least 36
            // between them.
            const Vec3 out = Yaw(360.0f * (limb + random.Range(-0.25f, 0.25f)) / kLimbs) * kForward;
            const Vec3 tip = out * habit.spread * random.Range(0.8f, 1.15f) +
                             kUp * (habit.crownHeight + habit.clump.y * random.Range(-0.4f, 0.4f));
            // The clumps change the paint, so bark is set again for each limb. A limb starts 0.3 m
            // below the fork, inside the trunk, and bows outward on its way.
            mesh.Paint(palette::kBark)
                .Tube({fork - kUp * 0.3f, Lerp(fork, tip, 0.5f) + out * 0.3f, tip}, 0.2f, 0.07f, 3);
            clumpAt(tip, random.Range(0.8f, 1.05f));
        }
        // A larger clump fills the middle above the limbs, for a jacaranda at 5.2 + 1.55 * 0.8 =
        // 6.44 m.
        clumpAt(kUp * (habit.crownHeight + habit.clump.y * 0.8f), 1.15f);
    });
}

}  // namespace

void Jacaranda(MeshBuilder& mesh, int seed) {
    Random random(seed);
    Tree(mesh, {2.3f, 5.2f, 2.6f, {2.2f, 1.55f, 2.2f}, palette::kJacaranda}, random);
}

void Msasa(MeshBuilder& mesh, int seed) {
    constexpr std::array kFoliage{palette::kLeaf, palette::kMsasa, Color::Hex(0x74963C), Color::Hex(0xC98A35)};
    Random random(seed);
    // Seeds 1, 5 and -1 all pick the second colour, kMsasa.
    Tree(mesh, {2.4f, 5.6f, 2.6f, {2.3f, 0.85f, 2.3f}, kFoliage[std::abs(seed) % kFoliage.size()]}, random);
}

void Bush(MeshBuilder& mesh, int seed) {
    Random random(seed);
    mesh.Group([&] {
        for (int i = 0; i < 3; ++i) {
            const float radius = random.Range(0.55f, 0.95f);
            PaintLump(mesh, Lerp(palette::kLeaf, palette::kDryGrass, random.Range(0, 0.4f)));
            mesh.At(Yaw(i * 120.0f) * Vec3{0, radius * 0.45f, 0.5f}).Blob(Vec3{1, 0.8f, 1} * radius, 0.2f, seed + i, 6);
        }
    });
}

void Boulder(MeshBuilder& mesh, float radius, int seed) {
    Random random(seed);
    mesh.Group([&] {
        PaintLump(mesh, Lerp(palette::kGranite, palette::kSand, random.Range(0, 0.35f)));
        // The centre is at half the radius but the half-height is 0.78 of it, so the base sinks
        // into the ground. This placement waits for the Blob below.
        mesh.At({0, radius * 0.5f, 0}, {random.Range(-12, 12), random.Range(0, 360), 0});
        mesh.Blob(Vec3{1.1f, 0.78f, 0.9f} * radius, 0.13f, seed);
    });
}

void BalancingRocks(MeshBuilder& mesh, float height, int seed) {
    // The stones are laid out for a pile about 1 high, as 0.72 + 0.25 * (0.5 + 0.78) = 1.04, and
    // then scaled to the height asked for.
    mesh.At({}, {0, seed * 67.0f, 0}, Vec3{height}).Group([&] {
        Boulder(mesh, 0.36f, seed);
        Boulder(mesh.At({0.45f, 0, 0.12f}), 0.22f, seed + 1);
        Boulder(mesh.At({-0.04f, 0.42f, 0}), 0.22f, seed + 2);
        Boulder(mesh.At({0.02f, 0.72f, 0}), 0.25f, seed + 3);
    });
}

void GraniteHill(MeshBuilder& mesh, float radius, float height, int seed) {
    constexpr int kSides = 16;
    // Radius and height as fractions of the hill's, from foot to top. The foot is below ground,
    // which hides its edge, and the final radius of 0 closes the top, so the loft needs no caps.
    constexpr std::array<Vec2, 8> kSlope{{{1.15f, -0.03f},
                                          {0.9f, 0.1f},
                                          {0.74f, 0.26f},
                                          {0.64f, 0.52f},
                                          {0.5f, 0.76f},
                                          {0.32f, 0.92f},
                                          {0.14f, 1},
                                          {0, 1}}};
    Random random(seed);
    const Vec2 lean = random.InsideCircle() * 0.3f;
    std::vector<Ring> rings;
    for (const Vec2& step : kSlope) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& out : Ellipse({}, Vec2{1}, kSides)) {
            // The noise is read at points on a circle, so it joins up round the hill, and shifts
            // with height, so that bulges carry on up the slope.
            const float buttress = 0.6f + 0.8f * Noise(out.x * 1.3f + seed * 7.3f, out.y * 1.3f + step.y);
            const Vec2 spot = (out * step.x * buttress + lean * step.y) * radius;
            // The unevenness shrinks with the radius and is nil at the peak, where the ring's
            // points must meet.
            ring.push_back({spot.x, step.y * height * (1 + step.x * random.Range(-0.2f, 0.2f)), spot.y});
        }
    }
    mesh.Group([&] {
        mesh.Flat().Paint([height](const Vertex& vertex) {
            const Color woods = Lerp(palette::kLeaf, palette::kDryGrass, 0.35f);
            // On a hill 4 m high, woods give way to granite between 0.64 and 1.36 m.
            return Lerp(woods, palette::kGranite, Progress(0.16f, 0.34f, vertex.position.y / height));
        });
        mesh.Loft(rings, {.capped = false});
        for (int i = 0; i < 5; ++i) {
            const float size = height * random.Range(0.08f, 0.16f);
            // Three boulders lie low, on the ring at 0.26 of the height, and two near the top at
            // 0.92; each is lowered by 0.3 of its size to bed it in.
            Boulder(mesh.At(random.Pick(rings[i < 3 ? 2 : 5]) - kUp * size * 0.3f), size, seed + i);
        }
    });
}

}  // namespace gravlin::kit

/*
 * Builds roadside props from simple solids, each inside one Group so that the caller can place it
 * as a whole. Lathe profiles are pairs of radius and height, in metres, and a change of paint
 * starts a new profile at the point where the last one ended.
 */
#include "content/kit/props.h"

namespace gravlin::kit {

void Cone(MeshBuilder& mesh) {
    mesh.Group([&] {
        mesh.Paint(palette::kOrange.Shaded(0.8f)).At({0, 0.02f, 0}).Box({kConeSize.x, 0.04f, kConeSize.z});
        // The bands meet at shared points, here radius 0.112 at height 0.34; move one end without
        // the other and a gap opens in the cone.
        mesh.Smooth(50).Paint(palette::kOrange).Lathe({{0.17f, 0.04f}, {0.112f, 0.34f}}, 8);
        mesh.Paint(palette::kChalk).Lathe({{0.112f, 0.34f}, {0.076f, 0.53f}}, 8);
        mesh.Paint(palette::kOrange).Lathe({{0.076f, 0.53f}, {0.034f, kConeSize.y}, {0, kConeSize.y}}, 8);
    });
}

void Drum(MeshBuilder& mesh, Color color) {
    constexpr float kRim = kDrumSize.x / 2, kWall = kRim - 0.02f, kTop = kDrumSize.y;
    constexpr int kSides = 10;
    mesh.Group([&] {
        mesh.Smooth().Paint(color).Lathe({{0, 0}, {kWall, 0}, {kWall, 0.28f}, {kRim, 0.31f}}, kSides);
        // The chalk band runs from rib to rib: both ribs reach radius 0.3, while the wall between
        // them stays at 0.28.
        mesh.Paint(palette::kChalk).Lathe({{kRim, 0.31f}, {kWall, 0.34f}, {kWall, 0.56f}, {kRim, 0.59f}}, kSides);
        mesh.Paint(color).Lathe({{kRim, 0.59f}, {kWall, 0.62f}, {kWall + 0.01f, kTop}}, kSides);
        mesh.Paint(color.Shaded(0.7f));
        mesh.Lathe({{kWall + 0.01f, kTop}, {kWall - 0.02f, kTop - 0.03f}, {0, kTop - 0.03f}}, kSides);
    });
}

void TyreStack(MeshBuilder& mesh, int tyres, Color paint) {
    constexpr float kTread = kTyreSize.x / 2, kShoulder = kTread - 0.06f, kThick = kTyreSize.y;
    constexpr int kSides = 8;
    mesh.Group([&] {
        mesh.Smooth(70);
        for (int i = 0; i < tyres; ++i) {
            // Counted from the top, so the top tyre is painted whatever the height: with 3 tyres,
            // i = 2 gives 1 and is painted, i = 1 gives 2 and stays rubber.
            const Color color = (tyres - i) % 2 == 1 ? paint : palette::kRubber;
            mesh.Paint([color](const Vertex& vertex) { return color.Shaded(vertex.position.y > 0 ? 1 : 0.55f); });
            std::vector<Vec2> profile{{kShoulder, 0}, {kTread, 0.06f}, {kTread, kThick - 0.06f}, {kShoulder, kThick}};
            // Only the top tyre needs its upper side carried in to radius 0.2, as the others are
            // covered by the tyre above.
            if (i == tyres - 1) profile.push_back({0.2f, kThick});
            mesh.At({0, i * kThick, 0}, {0, i * 20.0f, 0}).Lathe(profile, kSides);
        }
        // The dark hollow takes the top tyre's height and turn, 0.75 m and 40 degrees for 3 tyres,
        // so that its eight sides line up with the opening.
        mesh.Paint(palette::kRubber.Shaded(0.5f)).At({0, tyres * kThick, 0}, {0, (tyres - 1) * 20.0f, 0});
        mesh.Lathe({{0.2f, 0}, {0, -0.15f}}, kSides);
    });
}

void LampPost(MeshBuilder& mesh) {
    mesh.Group([&] {
        mesh.Smooth().Paint(palette::kConcrete).Taper(0.2f, 0.16f, 0.6f, 6);
        mesh.Paint(palette::kSteel);
        // Starts on top of the 0.6 m foot and ends at z = 1.4, inside the lamp head, which spans z
        // from 1.325 to 2.175 at the same height of 7.
        mesh.Tube({{0, 0.6f, 0}, {0, 6.1f, 0}, {0, 6.75f, 0.4f}, {0, 7, 1.4f}}, 0.1f, 0.045f, 5);
        mesh.Paint(palette::kCharcoal).At(kLampPostHead + Vec3{0, 0.15f, 0}).Box({0.34f, 0.14f, 0.85f}, 0.05f);
    });
}

void LampPostLens(MeshBuilder& mesh) {
    mesh.Group([&] {
        mesh.Paint(palette::kLamplight).At(kLampPostHead + Vec3{0, 0.05f, 0}).Box({0.26f, 0.08f, 0.6f});
    });
}

}  // namespace gravlin::kit

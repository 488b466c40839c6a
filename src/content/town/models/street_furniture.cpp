/*
 * Registers the templates for lamps, poles, stalls and other street furniture. The larger ones
 * call MakeSolid for what a car hits and ShowWithin for a shared mesh that is drawn up to a set
 * distance, so shape and collision are separate numbers that must be changed together. Trinkets
 * get a mesh alone and no collider. Power poles and wires are separate props that meet at
 * kWireHeight.
 */
#include "content/town/models/pieces.h"
#include "content/town/models/town_models.h"
#include "platform/application.h"
#include "platform/render/light.h"

namespace gravlin::town {
namespace {

/// Small things that cast no shadow worth drawing.
void RegisterTrinket(const std::string& name, float seenFrom, kit::Model model,
                     std::shared_ptr<Material> (*material)()) {
    RegisterProp(name, [=](SceneObject& object) {
        if (MeshRenderer* renderer = ShowWithin(seenFrom, object, name, model, material()))
            renderer->castsShadow = false;
    });
}

void StreetLamp(SceneObject& lamp) {
    MakeSolid(lamp, {}, {0.35f, 6, 0.35f});
    // The collider is already in place, so a headless run hits the same lamp but spends nothing on
    // meshes or lights.
    if (Application::IsHeadless()) return;
    ShowWithin(220, lamp, "LampPost", kit::LampPost);
    ShowWithin(220, lamp, "LampLens", kit::LampPostLens, kit::materials::NightGlow());
    SceneObject& bulb = lamp.AddChild("Bulb", kit::kLampPostHead - kUp * 0.2f);
    bulb.SetTag("EventNight_Lighting");
    bulb.Add<Light>([](Light& light) {
        light.color = Color::Hex(0xFFD9A0);
        light.intensity = 1.35f;
        light.range = 30;
        light.halo = 1.3f;
    });
}

void PowerPole(SceneObject& pole) {
    MakeSolid(pole, {}, {0.35f, 6, 0.35f});
    ShowWithin(220, pole, "PowerPole", [](MeshBuilder& mesh) {
        mesh.Paint(palette::kBark).Lathe({{0.17f, 0}, {0.11f, kWireHeight + 0.4f}}, 5);
        // The arm's top is at 7.57 m, just under the wires' 7.6 m, and its half-width of 0.85 m
        // reaches past the wires at 0.75 m.
        Block(mesh, palette::kBark, {0, kWireHeight - 0.15f, 0}, {1.7f, 0.12f, 0.12f});
    });
}

/// One metre along z, to be stretched from pole to pole.
void Wires(MeshBuilder& mesh) {
    mesh.Paint(palette::kCharcoal);
    // Both ends are at y = 0, so the object has to be placed at wire height. Stretching it along z
    // alone leaves the sag at 0.68 m, whatever the span.
    for (const float x : {-0.75f, 0.75f})
        mesh.Tube({{x, 0, 0}, {x, -0.5f, 0.25f}, {x, -0.68f, 0.5f}, {x, -0.5f, 0.75f}, {x, 0, 1}}, 0.018f, 3);
}

/// Strung across a main road, between poles that stand clear of it.
void Bunting(SceneObject& object) {
    static constexpr float kHalfSpan = 9.5f, kTop = 7.2f;
    constexpr Color kFlag[] = {palette::kGreen, palette::kYellow, palette::kRed, palette::kCharcoal, palette::kChalk};
    for (const float side : {-1, 1}) MakeSolid(object, {side * kHalfSpan, 0, 0}, {0.25f, 6, 0.25f}, "");
    ShowWithin(170, object, "Bunting", [&](MeshBuilder& mesh) {
        // A parabola: 7.2 m at the poles, where x is 9.5 or -9.5, and 7.2 - 1.1 = 6.1 m in the
        // middle.
        const auto onString = [](float x) { return Vec3{x, kTop - 1.1f * (1 - x * x / (kHalfSpan * kHalfSpan)), 0}; };
        for (const float side : {-1, 1})
            mesh.Paint(palette::kChalk).At({side * kHalfSpan, 0, 0}).Cylinder(0.09f, kTop + 0.2f, 5);
        for (int i = 0; i < 25; ++i) {
            // Flag 0 starts at -9.5 and flag 24 ends at 9.5, each 0.76 m wide, so they fill the
            // string and neighbours share a corner.
            const Vec3 left = onString(kHalfSpan * (i / 12.5f - 1)),
                       right = onString(kHalfSpan * ((i + 1) / 12.5f - 1));
            const Vec3 tip = (left + right) / 2.0f - kUp * 0.75f;
            // Added in both windings, so that the flag shows from either direction along the road.
            mesh.Paint(kFlag[i % 5])
                .Add({{{{left, kUp}, {right, kUp}, {tip, kUp}}}, {{{right, kUp}, {left, kUp}, {tip, kUp}}}});
        }
    });
}

void MarketStall(MeshBuilder& mesh, int kind) {
    constexpr Color kProduce[] = {palette::kRed, palette::kLeaf, palette::kOrange, palette::kYellow};
    Block(mesh, palette::kWood, {0, 0, 0.6f}, {3.2f, 0.85f, 1.2f});
    for (int heap = 0; heap < 4; ++heap)
        mesh.Flat()
            .Paint(kProduce[(heap + kind) % 4])
            .At({heap * 0.76f - 1.14f, 0.85f, 0.7f})
            .Lathe({{0.38f, 0}, {0.22f, 0.25f}, {0, 0.36f}}, 5);
    for (int stripe = 0; stripe < 6; ++stripe) {
        const float left = 1.9f - stripe * 0.633f, right = left - 0.633f;
        // `kind` indexes the paints directly, so it must stay within 0 to 7.
        const Color cloth = stripe % 2 ? palette::kChalk : kBrightPaints[kind];
        mesh.Paint(cloth).Quad({left, 2.3f, 1.6f}, {left, 2.8f, -1.2f}, {right, 2.8f, -1.2f}, {right, 2.3f, 1.6f});
        mesh.Paint(cloth.Shaded(0.8f))
            .Quad({right, 2.3f, 1.6f}, {right, 2.8f, -1.2f}, {left, 2.8f, -1.2f}, {left, 2.3f, 1.6f});
        Face(mesh, cloth, {(left + right) / 2, 2.02f, 1.6f}, {0.633f, 0.28f});
    }
    mesh.Paint(palette::kBark).BothSides([&] {
        // Each post ends just below the sloping cloth: at z = 1.2 the cloth is about 2.37 m up and
        // the post stops at 2.35 m.
        mesh.Tube({{1.7f, 0, 1.2f}, {1.7f, 2.35f, 1.2f}}, 0.05f, 3)
            .Tube({{1.7f, 0, -1.1f}, {1.7f, 2.75f, -1.1f}}, 0.05f, 3);
    });
    Person(mesh.At({0.5f, 0, -0.5f}), 20 + kind);
    if (kind % 2) Person(mesh.At({-0.8f, 0, -0.6f}, {0, 30, 0}), 30 + kind);
}

void TuckShop(SceneObject& shop) {
    MakeSolid(shop, {}, {3.6f, 2.6f, 2.4f});
    ShowWithin(220, shop, "TuckShop", [](MeshBuilder& mesh) {
        Block(mesh, palette::kRed, {}, {3.6f, 2.5f, 2.4f});
        Block(mesh, palette::kChalk, {0, 0.9f, 1.3f}, {2.8f, 0.1f, 0.4f});
        // The wall's front is at z = 1.2. The hatch at 1.22 and the goods at 1.25 stand a little
        // proud of it, as faces in one plane would flicker.
        Face(mesh, palette::kCharcoal, {0, 1, 1.22f}, {2.6f, 1});
        for (int i = 0; i < 7; ++i)
            Face(mesh, kBrightPaints[i], {i * 0.34f - 1.02f, 1.05f + i % 2 * 0.45f, 1.25f}, {0.24f, 0.36f});
        Sheeting(mesh, palette::kSteel, {2, 2.2f, 2}, {2, 2.75f, -1.3f}, {-2, 2.75f, -1.3f}, {-2, 2.2f, 2}, 5);
        Block(mesh, palette::kCharcoal, {0, 2.4f, 1.1f}, {3.4f, 0.8f, 0.1f});
    });
    AddSign(shop, "Tuck Shop", {{0, 2.45f, 1.17f}}, {3.3f, 0.7f}, palette::kYellow, palette::kRed);
}

void BusShelter(SceneObject& shelter) {
    // The box fills the whole shelter, its open front too, so a car can't reach the people inside.
    MakeSolid(shelter, {}, {6, 2.6f, 2.2f});
    ShowWithin(220, shelter, "BusShelter", [](MeshBuilder& mesh) {
        Block(mesh, palette::kTeal, {0, 0, -1}, {6, 2.6f, 0.2f});
        Block(mesh, palette::kChalk, {0, 2.6f, 0}, {6.4f, 0.6f, 2.5f});
        Block(mesh, palette::kWood, {0, 0.4f, -0.6f}, {5, 0.1f, 0.5f});
        for (const float side : {-1, 1}) Block(mesh, palette::kTeal, {side * 2.9f, 0, 0}, {0.2f, 2.6f, 2});
        for (int i = 0; i < 4; ++i) Person(mesh.At({i * 1.2f - 1.9f, 0, 0.2f + i % 2 * 0.4f}, {0, i * 25 - 30, 0}), i);
    });
    AddSign(shelter, "Kombis to Town", {{0, 2.63f, 1.27f}}, {4, 0.54f}, palette::kChalk, palette::kBlue);
}

}  // namespace

void RegisterStreetFurniture() {
    RegisterProp("street_lamp", StreetLamp);
    RegisterProp("power_pole", PowerPole);
    RegisterProp("bunting", Bunting);
    RegisterProp("tuck_shop", TuckShop);
    RegisterProp("bus_shelter", BusShelter);
    for (int kind = 0; kind < 4; ++kind) {
        RegisterProp(fmt::format("stall_{}", kind), [kind](SceneObject& stall) {
            MakeSolid(stall, {}, {3.6f, 2.4f, 2.5f});
            // The key carries the kind; under one shared key the four stalls would show one mesh.
            ShowWithin(170, stall, fmt::format("Stall{}", kind), [&](MeshBuilder& mesh) { MarketStall(mesh, kind); });
        });
    }
    RegisterTrinket("wires", 110, Wires, kit::materials::Matte);
    RegisterTrinket(
        "road_stud", 70,
        [](MeshBuilder& mesh) {
            mesh.Paint(palette::kChalk).Lathe({{0.09f, 0}, {0, 0.035f}}, 4);
        },
        kit::materials::NightGlow);
    RegisterTrinket(
        "marker_post", 160,
        [](MeshBuilder& mesh) {
            Block(mesh, palette::kChalk, {}, {0.16f, 1, 0.08f});
            // The band is 5 mm proud of the post on each side, so the red isn't hidden inside the
            // white.
            Block(mesh, palette::kRed, {0, 0.7f, 0}, {0.17f, 0.18f, 0.09f});
        },
        kit::materials::NightGlow);
}

}  // namespace gravlin::town

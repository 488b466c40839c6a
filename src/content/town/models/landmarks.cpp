/*
 * Builds the town's one-off features and registers them as props. The landmarks and parked cars
 * get simple collision boxes as well as something to look at, while the granite hills get only a
 * mesh here. A builder runs when its prop is placed, not when it is registered, so
 * RegisterLandmarks has to come before any PlaceProp that names one of these.
 */
#include "content/cars/car_record.h"
#include "content/cars/cars.h"
#include "content/town/models/pieces.h"
#include "content/town/models/town_models.h"
#include "platform/application.h"
#include "platform/physics/collider.h"

namespace gravlin::town {
namespace {

void WaterTower(SceneObject& tower) {
    MakeSolid(tower, {}, {7, 16, 7});
    ShowWithin(0, tower, "WaterTower", [](MeshBuilder& mesh) {
        Block(mesh, palette::kConcrete, {}, {7, 1.2f, 7});
        for (int leg = 0; leg < 4; ++leg) {
            mesh.Paint(palette::kSteel).At({}, {0, leg * 90, 0}).Group([&] {
                mesh.Tube({{3, 0, 3}, {2.4f, 17, 2.4f}}, 0.28f, 4);
                // The joints of the brace follow the lean of the legs, which stand 3 m out at the
                // foot and 2.4 m out at a height of 17 m: at 6 m up a leg is about 2.8 m out. Each
                // quarter turn braces one side, and four close the frame.
                mesh.Tube({{3, 1, 3}, {-2.8f, 6, 2.8f}, {2.6f, 11.5f, 2.6f}, {-2.4f, 17, 2.4f}}, 0.12f, 3);
            });
        }
        mesh.Paint(palette::kChalk).Lathe({{0, 16}, {5, 17.5f}, {5, 19}}, 14);
        constexpr Color kBands[] = {palette::kGreen, palette::kYellow, palette::kRed};
        // Each band is 1 m high and starts where the last one ends, so together they fill the drum
        // from 19 m to 22 m, where the chalk ring begins.
        for (int band = 0; band < 3; ++band) mesh.Paint(kBands[band]).Lathe({{5, 19 + band}, {5, 20 + band}}, 14);
        mesh.Paint(palette::kChalk).Lathe({{5, 22}, {5, 23}, {0, 24.6f}}, 14);
    });
}

/// The tall lattice of lamps that lights a whole neighbourhood.
void TowerLight(SceneObject& mast) {
    MakeSolid(mast, {}, {1, 10, 1});
    ShowWithin(0, mast, "TowerLight", [](MeshBuilder& mesh) { mesh.Paint(palette::kSteel).Taper(0.5f, 0.2f, 30, 6); });
    // The lamps are a mesh apart because they take the night-glow material and the mast does not.
    const auto lamps = [](MeshBuilder& mesh) {
        mesh.Paint(palette::kLamplight).Lathe({{0, 29.4f}, {1.7f, 29.6f}, {1.9f, 30.4f}, {0, 30.8f}}, 6);
    };
    ShowWithin(0, mast, "TowerLightLamps", lamps, kit::materials::NightGlow());
}

void Steeple(SceneObject& steeple) {
    MakeSolid(steeple, {}, {4.5f, 14, 4.5f}, "Wall");
    ShowWithin(0, steeple, "Steeple", [](MeshBuilder& mesh) {
        Block(mesh, palette::kChalk, {}, {4.5f, 14, 4.5f});
        Face(mesh, palette::kBark, {0, 0, 2.3f}, {2, 3.2f});
        for (int side = 0; side < 4; ++side)
            mesh.At({}, {0, side * 90, 0}).Group([&] { Face(mesh, palette::kCharcoal, {0, 10, 2.3f}, {1.4f, 2.6f}); });
        // A lathe of four sides makes a pyramid, and the eighth of a turn squares it with the
        // tower. At a radius of 3.7 m its sides lie about 2.6 m from the centre, so they overhang
        // the walls at 2.25 m.
        mesh.Flat().Paint(palette::kRed.Shaded(0.75f)).At({}, {0, 45, 0}).Lathe({{0, 14}, {3.7f, 14}, {0, 19}}, 4);
        Block(mesh, palette::kYellow, {0, 18.8f, 0}, {0.25f, 2.4f, 0.25f});
        Block(mesh, palette::kYellow, {0, 20.2f, 0}, {1.4f, 0.25f, 0.25f});
    });
}

void FuelCanopy(SceneObject& canopy) {
    // Two boxes on the one object leave a lane 8.8 m wide between the pump islands.
    for (const float side : {-1, 1}) MakeSolid(canopy, {side * 5, 0, 0}, {1.2f, 5, 4});
    ShowWithin(0, canopy, "FuelCanopy", [](MeshBuilder& mesh) {
        Block(mesh, palette::kGreen, {0, 5, 0}, {18, 1.3f, 10});
        mesh.BothSides([&] {
            Block(mesh, palette::kConcrete, {5, 0, 0}, {1.2f, 0.25f, 4});
            Block(mesh, palette::kChalk, {5, 0, 0}, {0.5f, 5, 0.5f});
            for (const float z : {-1.3f, 1.3f}) {
                Block(mesh, palette::kRed, {5, 0.25f, z}, {0.6f, 1.1f, 0.9f});
                Block(mesh, palette::kChalk, {5, 1.35f, z}, {0.6f, 0.6f, 0.9f});
            }
        });
    });
    AddSign(canopy, "Moto Fuels", {{0, 5.1f, 5.03f}}, {7, 1.1f}, palette::kYellow, palette::kGreen);
}

/// Spans a main road.
void WelcomeArch(SceneObject& arch) {
    // Only the pillars are solid, with 18.9 m clear between them. The beam, which starts 7 m up,
    // has no box.
    for (const float side : {-1, 1}) MakeSolid(arch, {side * 10, 0, 0}, {1.1f, 8, 1.1f}, "");
    ShowWithin(0, arch, "WelcomeArch", [](MeshBuilder& mesh) {
        for (int course = 0; course < 7; ++course)
            mesh.BothSides([&] {
                Block(mesh, course % 2 ? palette::kChalk : palette::kBrick, {10, course, 0}, {1.1f, 1, 1.1f});
            });
        Block(mesh, palette::kBrick, {0, 7, 0}, {21.6f, 2.1f, 0.8f});
    });
    AddSign(arch, "Mauya ku Shumba", {{0, 7.2f, 0.43f}}, {14, 1.7f}, palette::kYellow, palette::kCharcoal);
    AddSign(arch, "Fambai Zvakanaka", {{0, 7.2f, -0.43f}, Yaw(180)}, {14, 1.7f}, palette::kGreen, palette::kChalk);
}

void Goal(SceneObject& goal) {
    for (const float side : {-1, 1}) MakeSolid(goal, {side * 3.6f, 0, 0}, {0.2f, 2.4f, 0.2f});
    ShowWithin(200, goal, "Goal", [](MeshBuilder& mesh) {
        mesh.BothSides([&] { Block(mesh, palette::kChalk, {3.6f, 0, 0}, {0.16f, 2.4f, 0.16f}); });
        // The length is twice 3.6 plus a post's width of 0.16, so the bar ends flush with the
        // outsides of the posts.
        Block(mesh, palette::kChalk, {0, 2.4f, 0}, {7.36f, 0.16f, 0.16f});
    });
}

void Kopje(SceneObject& kopje) {
    MakeSolid(kopje, {}, {11, 9, 8});
    ShowWithin(0, kopje, "Kopje", [](MeshBuilder& mesh) {
        kit::BalancingRocks(mesh, 12, 0);
        kit::Boulder(mesh.At({-3.8f, 0, 2}), 2.2f, 7);
        kit::Bush(mesh.At({3, 0, -3}, {}, Vec3{1.8f}), 2);
    });
}

/// One of the game's own cars, left standing.
void RegisterParkedCar(const std::string& name, int vehicleIndex) {
    // The index must mean the same car in the records and in the profiles, since the box comes
    // from one and the model from the other. Without a record nothing is built, and headless runs
    // stop at the box.
    RegisterProp(name, [vehicleIndex](SceneObject& spot) {
        const auto record = CarRecordAt(vehicleIndex);
        if (!record) return;
        MakeSolid(spot, {}, {record->chassis.width, record->chassis.height, record->chassis.length});
        if (Application::IsHeadless()) return;
        const SceneObject& car = Scene::Instantiate(AllCarProfiles()[vehicleIndex]->displayPrefab, {}, &spot);
        for (MeshRenderer* part : car.GetAllBelow<MeshRenderer>()) part->maxDistance = 110;
    });
}

}  // namespace

void RegisterLandmarks() {
    RegisterProp("water_tower", WaterTower);
    RegisterProp("tower_light", TowerLight);
    RegisterProp("steeple", Steeple);
    RegisterProp("fuel_canopy", FuelCanopy);
    RegisterProp("welcome_arch", WelcomeArch);
    RegisterProp("goal", Goal);
    RegisterProp("kopje", Kopje);
    RegisterParkedCar("parked_kombi", 2);
    RegisterParkedCar("parked_pickup", 6);
    for (int kind = 0; kind < 3; ++kind) {
        // The kind goes into both the prop's name and the mesh key, which keeps the three shapes
        // apart.
        RegisterProp(fmt::format("granite_hill_{}", kind), [kind](SceneObject& hill) {
            ShowWithin(0, hill, fmt::format("Hill{}", kind),
                       [&](MeshBuilder& mesh) { kit::GraniteHill(mesh, 120, 60, kind); });
        });
    }
}

}  // namespace gravlin::town

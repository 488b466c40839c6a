#include <benchmark/benchmark.h>

#include <cmath>

#include "content/cars/cars.h"
#include "content/content.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/profiles/vehicle_customizer.h"

namespace gravlin {
namespace {

constexpr float kCarSpacing = 90;  ///< m; a held drift circles at under 40 m radius
constexpr int kGroundCells = 224;  ///< a side; two triangles a cell, about 100,000 in all

/// Gently rolling ground under the whole field of cars, as one mesh.
void AddGround(float size) {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    const float cell = size / kGroundCells;
    for (int z = 0; z <= kGroundCells; ++z) {
        for (int x = 0; x <= kGroundCells; ++x) {
            const float px = x * cell - size / 2, pz = z * cell - size / 2;
            vertices.push_back({px, 0.15f * std::sin(px * 0.21f) * std::cos(pz * 0.17f), pz});
        }
    }
    const auto at = [](int x, int z) { return static_cast<uint32_t>(z * (kGroundCells + 1) + x); };
    for (int z = 0; z < kGroundCells; ++z) {
        for (int x = 0; x < kGroundCells; ++x) {
            indices.insert(indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1)});
            indices.insert(indices.end(), {at(x, z), at(x + 1, z + 1), at(x + 1, z)});
        }
    }
    Scene::Create("Ground").Add<MeshCollider>().SetMesh(vertices, indices);
}

/// One whole physics step with `cars` drifting on it, car code included: the engine's frame at the physics rate,
/// undrawn, in a scene that holds nothing else.
void CarsStep(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(cars)));
    TestEngine engine;
    RegisterContent();
    AddGround(side * kCarSpacing + kCarSpacing);

    const VehicleProfileList profiles = AllCarProfiles();
    std::vector<VehicleController*> field;
    for (int index = 0; index < cars; ++index) {
        const auto& profile = profiles[index % profiles.size()];
        const Vec3 place{(index % side - (side - 1) / 2.f) * kCarSpacing, 0.3f,
                         (index / side - (side - 1) / 2.f) * kCarSpacing};
        SceneObject& car = Scene::Instantiate(profile->gameplayPrefab, {place, Yaw(index * 37.f)});
        car.Get<VehicleCustomizer>()->ApplyProfile(profile);
        car.SetActive(true);
        field.push_back(car.Get<VehicleController>());
    }
    engine.RunFrames();
    for (VehicleController* car : field) car->SetExternalInput(0, 1, 0, 0);
    engine.RunFor(3);
    for (VehicleController* car : field) car->SetExternalInput(1, 1, 0, 1);
    engine.RunFor(3);

    double drifting = 0;
    for (auto _ : state) {
        engine.RunFrames();
        for (const VehicleController* car : field) drifting += car->isDrifting;
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["us_per_car"] =
        benchmark::Counter(steps * cars, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["drifting"] = drifting / (steps * cars);
    if (drifting == 0) state.SkipWithError("no car drifted");
}
BENCHMARK(CarsStep)->Name("Physics/Cars")->Arg(4)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gravlin

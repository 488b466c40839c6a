#include "content/cars/cars.h"
#include "content/content.h"
#include "content/scenes/player_cameras.h"
#include "gameplay/cameras/camera_smooth_follow.h"
#include "platform/physics/collider.h"
#include "gameplay/posed_car.h"
#include "support/engine_test.h"
#include "vehicles/profiles/vehicle_customizer.h"

namespace gravlin {
namespace {

using ChaseCameraTest = EngineTest;

/// Where the car is drawn as the camera sees it, in the camera's own axes.
Vec3 CarInView(const SceneObject& car, const SceneObject& camera) {
    const Pose eye = camera.DrawnPose();
    return Inverse(eye.rotation) * (car.DrawnPose().position - eye.position);
}

// The car moves in the physics step and the screen is drawn in between: any mismatch of the two shows as the car
// jumping back and forth in the view, once every few frames.
TEST_F(ChaseCameraTest, HoldsTheDriftingCarSteadyAtSixtyAndAHundredAndFortyFourFrames) {
    RegisterContent();
    BoxCollider& ground = Scene::Create("Ground").Add<BoxCollider>();
    ground.center = -kUp;
    ground.size = {2000, 2, 2000};
    const auto profile = AllCarProfiles()[0];
    SceneObject& car = Scene::Instantiate(profile->gameplayPrefab);
    car.Get<VehicleCustomizer>()->ApplyProfile(profile);
    car.SetActive(true);
    CameraSmoothFollow& chase = AddChaseCamera(1);
    // The shake is the camera's own and meant; what must not be there is judder.
    chase.idleShake = chase.speedShake = chase.driftShake = chase.burnoutShake = 0;
    chase.HandleVehicleSpawned(car.Get<VehicleController>());

    car.Get<VehicleController>()->SetExternalInput(0, 1, 0, 0);
    RunFor(2);
    car.Get<VehicleController>()->SetExternalInput(1, 1, 0, 1);
    for (const double framesPerSecond : {60.0, 144.0}) {
        SCOPED_TRACE(framesPerSecond);
        frameSeconds = 1 / framesPerSecond;
        RunFor(2);
        std::vector<Vec3> seen;
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
            RunFrames();
            seen.push_back(CarInView(car, chase.Object()));
        }
        EXPECT_TRUE(car.Get<VehicleController>()->isDrifting);
        float judder = 0;
        for (size_t frame = 2; frame < seen.size(); ++frame)
            judder = std::max(judder, Length(seen[frame] - 2.f * seen[frame - 1] + seen[frame - 2]));
        EXPECT_LT(judder, 0.005f);
        EXPECT_GT(seen.back().z, 3) << "the car ahead of the camera";
    }
}

TEST_F(ChaseCameraTest, ANearMissPullsInByHowCloseItIsAndOnlyAtSpeed) {
    VehicleController& car = PosedCar();
    CameraSmoothFollow& chase = Scene::CreateWith<CameraSmoothFollow>("Chase");
    chase.HandleVehicleSpawned(&car);
    struct Case {
        float kph;
        float metres;  ///< from the car's origin to the obstacle's
        const char* tag;
        std::optional<float> strength;
    };
    const Case cases[] = {
        {29, 2, "Wall", std::nullopt},      {30, 0.3f, "Barrier", 1},       {60, 3.65f, "Cone", 0.5f},
        {60, 6.9f, "TrackEdge", std::nullopt},  // under 0.05
        {60, 7, "Wall", std::nullopt},          // its box reaches in, but its origin is at the radius
        {60, 1, "Tree", std::nullopt},
    };
    for (const Case& which : cases) {
        SCOPED_TRACE(fmt::format("{} km/h, {} m, {}", which.kph, which.metres, which.tag));
        SceneObject& obstacle = Scene::Create("Obstacle", {which.metres, 0, 0});
        obstacle.Add<BoxCollider>().size = Vec3{0.4f};
        obstacle.SetTag(which.tag);
        car.currentSpeed = which.kph;
        const std::optional<float> strength = chase.CheckNearMiss();
        EXPECT_EQ(strength.has_value(), which.strength.has_value());
        if (strength && which.strength) {
            EXPECT_NEAR(*strength, *which.strength, 1e-3f);
        }
        obstacle.Destroy();
        RunFrames();
    }
}

TEST_F(ChaseCameraTest, TheBusIsKnownByItsProfileNameInAnyCase) {
    VehicleController& car = PosedCar();
    auto profile = std::make_shared<VehicleConfigProfileSO>();
    car.Object().Add<VehicleCustomizer>().profile = profile;
    CameraSmoothFollow& chase = Scene::CreateWith<CameraSmoothFollow>("Chase");
    EXPECT_FALSE(chase.IsCurrentVehicleBus()) << "no car yet";
    chase.HandleVehicleSpawned(&car);
    for (const auto& [name, isBus] : {std::pair{"Hatch Classic", false}, {"THE SCHOOL RUN", true}}) {
        profile->displayName = name;
        EXPECT_EQ(chase.IsCurrentVehicleBus(), isBus) << name;
    }
    chase.busVehicleNameMatch.clear();
    EXPECT_FALSE(chase.IsCurrentVehicleBus());
}

}  // namespace
}  // namespace gravlin

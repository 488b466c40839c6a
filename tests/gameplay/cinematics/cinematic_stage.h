/*
 * Sets up the scene the cinematic tests share: the director and cameras first, then the car, then
 * some frames before the two are bound. Tests reach a camera through its mode and raise the car's
 * events by hand.
 */
#pragma once

#include "gameplay/cinematics/camera_director.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "support/hands.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {

/// A director with a camera of every mode, bound to a car that stands still and raises events on demand.
class CinematicStage : public EngineTest {
protected:
    using EngineTest::EngineTest;

    void SetUp() override {
        director = Scene::CreateWith<CameraDirector>("Director");
        // Counts from 0 to Free, the last mode, so that a camera's index equals its mode;
        // `CameraOf` relies on that.
        for (int mode = 0; mode <= static_cast<int>(CinematicMode::Free); ++mode) {
            SceneObject& object = Scene::Create("Camera", {0, 5, -20});
            object.Add<Camera>();
            cameras.push_back(object.Add<CinematicCamera>());
            cameras.back()->mode = CinematicMode{mode};
            cameras.back()->captureWidth = cameras.back()->captureHeight = 16;
        }
        SceneObject& body = Scene::Create("Car");
        // Switched off before the controller is added, so the car does not drive itself.
        body.SetActive(false);
        car = body.Add<VehicleController>();
        RunFrames();
        director->BindVehicle(car);
    }

    CinematicCamera& CameraOf(CinematicMode mode) { return *cameras[static_cast<int>(mode)]; }

    Hands hands{*this};
    Ref<CameraDirector> director;
    std::vector<Ref<CinematicCamera>> cameras;
    Ref<VehicleController> car;
};

}  // namespace gravlin

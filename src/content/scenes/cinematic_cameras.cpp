#include "content/scenes/cinematic_cameras.h"

#include "content/arena/arena_plan.h"
#include "gameplay/cinematics/camera_director.h"
#include "gameplay/cinematics/clip_recorder.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace gravlin {
namespace {

/// Over the players' own cameras, which go on following their cars underneath.
constexpr float kCinematicDepth = 10;

CinematicCamera& AddCamera(CinematicMode mode, float fieldOfView, Vec3 position = {0, 12, -30}) {
    SceneObject& object = Scene::Create("CinematicCamera_" + std::string(NameOf(mode)), position);
    Camera& camera = object.Add<Camera>();
    camera.depth = kCinematicDepth;
    camera.fieldOfView = fieldOfView;
    if (mode == CinematicMode::Wheel || mode == CinematicMode::Hood) camera.nearClip = 0.12f;
    return object.Add<CinematicCamera>([&](CinematicCamera& cinematic) { cinematic.mode = mode; });
}

}  // namespace

void AddCinematicCameras() {
    // Made before the cameras, the director finds none at its start and leaves the screen to the player's own.
    CameraDirector& director = Scene::CreateWith<CameraDirector>("CameraDirector");
    director.previewWidth = 480;
    director.previewHeight = 270;
    director.previewPosition = {-20, -96};
    Scene::CreateWith<ClipRecorder>("ClipRecorder");

    AddCamera(CinematicMode::Drone, 60);
    AddCamera(CinematicMode::Chase, 55).fitsOffsetsToTarget = true;
    // These two ride on the car: with more slack they would sink into its body at speed.
    AddCamera(CinematicMode::Wheel, 72).wheelSmoothTime = 0.04f;
    CinematicCamera& hood = AddCamera(CinematicMode::Hood, 68);
    hood.hoodSmoothTime = 0.01f;
    hood.fitsOffsetsToTarget = true;
    AddCamera(CinematicMode::Crowd, 40, arena::CrowdCameraPoses().front().position).framedHeight = 22;
    AddCamera(CinematicMode::Judge, 40, arena::JudgeCameraPose().position).framedHeight = 11;
    AddCamera(CinematicMode::Helicopter, 50).helicopterOrbitRadius = 24;
    AddCamera(CinematicMode::Free, 60).freeCamLookSensitivity = 0.15f;
}

}  // namespace gravlin

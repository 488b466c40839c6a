/*
 * Makes the players' chase cameras and the split-screen services. Both cameras get the same follow
 * settings and differ in object name, tag, listener and whether they start enabled.
 */
#include "content/scenes/player_cameras.h"

#include "gameplay/cameras/chase_framing.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "vehicles/split_screen/split_screen_camera_manager.h"
#include "vehicles/split_screen/split_screen_input_manager.h"
#include "vehicles/split_screen/split_screen_player_manager.h"

namespace gravlin {

CameraSmoothFollow& AddChaseCamera(int playerId) {
    // Any id but 2 gives the main camera. The tag and the listener go to that one alone, so adding
    // player 2's camera brings no second listener into the scene.
    const bool isMain = playerId != 2;
    SceneObject& object = Scene::Create(isMain ? "Main Camera" : "Camera_P2", {0, 4, -10});
    Camera& camera = object.Add<Camera>();
    camera.SetEnabled(isMain);
    if (isMain) {
        object.SetTag(Camera::kMainTag);
        object.Add<AudioListener>();
    }
    // Sits on the camera's own object, where the school scene looks it up to switch it off.
    object.Add<ChaseFraming>();
    return object.Add<CameraSmoothFollow>([&](CameraSmoothFollow& follow) {
        follow.playerId = playerId;
        follow.maxDistance = 26;
        // Slack enough for a drifting car to show its flank.
        follow.smoothness = 0.13f;
    });
}

void AddSplitScreenServices() {
    Scene::CreateWith<SplitScreenCameraManager>("SplitScreenCameraManager").viewportGap = 0;
    Scene::CreateWith<SplitScreenInputManager>("SplitScreenInputManager");
    Scene::CreateWith<SplitScreenPlayerManager>("SplitScreenPlayerManager");
}

}  // namespace gravlin

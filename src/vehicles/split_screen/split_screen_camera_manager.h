#pragma once

#include "platform/core/color.h"
#include "platform/scene/singleton.h"

namespace gravlin {

class Camera;

/// Divides the screen between the two players' cameras, decides which of them hears, and draws the bar between them.
class SplitScreenCameraManager : public Component, public Singleton<SplitScreenCameraManager> {
public:
    enum class SplitMode {
        Vertical,    ///< player 1 on the left
        Horizontal,  ///< player 1 on top
    };

    SplitMode splitMode = SplitMode::Vertical;
    float viewportGap = 0.01f;  ///< share of the screen
    bool showViewportSeparator = true;
    Color viewportSeparatorColor = kBlack;
    float viewportSeparatorPixels = 4;
    int primaryAudioListenerPlayer = 1;

    bool isSplitScreenActive = false;

    void EnableSplitScreen();
    void DisableSplitScreen();
    void ToggleSplitScreen() { isSplitScreenActive ? DisableSplitScreen() : EnableSplitScreen(); }
    /// While the screen is split, the cameras that the scene marks as the players' own take precedence.
    void AssignCameraToPlayer(int playerId, Camera* camera);
    Camera* GetPlayerCamera(int playerId) const;
    bool IsSplitScreenActive() const { return isSplitScreenActive; }

private:
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void HandleSceneLoaded();

    void TryBindCameras();
    void SetSinglePlayerMode();
    void ConfigureAudioListeners();
    void LayOutSeparator();

    Ref<Camera> cameraPlayer1;
    Ref<Camera> cameraPlayer2;
    Ref<SceneObject> separator;
};

/// Whether the screen is divided between the players' cameras right now; never in a scene without the manager.
bool IsScreenSplit();

}  // namespace gravlin

/*
 * Finds the players' cameras in the loaded scene, gives them viewports on either side of a gap,
 * and leaves one of their two audio listeners on. Starting and loading a scene both bind the
 * cameras afresh and then choose the split or the single layout from the session. Player 1's
 * camera may come from a marker, the main tag or the engine's main camera; player 2's comes from a
 * marker or from an assignment. The layout, the separator bar and IsScreenSplit share
 * isSplitScreenActive.
 */
#include "vehicles/split_screen/split_screen_camera_manager.h"

#include "game_state/settings/game_settings_manager.h"
#include "game_state/theme/theme.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "vehicles/split_screen/player_camera.h"

namespace gravlin {
namespace {

constexpr int kBehindEveryScreen = -100;

}  // namespace

void SplitScreenCameraManager::EnableSplitScreen() {
    TryBindCameras();
    // Giving up here leaves the active flag and the viewports as they were.
    if (!cameraPlayer1 || !cameraPlayer2)
        return Log::Error("[SplitScreenCameraManager] Cannot enable split-screen - missing camera references!");

    isSplitScreenActive = true;
    const bool sideBySide = splitMode == SplitMode::Vertical;
    // The default gap of 0.01 gives halves of 0.495, with the second starting at 0.505, so the gap
    // is centred on 0.5 and the far edge lands on 1.
    const float extent = (1 - viewportGap) / 2;
    const float secondHalf = (1 + viewportGap) / 2;
    // Viewport y grows upward, so player 1 gets the half with the larger y in order to be on top.
    cameraPlayer1->viewport = sideBySide ? Viewport{0, 0, extent, 1} : Viewport{0, secondHalf, 1, extent};
    cameraPlayer2->viewport = sideBySide ? Viewport{secondHalf, 0, extent, 1} : Viewport{0, 0, 1, extent};
    cameraPlayer1->SetEnabled(true);
    cameraPlayer2->SetEnabled(true);
    ConfigureAudioListeners();
    Log::Info("[SplitScreenCameraManager] Split-screen enabled ({} mode)", sideBySide ? "Vertical" : "Horizontal");
}

void SplitScreenCameraManager::DisableSplitScreen() {
    isSplitScreenActive = false;
    SetSinglePlayerMode();
    Log::Info("[SplitScreenCameraManager] Split-screen disabled - single-player mode");
}

void SplitScreenCameraManager::AssignCameraToPlayer(int playerId, Camera* camera) {
    if (playerId == 1) cameraPlayer1 = camera;
    if (playerId == 2) cameraPlayer2 = camera;
    isSplitScreenActive ? EnableSplitScreen() : SetSinglePlayerMode();
}

Camera* SplitScreenCameraManager::GetPlayerCamera(int playerId) const {
    return playerId == 1 ? cameraPlayer1.Get() : playerId == 2 ? cameraPlayer2.Get() : nullptr;
}

void SplitScreenCameraManager::OnEnable() {
    Scenes::OnLoaded().Subscribe(this, &SplitScreenCameraManager::HandleSceneLoaded);
}

void SplitScreenCameraManager::OnDisable() {
    Scenes::OnLoaded().Unsubscribe(this);
}

void SplitScreenCameraManager::OnStart() {
    TryBindCameras();
    // A split that was already enabled before this runs is left alone, even when the session does
    // not ask for one.
    if (IsSplitScreenSession() && cameraPlayer1 && cameraPlayer2) {
        EnableSplitScreen();
    } else if (!isSplitScreenActive) {
        SetSinglePlayerMode();
    }
}

void SplitScreenCameraManager::HandleSceneLoaded() {
    TryBindCameras();
    // The active flag stays as it was, and the next scene that has a camera settles it from the
    // session.
    if (!cameraPlayer1) return;
    IsSplitScreenSession() && cameraPlayer2 ? EnableSplitScreen() : DisableSplitScreen();
}

void SplitScreenCameraManager::TryBindCameras() {
    cameraPlayer1 = cameraPlayer2 = nullptr;
    for (Camera* camera : Scene::FindAll<Camera>(Inactive::Include)) {
        const PlayerCamera* view = camera->Object().Get<PlayerCamera>();
        const int owner = view ? view->playerId : 0;
        // A marker for player 1 beats the main tag in either order: it overwrites, while a tagged
        // camera is taken only if none is bound yet. Of several cameras marked for one player, the
        // last found stays.
        if (owner == 2) {
            cameraPlayer2 = camera;
        } else if (owner == 1 || (!cameraPlayer1 && camera->Object().Tag() == Camera::kMainTag)) {
            cameraPlayer1 = camera;
        }
    }
    if (!cameraPlayer1) cameraPlayer1 = Camera::Main();
}

void SplitScreenCameraManager::SetSinglePlayerMode() {
    if (cameraPlayer1) {
        cameraPlayer1->viewport = {};
        cameraPlayer1->SetEnabled(true);
    }
    if (cameraPlayer2) cameraPlayer2->SetEnabled(false);
}

// Both cameras must be bound, which EnableSplitScreen checks first. Any primary player other than
// 1 means player 2.
void SplitScreenCameraManager::ConfigureAudioListeners() {
    cameraPlayer1->Object().GetOrAdd<AudioListener>().SetEnabled(primaryAudioListenerPlayer == 1);
    cameraPlayer2->Object().GetOrAdd<AudioListener>().SetEnabled(primaryAudioListenerPlayer != 1);
}

// A scene without cameras, such as the loading screen, leaves the split on; the bar has no business there.
void SplitScreenCameraManager::OnAfterFrame() {
    const bool shows = isSplitScreenActive && showViewportSeparator && cameraPlayer1 && cameraPlayer2;
    if (shows) LayOutSeparator();
    if (separator) separator->SetActive(shows);
}

void SplitScreenCameraManager::LayOutSeparator() {
    if (!separator)
        separator = theme::Screen(Object(), "SplitScreen", kBehindEveryScreen).Swatch(kBlack).Named("Separator");
    const int across = splitMode == SplitMode::Vertical ? 0 : 1;
    // Spans are shares of the screen. For 4 pixels on a width of 1920, the reach across is 2 /
    // 1920, so the bar covers about 0.499 to 0.501; along the other axis it stays 0.5 and covers 0
    // to 1.
    Vec2 reach{0.5f};
    reach[across] = viewportSeparatorPixels / 2 / Screen::Size()[across];
    theme::Node(*separator).Fill(viewportSeparatorColor).Span(Vec2{0.5f} - reach, Vec2{0.5f} + reach);
}

bool IsScreenSplit() {
    const SplitScreenCameraManager* cameras = SplitScreenCameraManager::Instance();
    return cameras && cameras->isSplitScreenActive;
}

}  // namespace gravlin

/*
 * Checks that a shared screen is divided between two cameras and that each player's controls reach
 * only that player. The camera tests load small scenes holding one or two player cameras, and a
 * single manager that outlives those loads arranges the views on entry. The input tests hold keys
 * or push a stick, run frames and ask the input manager for each player's values.
 */
#include "game_state/preference_keys.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"
#include "support/hands.h"
#include "vehicles/split_screen/player_camera.h"
#include "vehicles/split_screen/split_screen_camera_manager.h"
#include "vehicles/split_screen/split_screen_input_manager.h"

namespace gravlin {
namespace {

using SplitMode = SplitScreenCameraManager::SplitMode;

class SplitScreenTest : public EngineTest {
protected:
    SplitScreenTest() {
        Preferences::SetInt(keys::kIsMultiplayerActive, 1);
        Scenes::Register({"Two", [] { AddCameras({1, 2}); }, {}});
        Scenes::Register({"One", [] { AddCameras({1}); }, {}});
    }

    static void AddCameras(std::initializer_list<int> players) {
        for (const int player : players) {
            SceneObject& object = Scene::Create("Camera_P" + std::to_string(player));
            object.Add<Camera>();
            object.Add<PlayerCamera>().playerId = player;
        }
    }

    void Enter(std::string_view scene) {
        Scenes::Load(scene);
        // The views are read only after this has run, so the manager has had time to take up the
        // cameras of the new scene.
        RunFrames();
    }

    static bool Hears(const Camera& camera) { return camera.Object().Get<AudioListener>()->IsEnabled(); }

    // Members are set up before the constructor's body, so the manager exists before the
    // multiplayer preference is set and before the scenes are registered. It has to pick both up
    // when a scene is entered.
    SplitScreenCameraManager& cameras = Scene::CreateWith<SplitScreenCameraManager>("Cameras");
    Hands hands{*this};
};

TEST_F(SplitScreenTest, TheViewsMirrorEachOtherAboutTheGapAndOnePlayerHears) {
    const struct {
        SplitMode mode;
        float gap;
        int hearing;
        Viewport player1, player2;
    } cases[] = {
        {SplitMode::Vertical, 0.01f, 1, {0, 0, 0.495f, 1}, {0.505f, 0, 0.495f, 1}},
        {SplitMode::Horizontal, 0.01f, 1, {0, 0.505f, 1, 0.495f}, {0, 0, 1, 0.495f}},
        {SplitMode::Vertical, 0, 2, {0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}},
    };
    for (const auto& c : cases) {
        // The settings are changed before the scene is entered, because the layout is worked out
        // then. With a gap of 0.01 each view gets (1 - 0.01) / 2 = 0.495 of the screen, and the
        // second one starts at 0.505.
        cameras.splitMode = c.mode;
        cameras.viewportGap = c.gap;
        cameras.primaryAudioListenerPlayer = c.hearing;
        Enter("Two");
        ASSERT_TRUE(cameras.isSplitScreenActive);
        for (const auto& [player, expected] : {std::pair{1, c.player1}, {2, c.player2}}) {
            const Camera& camera = *cameras.GetPlayerCamera(player);
            const Viewport view = camera.viewport;
            EXPECT_NEAR(view.x, expected.x, 1e-6f);
            EXPECT_NEAR(view.y, expected.y, 1e-6f);
            EXPECT_NEAR(view.width, expected.width, 1e-6f);
            EXPECT_NEAR(view.height, expected.height, 1e-6f);
            // Compared for both cameras, so exactly one of them may hear, whichever player is
            // chosen.
            EXPECT_EQ(Hears(camera), player == c.hearing);
        }
        EXPECT_TRUE(Hands::Sees("Separator"));
    }

    // The same two cameras without multiplayer: player 1 gets the whole screen back and player 2's
    // camera is switched off.
    Preferences::SetInt(keys::kIsMultiplayerActive, 0);
    Enter("Two");
    EXPECT_FALSE(cameras.isSplitScreenActive);
    EXPECT_EQ(cameras.GetPlayerCamera(1)->viewport, Viewport{});
    EXPECT_FALSE(cameras.GetPlayerCamera(2)->IsEnabled());
    EXPECT_FALSE(Hands::Sees("Separator"));
}

TEST_F(SplitScreenTest, ASplitWithOnlyOneCameraIsRefusedAndTheScreenStaysWhole) {
    // Going through the scene with two cameras first means that the manager once knew a second
    // one, and must not split the screen with it after that scene has gone.
    Enter("Two");
    Enter("One");
    cameras.EnableSplitScreen();
    EXPECT_TRUE(log.Has("[SplitScreenCameraManager] Cannot enable split-screen - missing camera references!"));
    EXPECT_FALSE(cameras.isSplitScreenActive);
    EXPECT_EQ(cameras.GetPlayerCamera(1)->viewport, Viewport{});
    EXPECT_FALSE(Hands::Sees("Separator"));
}

TEST_F(SplitScreenTest, EachPlayerDrivesOnTheirOwnControls) {
    const auto& input = Scene::CreateWith<SplitScreenInputManager>("Input");
    const auto controls = [&](int player) {
        return std::tuple(input.GetSteeringInput(player), input.GetThrottleInput(player), input.GetBrakeInput(player),
                          input.GetDriftInput(player));
    };
    using Controls = std::tuple<float, float, float, float>;
    // In the first row A and D cancel out, so player 1 steers 0. The last two rows show that
    // Keypad0 and RightControl both brake for player 2, while LeftControl is the drift.
    const struct {
        std::vector<Key> keys;
        Controls player1, player2;
    } cases[] = {
        {{Key::A, Key::D, Key::W}, {0, 1, 0, 0}, {0, 0, 0, 0}},
        {{Key::A, Key::S, Key::Space, Key::LeftShift}, {-1, -1, 1, 1}, {0, 0, 0, 0}},
        {{Key::RightArrow, Key::UpArrow, Key::Keypad0, Key::LeftControl}, {0, 0, 0, 0}, {1, 1, 1, 1}},
        {{Key::LeftArrow, Key::DownArrow, Key::RightControl}, {0, 0, 0, 0}, {-1, -1, 1, 0}},
    };
    for (const auto& c : cases) {
        for (const Key key : c.keys) hands.Hold(key);
        RunFrames();
        EXPECT_EQ(controls(1), c.player1);
        EXPECT_EQ(controls(2), c.player2);
        // There is no third set of controls, so player 3 reads zero whatever is held.
        EXPECT_EQ(controls(3), Controls{});
        // The release is taken in by the next case's frame, together with that case's own keys.
        for (const Key key : c.keys) hands.Hold(key, false);
    }
    EXPECT_EQ(input.GetInputMethodDisplay(3), "Unknown");
}

TEST_F(SplitScreenTest, PlayerTwoTakesUpAGamepadAtThePollAfterItIsPluggedIn) {
    const auto& input = Scene::CreateWith<SplitScreenInputManager>("Input");
    // Moving the stick is what makes the gamepad present here. The value stays inside the dead
    // zone on purpose.
    hands.Push(GamepadAxis::LeftX, 0.15f);
    hands.Hold(Key::RightArrow);
    // Five frames are too few for the next look for gamepads, so the arrows still steer.
    RunFrames(5);
    EXPECT_EQ(input.GetSteeringInput(2), 1);
    EXPECT_EQ(input.GetInputMethodDisplay(2), "Arrows + R-Ctrl");

    RunFrames(30);
    EXPECT_EQ(input.GetInputMethodDisplay(2), "Gamepad");
    // The right arrow is still held, so 0 shows that the gamepad has taken the place of the arrows
    // and is not added to them.
    EXPECT_EQ(input.GetSteeringInput(2), 0) << "inside the dead zone";
    hands.Push(GamepadAxis::LeftX, 0.16f);
    RunFrames();
    // Just past the dead zone the stick's value comes through unscaled, 0.16 and not a step up
    // from 0.
    EXPECT_FLOAT_EQ(input.GetSteeringInput(2), 0.16f);
    EXPECT_EQ(input.GetSteeringInput(1), 0) << "player 1 never reads the gamepad";
    // The find is reported once, not again in the frames that follow.
    EXPECT_EQ(log.Count("[SplitScreenInputManager] Gamepad detected - assigning to Player 2"), 1);
}

}  // namespace
}  // namespace gravlin

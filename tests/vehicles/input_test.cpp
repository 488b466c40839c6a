/*
 * Checks how keys, on-screen controls and triggers become driving input. Fake hands or
 * MobileInputState set a control, a frame runs so that the input layer takes it in, and the result
 * is read from GameInput or from a PlayerInput component.
 */
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "support/hands.h"
#include "vehicles/input/game_input.h"
#include "vehicles/input/mobile_input_state.h"
#include "vehicles/input/player_input.h"

namespace gravlin {
namespace {

class InputTest : public EngineTest {
protected:
    Hands hands{*this};
};

TEST_F(InputTest, OnlyTheGamesOwnKeysAreRead) {
    struct Case {
        Key key;
        bool read;
    };
    const Case cases[] = {
        {Key::F9, true},        {Key::RightControl, true}, {Key::Keypad0, true},
        {Key::F10, false},      {Key::Backspace, false},   {Key::Home, false},
        {Key::LeftAlt, false},  {static_cast<Key>(103), false},  // G
    };
    for (const Case& which : cases) {
        SCOPED_TRACE(static_cast<int>(which.key));
        hands.Hold(which.key);
        RunFrames();
        EXPECT_EQ(GameInput::GetKey(which.key), which.read);
        EXPECT_EQ(GameInput::GetKeyDown(which.key), which.read);
        if (which.key == Key::LeftAlt) {
            EXPECT_TRUE(GameInput::GetButton("Fire2")) << "Alt is a look button";
        }
        // Lets go before the next case, so that each key is tried alone.
        hands.Hold(which.key, false);
        RunFrames();
        EXPECT_FALSE(GameInput::GetKey(which.key));
    }
}

TEST_F(InputTest, TheOnScreenBrakeHoldsTheBrakeButIsNeverAPress) {
    MobileInputState::Set(MobileVehicleAction::Brake, true);
    RunFrames();
    EXPECT_TRUE(GameInput::GetButton("Brake"));
    EXPECT_EQ(GameInput::GetAxis("Brake"), 1);
    EXPECT_FALSE(GameInput::GetButtonDown("Brake"));
    EXPECT_FALSE(GameInput::GetButton("Drift"));
    MobileInputState::Set(MobileVehicleAction::Brake, false);
    // No frame runs in between: the axis follows the on-screen release at once.
    EXPECT_EQ(GameInput::GetAxis("Brake"), 0);
}

TEST_F(InputTest, ATriggerPressedPastItsDeadBandOutranksTheKeys) {
    PlayerInput& driver = Scene::CreateWith<PlayerInput>("Driver");
    driver.useTriggerThrottle = true;
    hands.Hold(Key::W);
    hands.Hold(Key::Space);
    // The dead band ends between 0.04 and 0.06. Here the trigger is still inside it, so the held W
    // gives full throttle.
    hands.Push(GamepadAxis::RightTrigger, 0.04f);
    RunFrames();
    EXPECT_EQ(driver.GetThrottleInput(), 1);
    EXPECT_EQ(driver.GetBrakeInput(), 1);

    hands.Push(GamepadAxis::RightTrigger, 0.06f);
    hands.Push(GamepadAxis::LeftTrigger, 0.5f);
    RunFrames();
    // The trigger wins although it asks for far less than the key, and its value comes through as
    // it is, not stretched to start from 0 at the edge of the band.
    EXPECT_FLOAT_EQ(driver.GetThrottleInput(), 0.06f);
    EXPECT_FLOAT_EQ(driver.GetBrakeInput(), 0.5f);
    EXPECT_EQ(GameInput::GetAxis("Brake"), 1) << "the brake as a button is all or nothing";

    driver.useTriggerThrottle = false;
    // W is still held, so the throttle is back at 1 while the trigger has not moved.
    EXPECT_EQ(driver.GetThrottleInput(), 1);
}

}  // namespace
}  // namespace gravlin

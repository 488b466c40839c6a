/*
 * Posts raw key, gamepad and focus events, runs frames, and checks the state that Input then
 * reports. The order matters: each group of posts is followed by RunFrames before anything is
 * asserted, so that a group stands for what happened within one frame.
 */
#include "platform/input/input.h"

#include "support/engine_test.h"

namespace gravlin {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressShorterThanAFrameCountsForThatFrameOnly) {
    Input::Post(KeyEvent{Key::Space, true});
    Input::Post(KeyEvent{Key::Space, false});
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::IsHeld(Key::Space));
    RunFrames();
    EXPECT_FALSE(Input::WasPressed(Key::Space) || Input::IsHeld(Key::Space));
}

TEST_F(InputTest, AutoRepeatIsNoNewPressAndLosingFocusReleasesKeys) {
    Input::Post(KeyEvent{Key::W});
    Input::Post(KeyEvent{Key{99999}});
    RunFrames();
    // The second true marks this as a repeat of a key already down, so W stays held without
    // counting as pressed again.
    Input::Post(KeyEvent{Key::W, true, true});
    RunFrames();
    EXPECT_TRUE(Input::IsHeld(Key::W));
    EXPECT_FALSE(Input::WasPressed(Key::W) || Input::IsHeld(Key{99999}));
    Input::Post(FocusLostEvent{});
    RunFrames();
    EXPECT_FALSE(Input::IsHeld(Key::W));
}

TEST_F(InputTest, TheCurrentGamepadIsTheOneUsedLastAndUnpluggingLetsGo) {
    Input::Post(GamepadConnectionEvent{1});
    Input::Post(GamepadConnectionEvent{2});
    Input::Post(GamepadAxisEvent{1, GamepadAxis::LeftTrigger, 0.8f});
    // Posted last but only 0.05 off centre, so it must not take over from gamepad 1, whose trigger
    // moved to 0.8.
    Input::Post(GamepadAxisEvent{2, GamepadAxis::LeftX, 0.05f});
    RunFrames();
    EXPECT_EQ(Input::CurrentGamepad()->id, 1);
    EXPECT_TRUE(Input::WasPressed(GamepadButton::LeftTrigger));

    Input::Post(GamepadConnectionEvent{1, false});
    RunFrames();
    EXPECT_EQ(Input::CurrentGamepad()->id, 2);
    EXPECT_FALSE(Input::IsHeld(GamepadButton::LeftTrigger));
}

}  // namespace
}  // namespace gravlin

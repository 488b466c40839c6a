/*
 * Turns keyboard and gamepad state into readings for each player, choosing the source anew on
 * every call. A split session narrows player 1's driving controls to fixed keys; outside one, the
 * named axes and buttons serve as well. Steering and throttle share ReadAxis, which is told its
 * keys and stick axis through AxisKeys. OnFrame looks for a gamepad now and then and keeps the
 * flag that player 2's controls depend on.
 */
#include "vehicles/split_screen/split_screen_input_manager.h"

#include "game_state/settings/game_settings_manager.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "vehicles/input/game_input.h"

namespace gravlin {
namespace {

using namespace GameInput;

constexpr int kFramesBetweenPolls = 30;

}  // namespace

struct SplitScreenInputManager::AxisKeys {
    std::string_view name;
    Key negativeLetter, positiveLetter;
    Key negativeArrow, positiveArrow;
    // Points at x or y of the stick, so that one ReadAxis serves both steering and throttle.
    float Vec2::*stickAxis;
};

bool SplitScreenInputManager::IsSplitScreenActive() const {
    return IsSplitScreenSession();
}

float SplitScreenInputManager::GetSteeringInput(int playerId) const {
    return ReadAxis(playerId, {"Horizontal", Key::A, Key::D, Key::LeftArrow, Key::RightArrow, &Vec2::x});
}

float SplitScreenInputManager::GetThrottleInput(int playerId) const {
    return ReadAxis(playerId, {"Vertical", Key::S, Key::W, Key::DownArrow, Key::UpArrow, &Vec2::y});
}

float SplitScreenInputManager::ReadAxis(int playerId, const AxisKeys& axis) const {
    const float arrows = KeyAxis(axis.negativeArrow, axis.positiveArrow);
    if (playerId == 1) {
        const float letters = KeyAxis(axis.negativeLetter, axis.positiveLetter);
        // The arrows are player 2's in a split, so they must not move player 1's car.
        if (IsSplitScreenActive()) return letters;
        // The named axis is read only when the keys sum to zero, whether none is held or they
        // cancel out.
        return letters + arrows != 0 ? letters + arrows : GetAxis(axis.name);
    }
    if (playerId != 2) return 0;
    if (!IsPlayer2OnGamepad()) return arrows;
    const Gamepad* pad = Input::CurrentGamepad();
    // The flag can be some frames out of date, so the pad itself may already be gone; the stick
    // then reads 0 until the next poll.
    const float stick = pad ? pad->leftStick.*axis.stickAxis : 0;
    // The value is not rescaled past the deadzone: at 0.15, a push of 0.1 reads 0 and one of 0.2
    // reads 0.2.
    return std::abs(stick) > stickDeadzone ? stick : 0;
}

float SplitScreenInputManager::GetBrakeInput(int playerId) const {
    if (playerId == 1) return IsSplitScreenActive() ? GetKey(Key::Space) : GetButton("Brake");
    if (playerId != 2) return 0;
    return IsPlayer2OnGamepad() ? GetButton("Fire3") : GetKey(Key::RightControl) || GetKey(Key::Keypad0);
}

float SplitScreenInputManager::GetDriftInput(int playerId) const {
    if (playerId == 1) return IsSplitScreenActive() ? GetKey(Key::LeftShift) : GetButton("Drift");
    if (playerId != 2) return 0;
    return IsPlayer2OnGamepad() ? GetButton("Fire1") : GetKey(Key::LeftControl);
}

bool SplitScreenInputManager::GetCameraShiftInput(int playerId) const {
    if (playerId != 2) return playerId == 1 && GetKeyDown(Key::C);
    return IsPlayer2OnGamepad() ? GetButtonDown("Fire2") : GetKeyDown(Key::KeypadEnter);
}

bool SplitScreenInputManager::GetRaceStartInput(int playerId) const {
    if (playerId != 2) return playerId == 1 && GetKeyDown(Key::E);
    // Player 2 starts the race from the keyboard even while driving with a gamepad.
    return GetKeyDown(Key::Return) || GetKeyDown(Key::KeypadEnter);
}

bool SplitScreenInputManager::GetRaceQuitInput(int playerId) const {
    return (playerId == 1 && GetKeyDown(Key::Q)) || (playerId == 2 && GetKeyDown(Key::Escape));
}

std::string_view SplitScreenInputManager::GetInputMethodDisplay(int playerId) const {
    if (playerId == 1) return "WASD + Space";
    if (playerId != 2) return "Unknown";
    return IsPlayer2OnGamepad() ? "Gamepad" : "Arrows + R-Ctrl";
}

void SplitScreenInputManager::OnFrame() {
    // After a check in frame 100, the next one comes in frame 131.
    if (Time::FrameCount() - lastGamepadCheckFrame <= kFramesBetweenPolls) return;
    lastGamepadCheckFrame = Time::FrameCount();
    const bool connected = Input::CurrentGamepad() != nullptr;
    // The exchange stores the new state and yields the old one, so only a change is logged.
    if (std::exchange(gamepadConnected, connected) == connected) return;
    Log::Info("[SplitScreenInputManager] {}",
              connected ? "Gamepad detected - assigning to Player 2" : "Gamepad disconnected");
}

}  // namespace gravlin

/*
 * Flies the object it sits on from the player's input, once a frame. Each frame turns it first and
 * moves it second, so the motion already follows the new heading. While switched off it holds its
 * place and keeps its angles for the next time.
 */
#include "gameplay/cameras/ovelstrand_camera_move.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "vehicles/input/game_input.h"

namespace gravlin {

void Ovelstrand_CameraMove::OnStart() {
    Input::SetCursorLocked(!showCursor);
    Input::SetCursorVisible(showCursor);
}

void Ovelstrand_CameraMove::OnFrame() {
    if (GameInput::GetKeyDown(Key::F)) isActive = !isActive;
    if (!isActive) return;

    constexpr float kStraightUp = 90;
    const Vec2 turn = GameInput::Look() * cameraSensitivity * Time::Delta();
    rotationX += turn.x;
    // Pitch stops at straight up and straight down, so the view cannot tip over backwards.
    rotationY = Clamp(rotationY + turn.y, -kStraightUp, kStraightUp);
    // rotationY counts upwards but a positive Euler pitch looks down, hence the minus.
    Object().SetLocalRotation(FromEuler(-rotationY, rotationX, 0));

    const Vec2 move = GameInput::Drive() * normalMoveSpeed * SpeedFactor();
    const Vec3 velocity{move.x, GameInput::KeyAxis(Key::E, Key::Q) * climbSpeed, move.y};
    Object().SetPosition(Object().Position() + Object().DirectionToWorld(velocity) * Time::Delta());
}

float Ovelstrand_CameraMove::SpeedFactor() const {
    // Shift wins when Ctrl is held as well.
    if (GameInput::GetKey(Key::LeftShift) || GameInput::GetKey(Key::RightShift)) return fastMoveFactor;
    if (GameInput::GetKey(Key::LeftControl) || GameInput::GetKey(Key::RightControl)) return slowMoveFactor;
    return 1;
}

}  // namespace gravlin

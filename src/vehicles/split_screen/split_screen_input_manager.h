#pragma once

#include <string_view>

#include "platform/scene/singleton.h"

namespace gravlin {

/// Gives two players their own controls on one device: player 1 the left of the keyboard, player 2 a gamepad when
/// there is one and the arrow keys when not. Any other player id reads as no input.
class SplitScreenInputManager : public Component, public Singleton<SplitScreenInputManager> {
public:
    bool autoAssignGamepadToP2 = true;
    float stickDeadzone = 0.15f;

    bool IsSplitScreenActive() const;

    float GetSteeringInput(int playerId) const;
    float GetThrottleInput(int playerId) const;
    float GetBrakeInput(int playerId) const;
    float GetDriftInput(int playerId) const;

    /// These three are true only in the frame of the press.
    bool GetCameraShiftInput(int playerId) const;
    bool GetRaceStartInput(int playerId) const;
    bool GetRaceQuitInput(int playerId) const;

    std::string_view GetInputMethodDisplay(int playerId) const;

private:
    struct AxisKeys;

    void OnCreate() override { ClaimPersistentInstance(); }
    void OnFrame() override;
    bool IsPlayer2OnGamepad() const { return autoAssignGamepadToP2 && gamepadConnected; }
    float ReadAxis(int playerId, const AxisKeys& axis) const;

    bool gamepadConnected = false;
    int64_t lastGamepadCheckFrame = 0;
};

}  // namespace gravlin

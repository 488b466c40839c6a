#pragma once

#include "platform/scene/singleton.h"

namespace gravlin {

/// Knows how many players are driving, and can switch a running scene between one car and two.
class SplitScreenPlayerManager : public Component, public Singleton<SplitScreenPlayerManager> {
public:
    bool autoEnableSplitScreen = true;  ///< `EnableSplitScreenMode` splits the cameras too

    void SetPlayer2VehicleIndex(int vehicleIndex);
    int GetPlayer2VehicleIndex() const;

    /// These three spawn the cars afresh.
    void EnableSplitScreenMode();
    void DisableSplitScreenMode();
    void ToggleSplitScreenMode() { activePlayerCount == 1 ? EnableSplitScreenMode() : DisableSplitScreenMode(); }

    /// These three are about the cameras alone.
    void EnableSplitScreen();
    void DisableSplitScreen();
    bool IsSplitScreenActive() const;

    SceneObject* GetPlayerVehicle(int playerId) const;
    int GetActivePlayerCount() const { return activePlayerCount; }

private:
    void OnCreate() override;
    void OnStart() override;
    bool Respawn(int playerCount);

    int activePlayerCount = 0;
};

}  // namespace gravlin

#pragma once

#include "game_state/preference_keys.h"
#include "platform/scene/singleton.h"

namespace gravlin {

/// Whether one player or two play on this device, and which cars they have chosen.
class GameSettingsManager : public Component, public Singleton<GameSettingsManager> {
public:
    enum class GameMode { SinglePlayer, SplitScreen };

    static constexpr const char* GameModeKey = keys::kGameMode;
    static constexpr const char* P1VehicleIndexKey = keys::kSelectedVehicleIndex;
    static constexpr const char* P2VehicleIndexKey = keys::kSelectedVehicleIndexP2;

    void LoadSettings();
    void SaveSettings() const;
    void ResetToDefaults();

    GameMode GetGameMode() const { return currentGameMode; }
    void SetGameMode(GameMode mode);
    bool IsSplitScreenSession() const;
    void SetSplitScreenActive(bool active);

    int GetPlayer1Vehicle() const { return player1VehicleIndex; }
    int GetPlayer2Vehicle() const { return player2VehicleIndex; }
    void SetPlayer1Vehicle(int vehicleIndex);
    void SetPlayer2Vehicle(int vehicleIndex);

    void PrepareForGameStart() const;

    Event<int /*vehicleIndex*/> OnPlayer2VehicleHandedOver;

private:
    void OnCreate() override;
    void SwitchMode(GameMode mode);

    GameMode currentGameMode = GameMode::SinglePlayer;
    int player1VehicleIndex = 0;
    int player2VehicleIndex = 0;
    bool isSplitScreenActive = false;
};

/// The game's one test for two players on this device; it needs no manager.
bool IsSplitScreenSession();

}  // namespace gravlin

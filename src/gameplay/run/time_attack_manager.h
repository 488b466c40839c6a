#pragma once

#include "platform/scene/singleton.h"

namespace gravlin {

class DriftScoreManager;
class VehicleController;

/// The timed run: its clock, its scores, its start and its end.
class TimeAttackManager : public Component, public Singleton<TimeAttackManager> {
public:
    Ref<VehicleController> playerVehicle;
    Ref<DriftScoreManager> scoreManager;  ///< found at the start of a run when not set
    float timeLimitSeconds = 90;          ///< for when no event has been chosen
    bool autoStartOnPlay = true;

    void StartRun();
    void EndRun();
    void RestartRun();

    bool IsRunning() const { return running; }
    /// Seconds that the next run will last.
    float TimeLimit() const;
    float TimeRemaining() const { return timeRemaining; }
    std::string GetFormattedTimeRemaining() const;
    int RunScore() const { return runScore; }
    int Player2RunScore() const { return player2RunScore; }
    int GetPlayerScore(int playerId) const;

    Event<> OnRunStarted;
    Event<float /*secondsLeft*/> OnTimeUpdated;
    Event<int /*player1Score*/> OnRunEnded;
    /// After `OnRunEnded`, in split screen only.
    Event<int /*player1Score*/, int /*player2Score*/> OnRunEndedForPlayers;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void ReadScores();
    void SetVehiclesActive(bool active) const;

    bool running = false;
    float timeRemaining = 0;  ///< s
    int runScore = 0;
    int player2RunScore = 0;
    int runStartTotalScore = 0;
};

}  // namespace gravlin

#pragma once

#include <string>

#include "gameplay/progression/drift_score_storage.h"
#include "platform/core/color.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class DriftScorePulse;
class Label;
class VehicleController;

/// Turns what the players' cars do into points, and shows them. Player 1's points join the lifetime total at once.
/// The rules are in drift_score_manager.cpp, the display in drift_score_display.cpp.
class DriftScoreManager : public Component {
public:
    float driftBaseRate = 60;    ///< points a second at full drift and multiplier 1
    float burnoutBaseRate = 15;  ///< points a second at full intensity
    float directionChangeBonus = 35;
    float nearMissBaseBonus = 25;
    float nearMissSpeedBonus = 30;
    float speedMultiplierWeight = 1;
    float sustainedDriftWeight = 2;
    float varietyBonusWeight = 1;
    float maxStyleMultiplier = 5;
    float sustainedDriftRampTime = 7;  ///< s of unbroken drift for the whole of its share

    // Every widget is optional.
    Ref<Label> currentDriftScoreText;
    Ref<Label> multiplierText;
    Ref<Label> totalScoreText;
    Ref<Label> speedometerText;
    Ref<Label> player2DriftScoreText;
    Ref<Label> player2MultiplierText;
    Ref<Label> player2SpeedometerText;
    Ref<SceneObject> player2HudRoot;
    Ref<Label> timerText;
    Color normalTimeColor = kWhite;
    Color urgentTimeColor{1, 0, 0, 1};
    float urgentTimeThreshold = 10;  ///< s left
    Ref<SceneObject> notificationPanel;
    Ref<Label> notificationText;
    float notificationDuration = 3.5f;         ///< s of game time
    float rewardNotificationDuration = 1.25f;  ///< s of real time
    float rewardNotificationScale = 1.08f;
    Ref<DriftScorePulse> currentDriftScoreAnimator;
    float speedPulseStart = 80;  ///< km/h
    float speedPulseEnd = 180;   ///< km/h
    float speedPulseRate = 10;   ///< rad/s
    float speedPulseScale = 1.08f;
    Color speedNormalColor = kWhite;
    Color speedHighColor{1, 0, 0, 1};

    std::string activeEventId;
    float eventTimeRemaining = 60;  ///< s
    int eventTargetScore = 30000;
    std::string eventSponsorName;

    float currentDriftScore = 0;
    float player2DriftScore = 0;
    int TotalNearMisses = 0;
    int TotalBurnouts = 0;
    int TotalDirectionChanges = 0;

    void HandleVehicleSpawned(VehicleController* vehicle);
    void HandleVehicleSpawnedP2(VehicleController* vehicle);
    void InitializeFlyerRules();
    void ResetRunState();
    /// Drops the run score; the lifetime total has every point of it already.
    void CommitPendingScore();
    void SaveSkillCounts() const;
    /// Saves the skill counts and, in an online match, sends the run's last score.
    void HandleRunEnded(int finalScore);

    float CalculateStyleMultiplierForPlayer(float speed, float sustainedTime, int dirChanges, bool burnedOut) const;
    float CalculateStyleMultiplier(float speed, float sustainedTime) const;
    /// Each adds player 1's bonus and returns it.
    float RegisterDirectionChange(int steerDir);
    float RegisterBurnoutEndBonus();

    float GetCurrentDriftScore() const { return currentDriftScore; }
    float GetPlayer2DriftScore() const { return player2DriftScore; }
    float GetCurrentStyleMultiplier() const { return style.currentStyleMultiplier; }
    float GetSustainedDriftTime() const { return style.sustainedDriftTime; }
    int GetDirectionChangeCount() const { return style.directionChangeCount; }
    bool HasBurnedOut() const { return style.hasBurnedOut; }
    bool HasMetSkillRequirementsForGusheshe() const {
        return DriftScoreStorage::MeetsGushesheRequirements(TotalNearMisses, TotalBurnouts, TotalDirectionChanges);
    }

    /// Toasts and reward pop-ups share one panel; the newest message has it.
    void ShowToast(std::string message);
    void ShowNotification(std::string message) { ShowToast(std::move(message)); }
    void ShowRewardNotification(std::string message);
    void SetPlayer2HudVisible(bool visible);

private:
    /// What one player's multiplier is made of.
    struct Style {
        float currentStyleMultiplier = 1;
        float sustainedDriftTime = 0;  ///< s
        int directionChangeCount = 0;  ///< in this drift
        bool hasBurnedOut = false;     ///< stays set for the rest of the run
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { CommitPendingScore(); }
    void OnQuit() override { CommitPendingScore(); }
    void OnPause(bool paused) override;

    /// Moves `playerStyle` on by this frame and returns the frame's points.
    float ScoreFrame(const VehicleController& vehicle, Style& playerStyle) const;
    void ScorePlayer1();
    void ScorePlayer2();
    void AddPoints(float points);
    /// Every `kReportInterval`; the run's end sends one at once.
    void ReportOnline();
    void SendScoreOnline();
    float NearMissBonus(const VehicleController* vehicle, const Style& playerStyle) const;
    void StopListeningTo(VehicleController* vehicle);
    void HandleDirectionChange(int steerDir);
    void HandleBurnoutEnd();
    void HandleNearMiss();
    void HandlePlayer2DirectionChange();
    void HandlePlayer2BurnoutEnd();
    void HandlePlayer2NearMiss();

    void CreateDisplay();
    void StartDisplay();
    void RefreshTotalUI();
    void RefreshRunScoreUI();
    void RefreshSpeedUI();
    void UpdateDriftAnimation(bool isDrifting);
    void ShowReward(const char* feat, float bonus);
    void HandleTimeUpdated(float timeRemaining);
    void HandleVehicleUnlocked(int vehicleIndex);
    void HandleRankChanged(const std::string& newRank);
    void HandleAutoDirectorChanged(bool enabled);
    /// False when there is no panel to show it on.
    bool TakeOverPanel(std::string message);
    Routine ToastRoutine();
    Routine RewardRoutine();
    Routine ScalePanel(float from, float to, float realSeconds);

    Ref<VehicleController> playerVehicle;
    Ref<VehicleController> player2Vehicle;
    Style style;
    Style player2Style;
    float networkScoreSyncTimer = 0;  ///< s

    RoutineHandle activeNotificationRoutine;
    Vec3 notificationBaseScale{1};
    Vec3 baseSpeedScale{1};
};

}  // namespace gravlin

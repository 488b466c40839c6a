/*
 * Draws the scores, speed, clock and messages for DriftScoreManager, whose rules live apart from
 * this. CreateDisplay records the speedometer's resting scale; StartDisplay then subscribes to the
 * run, progression and camera events and paints the first values. After that the scoring code
 * calls the Refresh methods, while events and rewards go through TakeOverPanel to the one shared
 * message panel. A single routine handle owns that panel, so a new message first stops the routine
 * of the old one.
 */
#include <fmt/core.h>

#include "game_state/settings/game_settings_manager.h"
#include "gameplay/cinematics/camera_director.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "gameplay/run/time_attack_manager.h"
#include "gameplay/scoring/drift_score_manager.h"
#include "gameplay/scoring/drift_score_pulse.h"
#include "platform/core/text.h"
#include "platform/scene/time.h"
#include "platform/ui/label.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

constexpr float kSpeedWobble = 0.04f;
constexpr float kRewardStartScale = 0.8f;
constexpr float kRewardGrowTime = 0.16f;   ///< s
constexpr float kRewardShrinkTime = 0.2f;  ///< s

std::string SpeedText(const VehicleController& vehicle) {
    return fmt::format("{} km/h", FloorToInt(vehicle.currentSpeed));
}

}  // namespace

void DriftScoreManager::CreateDisplay() {
    if (!currentDriftScoreAnimator && currentDriftScoreText)
        currentDriftScoreAnimator = currentDriftScoreText->Object().Get<DriftScorePulse>();
    // Read before the first frame changes it. RefreshSpeedUI multiplies this resting scale anew
    // each time, so the pulse cannot build up from frame to frame.
    if (speedometerText) baseSpeedScale = speedometerText->Object().LocalScale();
}

void DriftScoreManager::StartDisplay() {
    SetPlayer2HudVisible(IsSplitScreenSession());
    if (TimeAttackManager* run = TimeAttackManager::Instance()) {
        run->OnTimeUpdated.Subscribe(this, &DriftScoreManager::HandleTimeUpdated);
        // The run raises time updates only while it is running, so the full limit is shown here
        // until the first tick.
        HandleTimeUpdated(run->TimeLimit());
    }
    if (auto* progression = DriftKingProgressionManager::Instance()) {
        progression->OnVehicleUnlocked.Subscribe(this, &DriftScoreManager::HandleVehicleUnlocked);
        progression->OnRankChanged.Subscribe(this, &DriftScoreManager::HandleRankChanged);
    }
    if (CameraDirector* director = CameraDirector::Instance())
        director->OnAutoDirectorChanged.Subscribe(this, &DriftScoreManager::HandleAutoDirectorChanged);
    if (notificationPanel) {
        // The resting scale must be known before the first message, because each message resets
        // the panel to it and ScalePanel multiplies it.
        notificationBaseScale = notificationPanel->LocalScale();
        notificationPanel->SetActive(false);
    }
    RefreshTotalUI();
    RefreshRunScoreUI();
    RefreshSpeedUI();
    UpdateDriftAnimation(false);
}

void DriftScoreManager::SetPlayer2HudVisible(bool visible) {
    // A root object switches the whole second HUD at once; the single labels are switched only
    // when there is no root.
    if (player2HudRoot) return player2HudRoot->SetActive(visible);
    for (const Label* label : {player2DriftScoreText, player2MultiplierText, player2SpeedometerText})
        if (label) label->Object().SetActive(visible);
}

void DriftScoreManager::RefreshTotalUI() {
    SetText(totalScoreText, fmt::format("Tx: {}pts", FloorToInt(DriftScoreStorage::TotalScore())));
}

void DriftScoreManager::RefreshRunScoreUI() {
    // Rounding down never shows a point that is not yet whole: 99.9 reads 99.
    SetText(currentDriftScoreText, fmt::format("Dx: {}pts", FloorToInt(currentDriftScore)));
    SetText(multiplierText, fmt::format("x{:.1f}", style.currentStyleMultiplier));
    SetText(player2DriftScoreText, fmt::format("P2 Dx: {}pts", FloorToInt(player2DriftScore)));
    SetText(player2MultiplierText, fmt::format("P2 x{:.1f}", player2Style.currentStyleMultiplier));
}

void DriftScoreManager::RefreshSpeedUI() {
    if (!speedometerText || !playerVehicle) return;
    const float thrill = Progress(speedPulseStart, speedPulseEnd, playerVehicle->currentSpeed);
    // The swing grows with speed. At a thrill of 0.5 and the default pulse scale the label swings
    // by 2% either way around 1.04 times its resting size; at 0 both factors are 1 and it rests.
    const float wobble = 1 + thrill * kSpeedWobble * static_cast<float>(std::sin(Time::RealNow() * speedPulseRate));
    speedometerText->text = SpeedText(*playerVehicle);
    speedometerText->Object().SetLocalScale(baseSpeedScale * wobble * Lerp(1, speedPulseScale, thrill));
    speedometerText->color = Lerp(speedNormalColor, speedHighColor, thrill);
    if (player2Vehicle && IsSplitScreenSession()) SetText(player2SpeedometerText, SpeedText(*player2Vehicle));
}

void DriftScoreManager::UpdateDriftAnimation(bool isDrifting) {
    if (currentDriftScoreAnimator) currentDriftScoreAnimator->IsDrifting = isDrifting;
}

void DriftScoreManager::HandleTimeUpdated(float timeRemaining) {
    if (!timerText) return;
    // Rounded up like the run's own clock, so 0s appears only when the time is out. With the
    // default threshold of 10, a clock at 10.4 reads 11s in the normal colour and one at 10 reads
    // 10s in the urgent one.
    timerText->text = fmt::format("{}s", FloorToInt(std::ceil(timeRemaining)));
    timerText->color = timeRemaining <= urgentTimeThreshold ? urgentTimeColor : normalTimeColor;
}

void DriftScoreManager::HandleVehicleUnlocked(int vehicleIndex) {
    if (const auto* progression = DriftKingProgressionManager::Instance())
        ShowToast("VEHICLE UNLOCKED\n" + ToUpper(progression->GetVehicleName(vehicleIndex)));
}

void DriftScoreManager::HandleRankChanged(const std::string& newRank) {
    ShowToast("RANK UP\n" + ToUpper(newRank));
}

void DriftScoreManager::HandleAutoDirectorChanged(bool enabled) {
    ShowToast(enabled ? "CINEMATIC AUTO-CAM: ON" : "CINEMATIC AUTO-CAM: OFF\n(YOU CONTROL CAMERA)");
}

void DriftScoreManager::ShowReward(const char* feat, float bonus) {
    // A feat adds its bonus outside the per-frame scoring, so the labels are redrawn here to agree
    // with the pop-up. Callers must have added the bonus already.
    RefreshRunScoreUI();
    RefreshTotalUI();
    ShowRewardNotification(fmt::format("{}\n+{} Dx", feat, FloorToInt(bonus)));
}

void DriftScoreManager::ShowToast(std::string message) {
    if (TakeOverPanel(std::move(message))) activeNotificationRoutine = StartRoutine(ToastRoutine());
}

void DriftScoreManager::ShowRewardNotification(std::string message) {
    if (TakeOverPanel(std::move(message))) activeNotificationRoutine = StartRoutine(RewardRoutine());
}

bool DriftScoreManager::TakeOverPanel(std::string message) {
    if (!notificationPanel || !notificationText) return false;
    // Left running, the old routine would hide the panel in the middle of the new message.
    activeNotificationRoutine.Stop();
    notificationText->text = std::move(message);
    // A reward stopped halfway leaves the panel at an in-between scale, which a toast would
    // otherwise keep.
    notificationPanel->SetLocalScale(notificationBaseScale);
    notificationPanel->SetActive(true);
    return true;
}

Routine DriftScoreManager::ToastRoutine() {
    co_await Seconds(notificationDuration);
    notificationPanel->SetActive(false);
}

Routine DriftScoreManager::RewardRoutine() {
    // Grow, hold and shrink run on real time, about 1.61 s in all with the defaults, whereas a
    // toast waits in game time. The routine uses the panel unchecked and relies on TakeOverPanel
    // having found it.
    co_await ScalePanel(kRewardStartScale, rewardNotificationScale, kRewardGrowTime);
    co_await RealSeconds(rewardNotificationDuration);
    co_await ScalePanel(rewardNotificationScale, 1, kRewardShrinkTime);
    notificationPanel->SetActive(false);
}

Routine DriftScoreManager::ScalePanel(float from, float to, float realSeconds) {
    for (float elapsed = 0; elapsed < realSeconds;) {
        // Time is added before the scale is set, so the last step is drawn at or past the full
        // duration. At 0.05 s a frame, a 0.16 s change takes four steps.
        elapsed += Time::RealDelta();
        notificationPanel->SetLocalScale(notificationBaseScale * Lerp(from, to, Smooth(elapsed / realSeconds)));
        co_await NextFrame();
    }
}

}  // namespace gravlin

/*
 * Scores both players' driving, from continuous drift and burnout and from single feats. Each
 * frame ScoreFrame updates a player's Style and turns the car's state into points; car events add
 * bonuses scaled by the same multiplier. Player 1's points go through AddPoints, which raises the
 * run score and the lifetime total together, while player 2's stay in a run score of their own. In
 * an online match player 1's score is also reported at intervals and once more when the run ends.
 * OnStart resets the scores before the display first draws them.
 */
#include "gameplay/scoring/drift_score_manager.h"

#include "game_state/online_match.h"
#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

constexpr float kFullStyleSpeed = 140;  ///< km/h
constexpr float kVarietyPerFeat = 0.25f;
constexpr int kMostVariedDirectionChanges = 4;
constexpr float kSlowestNearMiss = 40;    ///< km/h; the speed bonus grows from here
constexpr float kFastestNearMiss = 180;   ///< km/h
constexpr float kBurnoutEndShare = 0.5f;  ///< of `burnoutBaseRate`
constexpr float kReportInterval = 0.2f;   ///< s

}  // namespace

void DriftScoreManager::OnCreate() {
    // A ceiling this low leaves nothing to earn, so the scene's tuning is not trusted.
    if (maxStyleMultiplier <= 2) {
        // A default-built instance supplies the values from the class declaration, so they need no
        // second copy here. The multiplier's tuning and the drift rate are replaced as a set; the
        // bonuses and the burnout rate keep the scene's values.
        const DriftScoreManager defaults;
        sustainedDriftRampTime = defaults.sustainedDriftRampTime;
        speedMultiplierWeight = defaults.speedMultiplierWeight;
        sustainedDriftWeight = defaults.sustainedDriftWeight;
        varietyBonusWeight = defaults.varietyBonusWeight;
        maxStyleMultiplier = defaults.maxStyleMultiplier;
        driftBaseRate = defaults.driftBaseRate;
    }
    CreateDisplay();
}

void DriftScoreManager::OnStart() {
    if (VehicleSpawnManager* spawner = VehicleSpawnManager::Instance()) {
        spawner->OnVehicleSpawned.Subscribe(this, [this](VehicleController& car) { HandleVehicleSpawned(&car); });
        spawner->OnVehicleSpawnedP2.Subscribe(this, [this](VehicleController& car) { HandleVehicleSpawnedP2(&car); });
        // A car that spawned before the subscription raised its event too early to be heard, so it
        // is handed over directly.
        if (spawner->SpawnedVehicle()) HandleVehicleSpawned(spawner->SpawnedVehicle());
        if (spawner->SpawnedVehicleP2()) HandleVehicleSpawnedP2(spawner->SpawnedVehicleP2());
    }
    if (TimeAttackManager* run = TimeAttackManager::Instance())
        run->OnRunEnded.Subscribe(this, &DriftScoreManager::HandleRunEnded);
    InitializeFlyerRules();
    StartDisplay();
}

void DriftScoreManager::OnFrame() {
    RefreshSpeedUI();
    const TimeAttackManager* run = TimeAttackManager::Instance();
    // Without a run manager there is no clock to wait for, and player 1 scores freely. With one,
    // per-frame scoring waits for a running clock, though the speedometer above keeps moving.
    if (!run || run->IsRunning()) ScorePlayer1();
    ScorePlayer2();
}

void DriftScoreManager::OnPause(bool paused) {
    if (paused) CommitPendingScore();
}

void DriftScoreManager::HandleVehicleSpawned(VehicleController* vehicle) {
    // The old car is let go before the new one is heard. If the same car is handed in twice, it
    // ends with one set of subscriptions and a feat is not paid double.
    StopListeningTo(std::exchange(playerVehicle, vehicle));
    if (!vehicle) return Log::Warning("[DriftScoreManager] PlayerVehicle is NULL after spawn!");
    Log::Info("[DriftScoreManager] VehicleSpawned: {}", vehicle->Object().name);
    Log::Info("[DriftScoreManager] Subscribed to vehicle events");
    vehicle->OnDirectionChange.Subscribe(this, &DriftScoreManager::HandleDirectionChange);
    vehicle->OnBurnoutEnd.Subscribe(this, &DriftScoreManager::HandleBurnoutEnd);
    vehicle->OnNearMiss.Subscribe(this, &DriftScoreManager::HandleNearMiss);
}

void DriftScoreManager::HandleVehicleSpawnedP2(VehicleController* vehicle) {
    StopListeningTo(std::exchange(player2Vehicle, vehicle));
    if (!vehicle) return;
    vehicle->OnDirectionChange.Subscribe(this, &DriftScoreManager::HandlePlayer2DirectionChange);
    vehicle->OnBurnoutEnd.Subscribe(this, &DriftScoreManager::HandlePlayer2BurnoutEnd);
    vehicle->OnNearMiss.Subscribe(this, &DriftScoreManager::HandlePlayer2NearMiss);
}

void DriftScoreManager::StopListeningTo(VehicleController* vehicle) {
    if (!vehicle) return;
    vehicle->OnDirectionChange.Unsubscribe(this);
    vehicle->OnBurnoutEnd.Unsubscribe(this);
    vehicle->OnNearMiss.Unsubscribe(this);
}

void DriftScoreManager::InitializeFlyerRules() {
    activeEventId = ActiveEvent::Id("freestyle");
    eventTimeRemaining = Preferences::GetFloat(keys::kActiveEventTimeLimit, 60);
    eventTargetScore = ActiveEvent::TargetScore();
    eventSponsorName = Preferences::GetText(keys::kActiveEventSponsor, "Local Street Meet");
    Log::Info("Dropped into Arena: {}. Sponsored by: {}. Target: {} PTS.", activeEventId, eventSponsorName,
              eventTargetScore);
    ResetRunState();
}

void DriftScoreManager::ResetRunState() {
    currentDriftScore = player2DriftScore = 0;
    // Resets to the Style defaults, so the multiplier goes back to 1 and not to 0, which would
    // wipe out all points.
    style = player2Style = {};
    // The skill counts are lifetime figures and are read back from storage instead of being zeroed
    // with the run.
    TotalNearMisses = DriftScoreStorage::TotalNearMisses();
    TotalBurnouts = DriftScoreStorage::TotalBurnouts();
    TotalDirectionChanges = DriftScoreStorage::TotalDirectionChanges();
}

void DriftScoreManager::CommitPendingScore() {
    // What is registered is the lifetime total, not the run score. The run score is cleared right
    // after, so a second call, as on disable and then quit, registers nothing.
    if (currentDriftScore > 0) DriftScoreStorage::RegisterDriftScore(DriftScoreStorage::TotalScore());
    currentDriftScore = 0;
    RefreshTotalUI();
    RefreshRunScoreUI();
    UpdateDriftAnimation(false);
}

void DriftScoreManager::SaveSkillCounts() const {
    DriftScoreStorage::SetTotalNearMisses(TotalNearMisses);
    DriftScoreStorage::SetTotalBurnouts(TotalBurnouts);
    DriftScoreStorage::SetTotalDirectionChanges(TotalDirectionChanges);
}

// Adds speed, duration and variety shares to a base of 1. With the default weights, 140 km/h, 7 s
// of drift and two direction changes give 1 + 1 + 2 + 0.5 = 4.5. All shares at their fullest make
// 5, which is also the default ceiling.
float DriftScoreManager::CalculateStyleMultiplierForPlayer(float speed, float sustainedTime, int dirChanges,
                                                           bool burnedOut) const {
    const float speedShare = Progress(0, kFullStyleSpeed, speed) * speedMultiplierWeight;
    const float durationShare = Progress(0, sustainedDriftRampTime, sustainedTime) * sustainedDriftWeight;
    // The burnout flag counts as one feat. A burnout and four changes would make 1.25, which the
    // default weight cuts to 1, so any four feats fill the share.
    const float variety = kVarietyPerFeat * (burnedOut + std::clamp(dirChanges, 0, kMostVariedDirectionChanges));
    return Clamp(1 + speedShare + durationShare + std::min(variety, varietyBonusWeight), 1, maxStyleMultiplier);
}

float DriftScoreManager::CalculateStyleMultiplier(float speed, float sustainedTime) const {
    return CalculateStyleMultiplierForPlayer(speed, sustainedTime, style.directionChangeCount, style.hasBurnedOut);
}

float DriftScoreManager::ScoreFrame(const VehicleController& vehicle, Style& playerStyle) const {
    float rate = 0;
    if (vehicle.isDrifting) {
        // Time and multiplier move on before the points are worked out, so this frame is already
        // paid at the new multiplier. At full drift, multiplier 2 and the default rate, a 0.02 s
        // frame earns 2.4 points.
        playerStyle.sustainedDriftTime += Time::Delta();
        playerStyle.currentStyleMultiplier =
            CalculateStyleMultiplierForPlayer(vehicle.currentSpeed, playerStyle.sustainedDriftTime,
                                              playerStyle.directionChangeCount, playerStyle.hasBurnedOut);
        rate += std::max(vehicle.currentDriftAmount, 0.0f) * driftBaseRate;
    } else {
        // Leaving the drift drops its time, its direction changes and the multiplier, but keeps
        // the burnout flag for the next drift.
        playerStyle = {.hasBurnedOut = playerStyle.hasBurnedOut};
    }
    if (vehicle.isBurningOut) {
        // Set after the multiplier was worked out, so the burnout raises it from the next drifting
        // frame on. Drift and burnout rates add up when both happen at once.
        playerStyle.hasBurnedOut = true;
        rate += vehicle.burnoutIntensity * burnoutBaseRate;
    }
    return Time::Delta() * rate * playerStyle.currentStyleMultiplier;
}

void DriftScoreManager::ScorePlayer1() {
    // In an online match the player's own car may be known to the match and not to the spawner, so
    // it is looked for each scoring frame until one is found. A car object without a controller
    // leaves the reference null, and the check below catches it.
    if (!playerVehicle && OnlineMatch::Current())
        if (const SceneObject* car = OnlineMatch::Current()->OwnCar())
            HandleVehicleSpawned(car->Get<VehicleController>());
    if (!playerVehicle) return;

    // An online race stops the car when it ends, even while this clock still runs; the drift it stopped in scores no
    // more.
    if (playerVehicle->isActive) AddPoints(ScoreFrame(*playerVehicle, style));
    RefreshRunScoreUI();
    RefreshTotalUI();
    UpdateDriftAnimation(playerVehicle->isDrifting);
    ReportOnline();
}

void DriftScoreManager::ScorePlayer2() {
    if (!player2Vehicle) return;
    // Goes straight to the run score: player 2 has no part in the lifetime total or the online
    // report.
    player2DriftScore += ScoreFrame(*player2Vehicle, player2Style);
    RefreshRunScoreUI();
}

void DriftScoreManager::AddPoints(float points) {
    // Written as a negation so that a NaN is turned away too; `points <= 0` would let it through
    // and spoil both totals for good.
    if (!(points > 0)) return;
    currentDriftScore += points;
    // The total must grow before it is registered, or the registered value would lag by these
    // points.
    DriftScoreStorage::AddToTotalScore(points);
    DriftScoreStorage::RegisterDriftScore(DriftScoreStorage::TotalScore());
}

void DriftScoreManager::ReportOnline() {
    networkScoreSyncTimer += Time::Delta();
    if (networkScoreSyncTimer < kReportInterval) return;
    // Starting again from 0 drops the overshoot, so reports are at least the interval apart: at
    // 0.03 s a frame one goes out every 0.21 s.
    networkScoreSyncTimer = 0;
    SendScoreOnline();
}

void DriftScoreManager::HandleRunEnded(int /*finalScore*/) {
    SaveSkillCounts();
    // The points since the last report are on the driver's screen, so the referee must have them before it ranks.
    if (playerVehicle) SendScoreOnline();
}

// Uses the car unchecked, so callers must make sure that player 1 has one. Without a match it does
// nothing.
void DriftScoreManager::SendScoreOnline() {
    if (OnlineMatch* match = OnlineMatch::Current())
        match->ReportScore(playerVehicle->Object(), currentDriftScore,
                           static_cast<float>(DriftScoreStorage::BestDriftScore()), style.currentStyleMultiplier);
}

float DriftScoreManager::RegisterDirectionChange(int /*steerDir*/) {
    // The count goes up first, so the first change already pays 1.08 and the fifth and later ones
    // 1.4. With the default bonus and a multiplier of 2, the first is worth 35 * 1.08 * 2 = 75.6
    // points.
    const float linking = 1 + 0.08f * std::min(++style.directionChangeCount, 5);
    const float bonus = directionChangeBonus * linking * style.currentStyleMultiplier;
    AddPoints(bonus);
    return bonus;
}

float DriftScoreManager::RegisterBurnoutEndBonus() {
    // The multiplier counts up to 2 here, so with the default rate the bonus lies between 7.5 and
    // 15 points.
    const float bonus = burnoutBaseRate * kBurnoutEndShare * std::min(style.currentStyleMultiplier, 2.0f);
    AddPoints(bonus);
    return bonus;
}

float DriftScoreManager::NearMissBonus(const VehicleController* vehicle, const Style& playerStyle) const {
    // Without a car only the base bonus is paid. At 180 km/h and multiplier 2 the defaults give
    // (25 + 30) * 2 = 110 points.
    const float speedShare = vehicle ? Progress(kSlowestNearMiss, kFastestNearMiss, vehicle->currentSpeed) : 0;
    return (nearMissBaseBonus + nearMissSpeedBonus * speedShare) * playerStyle.currentStyleMultiplier;
}

void DriftScoreManager::HandleDirectionChange(int steerDir) {
    // Each feat is stored as it happens, so the lifetime count does not depend on the run reaching
    // its end.
    DriftScoreStorage::SetTotalDirectionChanges(++TotalDirectionChanges);
    Log::Info("[DriftScoreManager] DirectionChange #{} dir={}", TotalDirectionChanges, steerDir);
    // The argument is evaluated first, so the bonus is in the score before ShowReward redraws it.
    ShowReward("DIRECTION CHANGE", RegisterDirectionChange(steerDir));
}

void DriftScoreManager::HandleBurnoutEnd() {
    DriftScoreStorage::SetTotalBurnouts(++TotalBurnouts);
    Log::Info("[DriftScoreManager] BurnoutEnd #{}", TotalBurnouts);
    ShowReward("BURNOUT", RegisterBurnoutEndBonus());
}

void DriftScoreManager::HandleNearMiss() {
    DriftScoreStorage::SetTotalNearMisses(++TotalNearMisses);
    Log::Info("[DriftScoreManager] NearMiss #{}", TotalNearMisses);
    const float bonus = NearMissBonus(playerVehicle, style);
    AddPoints(bonus);
    ShowReward("NEAR MISS", bonus);
}

void DriftScoreManager::HandlePlayer2DirectionChange() {
    // Steeper than player 1's curve but with the same top: 1.4, reached at the fourth change
    // instead of the fifth.
    const float linking = 1 + 0.1f * std::min(++player2Style.directionChangeCount, 4);
    player2DriftScore += directionChangeBonus * linking * player2Style.currentStyleMultiplier;
}

void DriftScoreManager::HandlePlayer2BurnoutEnd() {
    // Player 2's feats add points without a stored count or a pop-up; the label catches up at the
    // next ScorePlayer2.
    player2DriftScore += burnoutBaseRate * kBurnoutEndShare * player2Style.currentStyleMultiplier;
}

void DriftScoreManager::HandlePlayer2NearMiss() {
    player2DriftScore += NearMissBonus(player2Vehicle, player2Style);
}

}  // namespace gravlin

/*
 * Derives rank and unlocks from the lifetime total in DriftScoreStorage, and keeps run scores,
 * unlock flags and acknowledgements in Preferences. The rank is not saved: OnFrame works it out
 * anew and raises an event when the name differs from the cached one. RegisterRunResult does not
 * add to the lifetime total but does refresh the unlocks, so the run's points must be in that
 * total beforehand to count.
 */
#include "gameplay/progression/drift_king_progression_manager.h"

#include <fmt/core.h>

#include "gameplay/progression/drift_score_storage.h"
#include "platform/storage/preferences.h"

namespace gravlin {
namespace {

std::string AcknowledgedKey(int vehicleIndex) {
    return fmt::format("DK_VehicleAcknowledged_{}", vehicleIndex);
}

}  // namespace

void DriftKingProgressionManager::OnCreate() {
    if (!ClaimPersistentInstance()) return;
    RefreshUnlocks();
    // Filled before the first frame, so that the rank a returning player already holds is not
    // announced as new.
    cachedRankName = CurrentRankName();
}

void DriftKingProgressionManager::OnFrame() {
    const std::string rankName = CurrentRankName();
    // The exchange hands back the old name, and the cache holds the new one before listeners run.
    // A fall in rank raises the event as well.
    if (std::exchange(cachedRankName, rankName) != rankName) OnRankChanged.Raise(rankName);
}

int DriftKingProgressionManager::LifetimeScore() {
    // Rounded down: 24999.9 counts as 24999 and is still short of a 25000 threshold.
    return std::max(0, FloorToInt(DriftScoreStorage::TotalScore()));
}
int DriftKingProgressionManager::BestRunScore() {
    return Preferences::GetInt(BestRunScoreKey);
}
int DriftKingProgressionManager::LastRunScore() {
    return Preferences::GetInt(LastRunScoreKey);
}

void DriftKingProgressionManager::RegisterRunResult(int runScore) {
    runScore = std::max(runScore, 0);
    Preferences::SetInt(LastRunScoreKey, runScore);
    if (BestRunScore() < runScore) Preferences::SetInt(BestRunScoreKey, runScore);
    Preferences::Save();
    RefreshUnlocks();
}

std::string DriftKingProgressionManager::GetRankNameForScore(int score) const {
    return ranks.empty() ? RankDefinition{}.rankName : ranks[RankIndexFor(score)].rankName;
}

int DriftKingProgressionManager::RankIndexFor(int score) const {
    int reached = 0;
    // The last match wins, hence the need for ascending thresholds: 80000 passes 0, 25000 and
    // 75000 and gives index 2. A score below them all gives 0.
    for (int index = 0; index < TotalRanksCount(); ++index)
        if (ranks[index].minTotalScore <= score) reached = index;
    return reached;
}

void DriftKingProgressionManager::RefreshUnlocks() {
    for (const VehicleUnlockDefinition& unlock : vehicleUnlocks) {
        if (unlock.unlockedByDefault) {
            SetVehicleUnlocked(unlock.vehicleIndex, true);
        } else if (LifetimeScore() >= unlock.minTotalScore && !IsVehicleUnlocked(unlock.vehicleIndex)) {
            // Saved before the event, so listeners that ask find the car unlocked, and the saved
            // flag keeps a later refresh from raising it again.
            SetVehicleUnlocked(unlock.vehicleIndex, true);
            OnVehicleUnlocked.Raise(unlock.vehicleIndex);
        }
    }
}

bool DriftKingProgressionManager::IsVehicleUnlocked(int vehicleIndex) const {
    const VehicleUnlockDefinition* unlock = FindVehicleUnlock(vehicleIndex);
    return (unlock && unlock->unlockedByDefault) || Preferences::GetInt(GetVehicleUnlockKey(vehicleIndex)) == 1;
}

void DriftKingProgressionManager::SetVehicleUnlocked(int vehicleIndex, bool unlocked) {
    Preferences::SetInt(GetVehicleUnlockKey(vehicleIndex), unlocked);
    Preferences::Save();
}

std::string DriftKingProgressionManager::GetVehicleUnlockKey(int vehicleIndex) {
    return fmt::format("DK_VehicleUnlocked_{}", vehicleIndex);
}

const VehicleUnlockDefinition* DriftKingProgressionManager::FindVehicleUnlock(int vehicleIndex) const {
    // With duplicate indexes the first entry wins. The returned pointer goes into vehicleUnlocks
    // and dangles once that vector reallocates.
    const auto found = std::ranges::find(vehicleUnlocks, vehicleIndex, &VehicleUnlockDefinition::vehicleIndex);
    return found == vehicleUnlocks.end() ? nullptr : &*found;
}

int DriftKingProgressionManager::GetRequiredScoreForVehicle(int vehicleIndex) const {
    const VehicleUnlockDefinition* unlock = FindVehicleUnlock(vehicleIndex);
    return unlock ? std::max(unlock->minTotalScore, 0) : 0;
}

std::string DriftKingProgressionManager::GetVehicleName(int vehicleIndex) const {
    const VehicleUnlockDefinition* unlock = FindVehicleUnlock(vehicleIndex);
    // The LL widens the sum, so the largest int index does not overflow; index 0 reads "Vehicle
    // 1".
    return unlock && !unlock->vehicleName.empty() ? unlock->vehicleName : fmt::format("Vehicle {}", vehicleIndex + 1LL);
}

std::vector<int> DriftKingProgressionManager::GetUnacknowledgedVehicles() const {
    std::vector<int> indexes;
    for (const VehicleUnlockDefinition& unlock : vehicleUnlocks) {
        // Cars unlocked by default were not earned, so they are left out.
        const bool earned = !unlock.unlockedByDefault && IsVehicleUnlocked(unlock.vehicleIndex);
        if (earned && Preferences::GetInt(AcknowledgedKey(unlock.vehicleIndex)) == 0)
            indexes.push_back(unlock.vehicleIndex);
    }
    return indexes;
}

void DriftKingProgressionManager::AcknowledgeVehicle(int vehicleIndex) {
    Preferences::SetInt(AcknowledgedKey(vehicleIndex), 1);
    Preferences::Save();
}

}  // namespace gravlin

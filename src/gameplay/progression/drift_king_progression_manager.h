/*
 * Declares the rank and unlock tables and the component that measures the lifetime score against
 * them. Scores and unlock flags live in Preferences, so the static members work without an
 * instance, while rank and table lookups need one. Other code can call the getters or subscribe to
 * the two events, which OnFrame and RefreshUnlocks raise.
 */
#pragma once

#include "platform/scene/singleton.h"

namespace gravlin {

// Reached at minTotalScore itself: with the default ranks, 25000 is already Street Drifter and
// 24999 still Rookie.
struct RankDefinition {
    std::string rankName = "Rookie";
    int minTotalScore = 0;
};

struct VehicleUnlockDefinition {
    int vehicleIndex = 0;
    // When empty, GetVehicleName builds a name from the index.
    std::string vehicleName;
    // Plays no part in unlocking when unlockedByDefault is set.
    int minTotalScore = 0;
    bool unlockedByDefault = false;
};

/// Turns the lifetime total into a rank and into unlocked cars, and remembers the last and the best run.
class DriftKingProgressionManager : public Component, public Singleton<DriftKingProgressionManager> {
public:
    static constexpr const char* BestRunScoreKey = "DK_BestRunScore";
    static constexpr const char* LastRunScoreKey = "DK_LastRunScore";

    /// Lowest first.
    std::vector<RankDefinition> ranks = {{"Rookie", 0},
                                         {"Street Drifter", 25000},
                                         {"Apex Hunter", 75000},
                                         {"Drift Elite", 150000},
                                         {"Drift King", 300000}};
    std::vector<VehicleUnlockDefinition> vehicleUnlocks;

    static int LifetimeScore();
    static int BestRunScore();
    static int LastRunScore();
    void RegisterRunResult(int runScore);

    std::string CurrentRankName() const { return GetRankNameForScore(LifetimeScore()); }
    std::string GetRankNameForScore(int score) const;
    int GetCurrentRankIndex() const { return RankIndexFor(LifetimeScore()); }
    int TotalRanksCount() const { return static_cast<int>(ranks.size()); }

    void RefreshUnlocks();
    bool IsVehicleUnlocked(int vehicleIndex) const;
    // Writes the flag without raising OnVehicleUnlocked. Passing false does not lock a car whose
    // entry is unlockedByDefault.
    static void SetVehicleUnlocked(int vehicleIndex, bool unlocked);
    static std::string GetVehicleUnlockKey(int vehicleIndex);
    const VehicleUnlockDefinition* FindVehicleUnlock(int vehicleIndex) const;
    int GetRequiredScoreForVehicle(int vehicleIndex) const;
    std::string GetVehicleName(int vehicleIndex) const;
    /// Earned cars that the menu has not announced yet.
    std::vector<int> GetUnacknowledgedVehicles() const;
    static void AcknowledgeVehicle(int vehicleIndex);

    Event<int /*vehicleIndex*/> OnVehicleUnlocked;
    Event<const std::string& /*rankName*/> OnRankChanged;

private:
    void OnCreate() override;
    void OnFrame() override;
    int RankIndexFor(int score) const;

    // The rank name as last seen, against which OnFrame notices a change.
    std::string cachedRankName;
};

}  // namespace gravlin

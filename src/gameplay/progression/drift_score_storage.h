#pragma once

namespace gravlin {

/// The player's lifetime drift statistics. Every setter holds its value to 0 or more and saves at once.
class DriftScoreStorage {
public:
    static constexpr const char* TotalScoreKey = "Drift_TotalScore";
    static constexpr const char* BestDriftScoreKey = "Drift_BestDriftScore";
    static constexpr const char* NearMissesKey = "Drift_TotalNearMisses";
    static constexpr const char* BurnoutsKey = "Drift_TotalBurnouts";
    static constexpr const char* DirectionChangesKey = "Drift_TotalDirectionChanges";

    static constexpr int kGushesheNearMisses = 25;
    static constexpr int kGushesheBurnouts = 10;
    static constexpr int kGushesheDirectionChanges = 15;

    /// A double, because a float total would round a single frame's points away as it grows.
    static double TotalScore();
    static double BestDriftScore();
    static int TotalNearMisses();
    static int TotalBurnouts();
    static int TotalDirectionChanges();

    static void SetTotalScore(double score);
    static void SetBestDriftScore(double score);
    static void SetTotalNearMisses(int count);
    static void SetTotalBurnouts(int count);
    static void SetTotalDirectionChanges(int count);

    static void AddToTotalScore(double amount);
    /// Raises the best drift score to `driftScore`.
    static void RegisterDriftScore(double driftScore);
    static void ResetAll();

    static bool HasMetSkillRequirementsForGusheshe();
    static bool MeetsGushesheRequirements(int nearMisses, int burnouts, int directionChanges);
};

}  // namespace gravlin

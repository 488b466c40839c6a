/*
 * Turns the player's rank and crowd setting into an attendance from 0 to 1, then compares it with
 * one random draw per tagged cluster to show or hide that cluster. It runs at start and again when
 * the crowd density changes while the component is enabled.
 */
#include "gameplay/crowd/arena_dynamic_crowd_scaler.h"

#include "gameplay/crowd/crowd_settings_manager.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace gravlin {
namespace {

constexpr uint64_t kSeedOffset = 777;

}  // namespace

void ArenaDynamicCrowdScaler::OnEnable() {
    CrowdSettingsManager::OnCrowdDensityChanged().Subscribe(this, &ArenaDynamicCrowdScaler::RecalculateCrowd);
}

void ArenaDynamicCrowdScaler::OnDisable() {
    CrowdSettingsManager::OnCrowdDensityChanged().Unsubscribe(this);
}

void ArenaDynamicCrowdScaler::RecalculateCrowd() {
    // The tag search is repeated only while the list is empty; clusters found once are reused.
    if (allSpectatorClusters.empty()) LocateCrowd();
    if (allSpectatorClusters.empty()) return;

    baseDensity = ComputeBaseDensity();
    const CrowdSettingsManager* settings = respectPlayerCrowdSetting ? CrowdSettingsManager::Instance() : nullptr;
    const float attendance = settings ? settings->GetEffectiveDensity(baseDensity) : baseDensity;
    if (attendance <= 0) {
        Log::Info("[Dynamic Crowd] Crowd disabled by player setting (0%).");
    } else {
        Log::Info("[Dynamic Crowd] Attendance target: {:.1f}% (base {:.1f}% x player setting {:.2f}).",
                  attendance * 100, baseDensity * 100, settings ? settings->GetCrowdDensity() : 1);
        // Seeding right before the loop repeats the same draws in the same order. A cluster that
        // draws 0.4 is hidden at attendance 0.3 and shown at 0.55, so a rising attendance adds
        // clusters without reshuffling those present.
        Random::Shared().Seed(static_cast<uint64_t>(DriftKingProgressionManager::BestRunScore()) + kSeedOffset);
    }
    for (const Ref<SceneObject>& cluster : allSpectatorClusters) {
        // The test against 0 keeps a draw of exactly 0 from showing a cluster when the crowd is
        // off.
        if (cluster) cluster->SetActive(attendance > 0 && attendance >= Random::Shared().Value());
    }
}

void ArenaDynamicCrowdScaler::LocateCrowd() {
    const std::vector<SceneObject*> clusters = Scene::FindAllTagged(clusterTag);
    allSpectatorClusters.assign(clusters.begin(), clusters.end());
}

float ArenaDynamicCrowdScaler::ComputeBaseDensity() const {
    const DriftKingProgressionManager* progression = DriftKingProgressionManager::Instance();
    // A single rank would make topRank 0 and the division below invalid.
    if (!progression || progression->TotalRanksCount() < 2) return minimumRookieDensity;
    const auto topRank = static_cast<float>(progression->TotalRanksCount() - 1);
    // With five ranks, index 2 is halfway: 0.1 + 0.9 * 0.5 = 0.55.
    return Lerp(minimumRookieDensity, 1, static_cast<float>(progression->GetCurrentRankIndex()) / topRank);
}

}  // namespace gravlin

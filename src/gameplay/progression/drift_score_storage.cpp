/*
 * Keeps lifetime scores and counts under one preference key each, with no copy in memory, so a
 * getter asks Preferences every time. The setters pass through StoreScore and StoreCount, which
 * clamp and save, and the adding and record methods build on those setters.
 */
#include "gameplay/progression/drift_score_storage.h"

#include <algorithm>
#include <cmath>

#include "platform/storage/preferences.h"

namespace gravlin {
namespace {

void StoreScore(const char* key, double score) {
    // NaN or infinity is dropped and the old value stays; a stored NaN would turn each later sum
    // into NaN too.
    if (!std::isfinite(score)) return;
    Preferences::SetFloat(key, std::max(score, 0.0));
    Preferences::Save();
}

void StoreCount(const char* key, int count) {
    Preferences::SetInt(key, std::max(count, 0));
    Preferences::Save();
}

}  // namespace

double DriftScoreStorage::TotalScore() {
    return Preferences::GetDouble(TotalScoreKey);
}
double DriftScoreStorage::BestDriftScore() {
    return Preferences::GetDouble(BestDriftScoreKey);
}
int DriftScoreStorage::TotalNearMisses() {
    return Preferences::GetInt(NearMissesKey);
}
int DriftScoreStorage::TotalBurnouts() {
    return Preferences::GetInt(BurnoutsKey);
}
int DriftScoreStorage::TotalDirectionChanges() {
    return Preferences::GetInt(DirectionChangesKey);
}

void DriftScoreStorage::SetTotalScore(double score) {
    StoreScore(TotalScoreKey, score);
}
void DriftScoreStorage::SetBestDriftScore(double score) {
    StoreScore(BestDriftScoreKey, score);
}
void DriftScoreStorage::SetTotalNearMisses(int count) {
    StoreCount(NearMissesKey, count);
}
void DriftScoreStorage::SetTotalBurnouts(int count) {
    StoreCount(BurnoutsKey, count);
}
void DriftScoreStorage::SetTotalDirectionChanges(int count) {
    StoreCount(DirectionChangesKey, count);
}

void DriftScoreStorage::AddToTotalScore(double amount) {
    // False for zero, negative amounts and NaN, so the total cannot shrink here. A total of 1000
    // plus 12.5 stores 1012.5.
    if (amount > 0) SetTotalScore(TotalScore() + amount);
}

void DriftScoreStorage::RegisterDriftScore(double driftScore) {
    // A tie writes nothing, which spares a save.
    if (driftScore > BestDriftScore()) SetBestDriftScore(driftScore);
}

void DriftScoreStorage::ResetAll() {
    for (const char* key : {TotalScoreKey, BestDriftScoreKey, NearMissesKey, BurnoutsKey, DirectionChangesKey})
        Preferences::Delete(key);
    // One save covers the five deletions. The progression manager's run scores and unlock flags
    // have other keys and survive.
    Preferences::Save();
}

bool DriftScoreStorage::HasMetSkillRequirementsForGusheshe() {
    return MeetsGushesheRequirements(TotalNearMisses(), TotalBurnouts(), TotalDirectionChanges());
}

bool DriftScoreStorage::MeetsGushesheRequirements(int nearMisses, int burnouts, int directionChanges) {
    // All three must hold: 25, 10 and 15 pass, while 100, 100 and 14 do not.
    return nearMisses >= kGushesheNearMisses && burnouts >= kGushesheBurnouts &&
           directionChanges >= kGushesheDirectionChanges;
}

}  // namespace gravlin

/*
 * Picks animations for standing and seated spectators from an intensity computed from the player's
 * car. Figures are collected on creation and given staggered switch times at start; after that,
 * OnFrame runs a pass over both groups once per decision interval. Each pass visits a batch, with
 * a cursor that carries on where the last pass stopped, and Decide sets how long a figure is then
 * left alone.
 */
#include "gameplay/crowd/crowd_behavior_director.h"

#include "platform/core/random.h"
#include "platform/render/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

constexpr float kFirstSwitchFrom = 0.05f, kFirstSwitchTo = 0.8f;  ///< s; so that the crowd does not move as one

std::vector<Ref<Animator>> FiguresBelow(const SceneObject* root) {
    std::vector<Ref<Animator>> figures;
    if (root)
        for (Animator* figure : root->GetAllBelow<Animator>(Inactive::Include)) figures.emplace_back(figure);
    return figures;
}

}  // namespace

float CrowdBehaviorDirector::Intensity(const VehicleController& car) {
    const float speed = Clamp01(car.currentSpeed / std::max(car.topSpeed, 1.0f));
    const float drift = Clamp01(car.currentDriftAmount * 1.25f);
    // Half of top speed with a drift amount of 0.4 gives 0.35 * 0.5 + 0.85 * 0.5 = 0.6. The bonus
    // for an active drift lifts that to 0.75, past the default high threshold of 0.72.
    const float intensity = Clamp01(0.35f * speed + 0.85f * drift);
    return car.isDrifting ? Clamp01(intensity + 0.15f) : intensity;
}

void CrowdBehaviorDirector::OnCreate() {
    // Done on creation so that the lists are filled before OnStart hands out speeds and first
    // switch times.
    if (autoCollectOnStart) CollectFigures();
}

void CrowdBehaviorDirector::CollectFigures() {
    standingAnimators = FiguresBelow(standingCrowdRoot);
    seatedAnimators = FiguresBelow(seatedCrowdRoot);
}

void CrowdBehaviorDirector::HandleVehicleSpawned(VehicleController* vehicle) {
    playerVehicle = vehicle;
}

void CrowdBehaviorDirector::OnStart() {
    if (VehicleSpawnManager* spawner = VehicleSpawnManager::Instance()) {
        if (!playerVehicle) playerVehicle = spawner->SpawnedVehicle();
        spawner->OnVehicleSpawned.Subscribe(this, [this](VehicleController& car) { HandleVehicleSpawned(&car); });
    }
    Random& random = Random::Shared();
    for (auto* figures : {&standingAnimators, &seatedAnimators}) {
        for (Animator* figure : *figures) {
            if (!figure) continue;
            figure->SetSpeed(random.Range(minAnimSpeed, maxAnimSpeed));
            nextSwitchTime[figure] = Time::Now() + random.Range(kFirstSwitchFrom, kFirstSwitchTo);
        }
    }
}

void CrowdBehaviorDirector::OnDestroy() {
    if (VehicleSpawnManager* spawner = VehicleSpawnManager::Instance()) spawner->OnVehicleSpawned.Unsubscribe(this);
}

void CrowdBehaviorDirector::OnFrame() {
    if (!playerVehicle || Time::Now() < nextDecisionTime) return;
    nextDecisionTime = Time::Now() + decisionInterval;
    const float intensity = Intensity(*playerVehicle);
    StandingPass(intensity);
    SeatedPass(intensity);
}

void CrowdBehaviorDirector::StandingPass(float intensity) {
    Random& random = Random::Shared();
    // Capping at the list size visits a figure at most once per pass, and an empty list gives no
    // visits, so the modulo below never divides by zero. With 100 figures and batches of 24, a
    // full round takes five passes.
    const int visits = std::min<int>(standingBatchSize, std::ssize(standingAnimators));
    for (int visit = 0; visit < visits; ++visit) {
        Animator* figure = standingAnimators[standingCursor];
        standingCursor = (standingCursor + 1) % standingAnimators.size();
        // The cursor has already moved on, so a missing figure or one still holding its state uses
        // up a visit but does not block the others.
        if (!figure || Time::Now() < nextSwitchTime[figure]) continue;
        if (intensity >= highHypeThreshold) {
            // High excitement mixes 65% jumping with 35% cheering and uses shorter holds than the
            // calmer branches, so the stand changes faster.
            Decide(*figure, random.Chance(0.65f) ? standingHypeState : standingCheerState, 0.35f, 0.95f);
        } else if (intensity >= mediumHypeThreshold) {
            Decide(*figure, random.Chance(0.7f) ? standingCheerState : standingIdleState, 0.75f, 1.6f);
        } else {
            Decide(*figure, standingIdleState, 0.75f, 1.6f);
        }
    }
}

void CrowdBehaviorDirector::SeatedPass(float intensity) {
    Random& random = Random::Shared();
    // The hold shrinks from 1.8 s at rest to 0.6 s at full intensity. With the spread of 0.75 to
    // 1.25 used below, that means 1.35 to 2.25 s and 0.45 to 0.75 s.
    const float keep = 1.8f - 1.2f * intensity;  ///< s
    const int visits = std::min<int>(seatedBatchSize, std::ssize(seatedAnimators));
    for (int visit = 0; visit < visits; ++visit) {
        Animator* figure = seatedAnimators[seatedCursor];
        seatedCursor = (seatedCursor + 1) % seatedAnimators.size();
        if (!figure || Time::Now() < nextSwitchTime[figure]) continue;
        // The chance to cheer rises evenly from 8% at rest to 55% at full intensity, with no
        // thresholds as in the standing pass.
        const bool cheers = random.Chance(0.08f + 0.47f * intensity);
        Decide(*figure, cheers ? seatedCheerState : seatedIdleState, 0.75f * keep, 1.25f * keep);
    }
}

void CrowdBehaviorDirector::Decide(Animator& figure, const std::string& state, float keepFrom, float keepTo) {
    Random& random = Random::Shared();
    // A figure without the state keeps its current animation but still gets a new speed and hold
    // time, so it is not tried again on the very next visit.
    if (figure.HasState(state)) figure.CrossFade(state, crossFadeTime);
    figure.SetSpeed(random.Range(minAnimSpeed, maxAnimSpeed));
    nextSwitchTime[&figure] = Time::Now() + random.Range(keepFrom, keepTo);
}

}  // namespace gravlin

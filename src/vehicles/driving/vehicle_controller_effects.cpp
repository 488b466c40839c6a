// Tyre smoke and skid trails.

#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

constexpr float kLeastIntensity = 0.08f;
// Above 1, this keeps weak smoke sparse: intensity 0.5 yields about 38% of the full rate.
constexpr float kEmissionExponent = 1.4f;
constexpr float kThinnestPuff = 0.6f;                    ///< share of the smoke's alpha
constexpr Color kBurntRubber{0.9f, 0.85f, 0.75f, 1.1f};  ///< tints the smoke of a burnout

constexpr float kTrailStartIntensity = 0.2f;
constexpr float kThinnestTrail = 0.01f;      ///< m
constexpr float kTrailPointSpacing = 0.04f;  ///< m
constexpr Vec3 kTrailBelowSmoke{0, -0.05f, 0};
constexpr int kTrailDecalLayer = 6;

// The rows below are filled by position, so the order of the fields matters. The infinite defaults
// make std::max keep the car's own value where a look sets no floor.
struct SmokeLook {
    Color light;
    Color dense;
    float mostEmission = 0;  ///< particles a second
    float thresholdShift = 0;
    float leastThreshold = -INFINITY;
    float leastSpeed = -INFINITY;
};

/// In the order of VehicleSmokeCharacter.
constexpr SmokeLook kSmokeLooks[] = {
    {{0.95f, 0.95f, 0.95f, 0.25f}, {0.88f, 0.88f, 0.88f, 0.55f}, 8, 0, 5.5f},
    {{0.9f, 0.9f, 0.9f, 0.3f}, {0.78f, 0.78f, 0.78f, 0.65f}, 10},
    {{0.82f, 0.82f, 0.84f, 0.35f}, {0.6f, 0.62f, 0.68f, 0.72f}, 13, -0.5f, 3.5f},
    {{0.55f, 0.55f, 0.55f, 0.4f}, {0.28f, 0.28f, 0.28f, 0.8f}, 15, 0, 7, 5},
    {{0.88f, 0.88f, 0.88f, 0.4f}, {0.7f, 0.7f, 0.72f, 0.78f}, 15, -0.8f, 3.5f},
    {{0.96f, 0.96f, 0.96f, 0.28f}, {0.82f, 0.82f, 0.82f, 0.7f}, 12, -0.5f, 4},
};

// The near-black base is opaque; the fading comes from the gradient that SetUpTrails gives each
// trail, which alpha blending lets show.
std::shared_ptr<Material> MakeTrailMaterial() {
    return MakeMaterial({.name = "DriftTrail",
                         .color = {0.04f, 0.03f, 0.03f, 1},
                         .blend = Blend::Alpha,
                         .twoSided = true,
                         .decalLayer = kTrailDecalLayer,
                         .shader = Shader::kUnlit});
}

}  // namespace

// Adjusts the tuning fields in place, so it is meant to run once: for MuscleSport a smokeThreshold
// of 5 becomes 4.5, and a second call would lower it to 4.
void VehicleController::ApplySmokeCharacter() {
    const auto index = static_cast<size_t>(smokeCharacter);
    // A value outside the enum leaves colours and limits as they were.
    if (index >= std::size(kSmokeLooks)) return;
    const SmokeLook& look = kSmokeLooks[index];
    smokeColorLight = look.light;
    smokeColorDense = look.dense;
    maxSmokeEmissionRate = std::min(maxSmokeEmissionRate, look.mostEmission);
    smokeThreshold = std::max(smokeThreshold + look.thresholdShift, look.leastThreshold);
    minSmokeSpeed = std::max(minSmokeSpeed, look.leastSpeed);
}

void VehicleController::CreateTrailObjects() {
    // Works on a copy, so dropping entries here does not remove smoke effects from the car.
    std::vector<Ref<ParticleSystem>> sources = tireSmokeEffects;
    std::erase(sources, nullptr);
    const auto isInFront = [&](const ParticleSystem* smoke) {
        return Object().PointToLocal(smoke->Object().Position()).z > 0;
    };
    // Prefers the rear: with two sources in front and two behind, only the rear pair gets trails.
    // If all of them are in front they are kept, or the car would leave no marks.
    if (!std::ranges::all_of(sources, isInFront)) std::erase_if(sources, isInFront);
    for (const auto& smoke : sources) {
        SceneObject& holder = smoke->Object().AddChild(fmt::format("DriftTrail_{}", driftTrailRenderers.size()));
        driftTrailRenderers.emplace_back(holder.Add<TrailRenderer>());
    }
}

void VehicleController::SetUpTrails() {
    // Trails that were assigned beforehand are kept, but they are still restyled and moved below.
    if (driftTrailRenderers.empty()) CreateTrailObjects();
    if (!driftTrailMaterial) {
        if (!Shader::Exists(Shader::kUnlit))
            return Log::Warning(
                "[VehicleController] No shader found for trail material, skipping trail initialization");
        driftTrailMaterial = MakeTrailMaterial();
    }
    for (TrailRenderer* trail : driftTrailRenderers) {
        if (!trail) continue;
        trail->material = driftTrailMaterial;
        trail->lifetime = trailFadeTime;
        // Zero width until ShowTyreEffects sets one from the intensity.
        trail->startWidth = trail->endWidth = 0;
        trail->minVertexDistance = kTrailPointSpacing;
        trail->receivesShadow = true;
        // With trailMaxOpacity at 0.82, the opacity runs from 0.82 through 0.33 halfway to 0 at
        // the end.
        trail->gradient = {{0, {0.05f, 0.03f, 0.03f, trailMaxOpacity}},
                           {0.5f, {0.1f, 0.08f, 0.08f, 0.4f * trailMaxOpacity}},
                           {1, {0.15f, 0.12f, 0.12f, 0}}};
        trail->emitting = false;
        trail->Object().SetLocalPosition(kTrailBelowSmoke);
    }
}

void VehicleController::UpdateTyreEffects() {
    // A burnout needs no drift and skips the speed and intensity limits; its smoke starts at half
    // strength.
    if (isBurningOut) return ShowTyreEffects(currentSpeed > 0, Lerp(0.5f, 1, burnoutIntensity));
    // The slips are those last stored by LimitWheelSlip. The check for an empty list is needed
    // because std::ranges::max must not be given an empty range.
    const float slip = wheelSlipAmounts.empty() ? 0 : std::ranges::max(wheelSlipAmounts);
    // The stronger of the two counts: with a threshold of 5, a slip of 7.5 gives 0.5, which a
    // drift amount of 0.7 overrides.
    const float intensity = std::max(currentDriftAmount, Progress(smokeThreshold, 2 * smokeThreshold, slip));
    ShowTyreEffects(isDrifting && currentSpeed > minSmokeSpeed && intensity > kLeastIntensity, intensity);
}

void VehicleController::ShowTyreEffects(bool active, float intensity) {
    ShowSmoke(active, Clamp01(intensity));
    // Trails need more than smoke does: at 0.6 the width is 0.09 m, and under about 0.24 it stays
    // within kThinnestTrail, so a weak drift smokes without leaving marks.
    const float width = trailMaxWidth * Progress(kTrailStartIntensity, 1, intensity);
    for (TrailRenderer* trail : driftTrailRenderers) {
        if (!trail) continue;
        trail->emitting = active && width > kThinnestTrail;
        trail->startWidth = width;
        trail->endWidth = 0;
    }
}

void VehicleController::ShowSmoke(bool active, float intensity) {
    for (ParticleSystem* smoke : tireSmokeEffects)
        if (smoke) smoke->emitting = active;
    // Stopping only switches emission off; rate, size and colour keep their last values until
    // smoke is next shown.
    if (!active) return;

    Color color = Lerp(smokeColorLight, smokeColorDense, intensity);
    Between<Vec3> rise{{-0.03f, 0.1f, 0.05f}, {0.03f, 0.3f, 0.15f}};
    if (isBurningOut) {
        // Halving the intensity limits the tint to half its strength, so a full burnout takes blue
        // down to 0.875 of its value.
        color = Lerp(color, color * kBurntRubber, burnoutIntensity / 2);
        // Replaces the gentle drift rise and grows with the burnout, so its smoke climbs fastest
        // at full intensity.
        rise = {Vec3{-0.08f, 0.4f, 0.1f} * burnoutIntensity, Vec3{0.08f, 1, 0.35f} * burnoutIntensity};
    }
    const float rate = std::pow(intensity, kEmissionExponent) * maxSmokeEmissionRate;
    for (ParticleSystem* smoke : tireSmokeEffects) {
        if (!smoke) continue;
        smoke->emissionRate = rate;
        smoke->startSpeed = {Lerp(0.4f, 1.2f, intensity), Lerp(0.8f, 2.5f, intensity)};
        smoke->startSize = {Lerp(0.3f, 0.8f, intensity), Lerp(0.6f, 1.6f, intensity)};
        // Puffs range from 60% of the colour's alpha to all of it, so they are not equally dense.
        smoke->startColor = {color.WithAlpha(color.a * kThinnestPuff), color};
        smoke->velocityOverLifetime = rise;
    }
}

}  // namespace gravlin

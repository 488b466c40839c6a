/*
 * Advances a 24-hour clock every frame and derives the sun's angle, its brightness and the state
 * of the night lights from it. Start-up picks the hour, collects the lights and sets them at once;
 * after that the lights are looked at only when the whole hour changes, and they switch group by
 * group in a routine. The sun follows the clock on every frame.
 */
#include "gameplay/arena/daynight_system.h"

#include "game_state/quilmar_event_flyer.h"
#include "gameplay/arena/event_start_hours.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace gravlin {
namespace {

constexpr float kHoursPerDay = 24;
constexpr float kSunriseHour = 6, kSunsetHour = 18;
/// Daylight lingers and the night hurries by.
constexpr float kDayPace = 0.8f, kNightPace = 1.5f;

}  // namespace

void DaynightSystem::OnStart() {
    if (SceneObject* sun = Scene::FindTagged(kSunTag); sun && !sunlightSource) sunlightSource = sun->Get<Light>();
    if (sunlightSource) {
        // Must be read before the first ApplySunTransforms, which overwrites the light's intensity
        // with a share of this value.
        ogSunlightIntensity = sunlightSource->intensity;
        const Vec3 angles = ToEuler(sunlightSource->Object().Rotation());
        sunRotationY = angles.y;
        sunRotationZ = angles.z;
    }
    InitializeEventTimeOfDay();
    lastCheckedHour = gHour();
    FindAndCategorizeNightLights();
    // Forced, because `lightsAreOn` starts as false and a daytime start would otherwise leave
    // lights that are active in the scene burning.
    UpdateLightsState(true);
    ApplySunTransforms();
}

void DaynightSystem::OnFrame() {
    const bool isNight = currentTimeOfDay < kSunriseHour || currentTimeOfDay >= kSunsetHour;
    // With a 10-minute day the base rate is 24 / 600 = 0.04 h per second. The 12 day hours run at
    // 0.032 and last 375 s; the 12 night hours run at 0.06 and last 200 s.
    currentTimeOfDay += Time::Delta() * kHoursPerDay / (dayLengthInMinutes * 60) * (isNight ? kNightPace : kDayPace);
    if (currentTimeOfDay >= kHoursPerDay) currentTimeOfDay -= kHoursPerDay;

    if (gHour() != lastCheckedHour) {
        lastCheckedHour = gHour();
        UpdateLightsState(false);
    }
    ApplySunTransforms();
}

void DaynightSystem::InitializeEventTimeOfDay() {
    const std::string id = ToLower(ActiveEvent::Id());
    const std::optional<float> hour = EventStartHour(id);
    currentTimeOfDay = hour ? *hour : GetRandomStartTime();
    if (id.empty()) return;
    Log::Info("[DaynightSystem] Event '{}' started at {:02}:{:02} (timeOfDay={:.1f}h)", id, gHour(), gMinute(),
              currentTimeOfDay);
}

float DaynightSystem::GetRandomStartTime() {
    Random& random = Random::Shared();
    const float draw = random.Value();
    if (draw < 0.5f) return random.Range(9, 16);
    if (draw < 0.75f) return random.Range(17, 19.5f);
    // The range runs past midnight and is wrapped, so 24 becomes 0.
    return std::fmod(random.Range(20, 25), kHoursPerDay);
}

void DaynightSystem::FindAndCategorizeNightLights() {
    LightGroup* const stages[] = {&stage1Lights, &stage2Lights, &stage3Lights};
    for (SceneObject* light : Scene::FindAllTagged(kNightLightTag)) {
        // The count before the push deals the lights out in turn: the first, fourth and seventh go
        // to stage 1.
        stages[allFoundLights.size() % std::size(stages)]->push_back(light);
        allFoundLights.push_back(light);
    }
    Log::Info("[DaynightSystem] Automatically found and staged {} '{}' objects!", allFoundLights.size(),
              kNightLightTag);
}

void DaynightSystem::UpdateLightsState(bool forceInstant) {
    // The "or" joins the two sides of midnight: with 18 and 6, hours 18 to 23 and 0 to 5 are on.
    // It relies on `turnOnHour` being the later of the two.
    const bool on = gHour() >= turnOnHour || gHour() < turnOffHour;
    if (on == lightsAreOn && !forceInstant) return;
    lightsAreOn = on;
    if (forceInstant) {
        SetListActiveState(allFoundLights, on);
        return;
    }
    // A sequence still running would go on switching groups the opposite way.
    cinematicSequenceCoroutine.Stop();
    cinematicSequenceCoroutine = StartRoutine(CinematicLightsSequence(on));
}

Routine DaynightSystem::CinematicLightsSequence(bool turnOn) {
    const float delay = turnOn ? stageStaggerDelay : stageStaggerDelay / 2;
    // Going off runs through the groups in reverse, so the last to light up is the first to go
    // dark.
    SetListActiveState(turnOn ? stage1Lights : stage3Lights, turnOn);
    co_await Seconds(delay);
    SetListActiveState(stage2Lights, turnOn);
    co_await Seconds(delay);
    SetListActiveState(turnOn ? stage3Lights : stage1Lights, turnOn);
}

void DaynightSystem::SetListActiveState(const LightGroup& lights, bool state) {
    for (const Ref<SceneObject>& light : lights) {
        if (light) light->SetActive(state);
    }
}

void DaynightSystem::ApplySunTransforms() {
    if (!sunlightSource) return;
    // Puts the sun on the horizon at 6 h (0 degrees), overhead at 12 h (90) and back on the
    // horizon at 18 h (180). Midnight gives -90, wrapped to 270, where the sine is negative and
    // the clamp below makes the light dark.
    const float elevation = Wrap(currentTimeOfDay / kHoursPerDay * 360 - 90, 360);
    sunlightSource->Object().SetRotation(FromEuler(elevation, sunRotationY, sunRotationZ));
    sunlightSource->intensity = Clamp01(std::sin(Radians(elevation))) * ogSunlightIntensity;
}

}  // namespace gravlin

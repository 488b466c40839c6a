#pragma once

#include "platform/scene/scene_object.h"

namespace gravlin {

class Light;

/// Runs the arena's clock from the event's hour, turns the sun with it and switches the night lights at dusk and dawn.
class DaynightSystem : public Component {
public:
    static constexpr const char* kSunTag = "Sun";
    /// A night light must be active when the scene starts, or it is not found.
    static constexpr const char* kNightLightTag = "EventNight_Lighting";

    Ref<Light> sunlightSource;  ///< found by its tag when not set
    float dayLengthInMinutes = 10;
    float currentTimeOfDay = 6;  ///< h, 0..24
    int turnOnHour = 18;
    int turnOffHour = 6;
    float stageStaggerDelay = 0.4f;  ///< s between groups coming on; they go off twice as fast

    int gHour() const { return FloorToInt(currentTimeOfDay); }
    int gMinute() const { return FloorToInt((currentTimeOfDay - static_cast<float>(gHour())) * 60); }

private:
    using LightGroup = std::vector<Ref<SceneObject>>;

    void OnStart() override;
    void OnFrame() override;

    void InitializeEventTimeOfDay();
    static float GetRandomStartTime();
    void FindAndCategorizeNightLights();
    void UpdateLightsState(bool forceInstant);
    Routine CinematicLightsSequence(bool turnOn);
    static void SetListActiveState(const LightGroup& lights, bool state);
    void ApplySunTransforms();

    int lastCheckedHour = -1;
    float ogSunlightIntensity = 0;
    bool lightsAreOn = false;
    float sunRotationY = 0;  ///< degrees
    float sunRotationZ = 0;  ///< degrees
    LightGroup stage1Lights, stage2Lights, stage3Lights;
    LightGroup allFoundLights;
    RoutineHandle cinematicSequenceCoroutine;
};

}  // namespace gravlin

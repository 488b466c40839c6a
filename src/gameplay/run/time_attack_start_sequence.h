#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace gravlin {

class Animator;
class AudioSource;
class Label;
class TimeAttackManager;
class VehicleSpawnManager;
struct AudioClip;

/// Holds the cars through the intro and the 3-2-1, and starts the run at "GO!".
class TimeAttackStartSequence : public Component {
public:
    Ref<VehicleSpawnManager> vehicleSpawner;   ///< found when not set
    Ref<TimeAttackManager> timeAttackManager;  ///< found when not set
    Ref<Label> countdownText;
    Ref<Animator> cinematicCameraAnimator;
    Ref<AudioSource> audioSource;
    std::string introState = "Intro";
    std::string countdownState = "Countdown";
    std::string goState = "Go";
    std::shared_ptr<const AudioClip> countdownTickClip;
    std::shared_ptr<const AudioClip> goClip;
    float introDelay = 0.5f;   ///< s
    float stepDuration = 1;    ///< s
    float goDuration = 0.75f;  ///< s
    int countdownFrom = 3;

private:
    void OnStart() override { StartRoutine(RunSequence()); }

    Routine RunSequence();
    Routine WaitUntilReady();
    void Go();
    void SetCountdownText(std::string value, Color color, float scale) const;
    void PlayTick() const { Play(countdownTickClip); }
    void PlayGo() const { Play(goClip); }
    void Play(const std::shared_ptr<const AudioClip>& clip) const;
    void PlayCameraState(const std::string& stateName) const;
};

}  // namespace gravlin

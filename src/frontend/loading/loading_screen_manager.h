#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace gravlin {

class Label;
class Picture;
class Slider;
class Texture;

/// The loading scene: shows what the launcher left in `SceneTransitionPayload` and loads its target.
class LoadingScreenManager : public Component {
public:
    std::string fallbackTargetSceneName = "MainMenu";
    float minimumDisplayTime = 0.75f;  ///< s of real time
    // Every widget is optional.
    Ref<Picture> backgroundImage;
    Ref<Label> eventNameText;
    Ref<Label> vehicleNameText;
    Ref<Label> tipText;
    Ref<Label> loadingStatusText;
    Ref<Slider> progressSlider;
    std::vector<std::string> loadingTips = BuiltInTips();

    static constexpr const char* kDefaultTip =
        "Drifting is the main source of Dx. Hold a clean angle and stay in control.";

    void BeginLoad();

private:
    static std::vector<std::string> BuiltInTips();

    void OnStart() override { BeginLoad(); }
    Routine LoadTargetScene();
    void ApplyMetadata(const std::string& eventName, const std::string& vehicleName, const std::string& tip,
                       const std::shared_ptr<Texture>& backgroundArt) const;
    std::string GetRandomTip() const;
    void UpdateProgress(float normalizedProgress) const;

    RoutineHandle loadRoutine;
};

}  // namespace gravlin

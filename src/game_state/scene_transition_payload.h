#pragma once

#include <memory>
#include <string>

namespace gravlin {

class Texture;

/// What a launcher leaves for the loading scene.
struct SceneTransitionPayload {
    std::string TargetSceneName;
    std::string SourceSceneName;
    std::string EventName;
    std::string VehicleName;
    std::string LoadingTip;  ///< empty: the loading scene picks one
    std::shared_ptr<Texture> BackgroundArt;

    bool HasTargetScene() const { return !TargetSceneName.empty(); }

    static const SceneTransitionPayload& Current();
    static void SetTransition(SceneTransitionPayload transition);
    static void Clear() { SetTransition({}); }

    /// Sets the transition and loads the loading scene, or the target itself when `loadingSceneName` is empty.
    static void Launch(SceneTransitionPayload transition, std::string_view loadingSceneName);
};

}  // namespace gravlin

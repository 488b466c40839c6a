#pragma once

#include "platform/scene/scene_object.h"

namespace gravlin {

/// Fills the stands as the player's rank rises, by switching clusters of spectators on and off.
class ArenaDynamicCrowdScaler : public Component {
public:
    static constexpr const char* kClusterTag = "SpectatorCluster";

    std::string clusterTag = kClusterTag;
    float minimumRookieDensity = 0.1f;  ///< attendance at the lowest rank
    bool respectPlayerCrowdSetting = true;

    /// Re-seeds the shared random generator from the best run, so that the same people keep the same seats.
    void RecalculateCrowd();

private:
    void OnEnable() override;
    void OnStart() override { RecalculateCrowd(); }
    void OnDisable() override;

    void LocateCrowd();
    float ComputeBaseDensity() const;

    std::vector<Ref<SceneObject>> allSpectatorClusters;
    float baseDensity = 0;
};

}  // namespace gravlin

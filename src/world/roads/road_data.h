#pragma once

#include "platform/scene/component.h"
#include "world/roads/road_profile_so.h"

namespace gravlin {
class MeshCollider;
class MeshRenderer;
}  // namespace gravlin

namespace gravlin::Morvenda::RoadBuilder {

class MorvendaSpline;

/// Ties a road object's spline to its profile and its look.
class RoadData : public Component {
public:
    bool hasBarriers = true;
    bool hasWaypoints = true;
    Ref<SceneObject> waypointRoot;

    const RoadProfileSO* Profile() const { return profile.get(); }
    const RoadAppearanceSO* Appearance() const { return appearance.get(); }
    void SetProfile(std::shared_ptr<RoadProfileSO> value) { profile = std::move(value); }
    void SetAppearance(std::shared_ptr<RoadAppearanceSO> value) { appearance = std::move(value); }

    /// These three are the object's own components, or none.
    MorvendaSpline* Spline() const;
    MeshRenderer* BakedRenderer() const;
    MeshCollider* BakedCollider() const;

    /// Gives the object the whole road, walls included, to draw and to drive on. A road without a profile or without
    /// length gets nothing.
    void Bake();
    /// Replaces what was baked with a road that stops short of its ends by so many metres.
    void Trim(float startOffset, float endOffset);

private:
    std::shared_ptr<RoadProfileSO> profile;
    std::shared_ptr<RoadAppearanceSO> appearance;
};

}  // namespace gravlin::Morvenda::RoadBuilder

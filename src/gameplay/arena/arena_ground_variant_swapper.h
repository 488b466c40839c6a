#pragma once

#include "platform/scene/scene.h"

namespace gravlin {

struct GroundVariant {
    std::string eventId;
    ObjectTemplate variantPrefab;
    Vec3 positionOffset;
    float heightOffset = 0;  ///< m
    Vec3 rotationOffset;     ///< Euler degrees
};

/// Puts the chosen event's ground under its own object.
class ArenaGroundVariantSwapper : public Component {
public:
    std::vector<GroundVariant> variants;
    ObjectTemplate defaultVariantPrefab;
    Vec3 defaultPositionOffset;
    float defaultHeightOffset = 0;  ///< m
    Vec3 defaultRotationOffset;     ///< Euler degrees
    bool clearPrevious = true;

    void ApplyActiveVariant();

private:
    void OnCreate() override { ApplyActiveVariant(); }
    GroundVariant VariantFor(const std::string& eventId) const;

    Ref<SceneObject> currentInstance;
};

}  // namespace gravlin

#pragma once

#include "platform/scene/scene.h"

namespace gravlin {

struct ObstacleLayoutPreset {
    std::string eventId;
    ObjectTemplate obstacleLayoutPrefab;
};

/// Places the chosen event's obstacles at the world's origin.
class ArenaObstacleManager : public Component {
public:
    std::vector<ObstacleLayoutPreset> layoutPresets;
    ObjectTemplate openTarmacDefaultPrefab;

    void InjectActiveLayout();

private:
    void OnCreate() override { InjectActiveLayout(); }
};

}  // namespace gravlin

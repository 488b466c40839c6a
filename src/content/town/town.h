#pragma once

#include "content/town/street_plan.h"
#include "platform/scene/component.h"

namespace gravlin {

/// On the root of the township: `Scene::Find<Township>()`.
class Township : public Component {
public:
    town::StreetPlan plan;
};

/// Makes the town's road and terrain profiles, props and materials known as resources.
void RegisterTown();

/// Builds the township round the arena, with the spawn points, as part of a scene's build. What the scene holds
/// already is left alone, also by the visibility grid. None, and an error in the log, when its files are damaged.
Township* BuildTown();

}  // namespace gravlin

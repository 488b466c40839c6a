#pragma once

#include "content/town/street_plan.h"
#include "platform/scene/scene_object.h"

namespace gravlin::races {

/// Four rival drivers in sports cars, parked until a race calls them to its grid.
void AddRivals(SceneObject& parent, const town::StreetPlan& plan);

}  // namespace gravlin::races

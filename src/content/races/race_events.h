#pragma once

#include "content/races/courses.h"
#include "platform/scene/scene_object.h"

namespace gravlin::races {

/// A race event on its course: area, panel, gates, grid and fly-through.
void AddRaceEvent(SceneObject& parent, const town::StreetPlan& plan, const Course& course);

}  // namespace gravlin::races

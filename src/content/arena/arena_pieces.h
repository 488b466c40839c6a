#pragma once

#include "platform/scene/scene_object.h"

/// What `BuildArena` is made of.
namespace gravlin::arena {

/// The floor that cars drive on, and the tyre walls that keep them on it.
void AddEnclosure(SceneObject& arena, bool gatesOpen);
/// The event's tarmac and obstacles.
void AddEventDressing(SceneObject& arena);
/// The sun, its clock and the floodlights.
void AddLighting(SceneObject& arena);
void AddLandscape(SceneObject& arena);
/// The boards round the pitch that carry the platform's adverts, and the manager that deals them out.
void AddAdBoards(SceneObject& arena);
/// The grandstands with their crowd, and the judges' tower.
void AddStands(SceneObject& arena);

}  // namespace gravlin::arena

#pragma once

#include "platform/physics/simulation/dynamics.h"

namespace gravlin {

class PhysicsWorld;

/// Where a body that set out from `start` for `destination` ends up if it may sink no more than a hand's breadth into
/// scenery: deep enough for the solver to find the contact in the next step, and never through it. Motion along the
/// surface is kept. `hull` is in the body's axes.
Vec3 StopAtScenery(PhysicsWorld& world, const Bounds& hull, const Motion& start, Vec3 destination);

}  // namespace gravlin

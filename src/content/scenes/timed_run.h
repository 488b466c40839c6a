#pragma once

namespace gravlin {

/// Progression, the run's clock, the narrator and the tips; they outlive the scene.
void AddRunServices();

/// What makes a scene a timed run: scorer and HUD, intro and countdown, and the run-end screen.
void AddTimedRun();

}  // namespace gravlin

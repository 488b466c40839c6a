#pragma once

#include <cstdint>

/// The game's clocks. Scaled time stands still while the scale is 0; real time never does.
namespace gravlin::Time {

inline constexpr float kPhysicsStep = 0.02f;  ///< s

/// Scaled seconds since the start; inside a physics step, the time of that step.
double Now();
/// Scaled length of this frame; inside a physics step, `kPhysicsStep`.
float Delta();
double RealNow();
float RealDelta();
float Scale();
void SetScale(float scale);
int64_t FrameCount();

bool InPhysicsStep();
/// Physics steps begun so far.
int64_t StepCount();
/// How far this frame lies past the last physics step, in steps (0..1).
float StepFraction();

/// For the engine's loop.
void BeginFrame(double realSeconds);
/// Begins the next physics step if one is due.
bool NextStep();

}  // namespace gravlin::Time

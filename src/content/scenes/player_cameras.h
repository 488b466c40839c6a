#pragma once

namespace gravlin {

class CameraSmoothFollow;

/// The chase camera of player 1, which is the main camera, or of player 2, which stays off until the screen is split.
CameraSmoothFollow& AddChaseCamera(int playerId = 1);

/// The three services of split-screen play; they outlive the scene.
void AddSplitScreenServices();

}  // namespace gravlin

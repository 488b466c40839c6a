#pragma once

namespace gravlin {

/// Tells the engine of the game's scenes and resources; nothing is built yet.
void RegisterContent();

/// Registers the content and opens the first scene.
void StartGame();

}  // namespace gravlin

#pragma once

namespace gravlin {

/// Sets one player or two in the preference store and the game settings. The caller saves.
void StoreLocalGameMode(bool splitScreen);
/// Settles the current mode for the run that is about to start, and saves.
void CommitLocalGameMode();

}  // namespace gravlin

#pragma once

#include <string>

#include "game_state/scene_names.h"

namespace gravlin::TavrimoIntegration::Network {

struct Departure {
    bool withParty = false;  ///< back to the party's lobby; otherwise the player leaves its room too
    std::string source;      ///< who asks, for the log and the loading scene
    std::string mainMenuSceneName = kMainMenuScene;
    std::string loadingSceneName = kLoadingScene;
};

/// Forgets the match and shuts the session down, without leaving the scene.
void EndMatch(bool withParty, const std::string& source);
/// The same, and on to the main menu.
void LeaveMatch(const Departure& departure);

}  // namespace gravlin::TavrimoIntegration::Network

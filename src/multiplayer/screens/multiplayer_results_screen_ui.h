#pragma once

#include "game_state/scene_names.h"
#include "multiplayer/referee/race_state.h"
#include "platform/scene/singleton.h"

namespace gravlin {
class Label;
}

namespace gravlin::TavrimoIntegration::UI {

struct ResultEntry {
    int placement = 0;
    ClientId clientId = 0;
    std::string playerName;
    float driftScore = 0;
    float bestDriftScore = 0;
    bool isDNF = false;
    bool isLocalPlayer = false;
};

/// The end of an online race: the placements from the best source at hand, and the way back to the menu.
class MultiplayerResultsScreenUI : public Component, public Singleton<MultiplayerResultsScreenUI> {
public:
    std::string mainMenuSceneName = kMainMenuScene;
    std::string loadingSceneName = kLoadingScene;

    bool IsShown() const { return resultsRoot && resultsRoot->IsActive(); }

    void HandleSignedReceiptReceived(const std::string& signedReceipt);
    /// The party's host takes everybody back to the lobby; anybody else leaves alone.
    void HandleReturnToMainMenu();
    void ExecuteReturnToLobby();

private:
    void OnCreate() override;
    void OnStart() override;

    void HandlePhaseChanged(Network::RacePhase phase);
    void HandleRaceFinished(const std::vector<Network::PlayerRaceState>& ranking);
    void HandleSubmissionComplete(const std::string& matchId, bool success);
    void PopulateFallbackResults();
    void RequestReturnPartyToLobby();
    void ExecuteSoloReturnToMainMenu();
    void DisconnectAndLoadScene(bool isPartyReturn);

    void BuildUIHierarchy();
    void ShowResults(const std::vector<ResultEntry>& entries);

    Ref<SceneObject> resultsRoot;
    Ref<Label> winnerText;
    Ref<SceneObject> rowsContainer;
    Ref<Label> localPlayerSummaryText;
    Ref<Label> submissionStatusText;  ///< shown when the platform did not keep this server's result
    Ref<Label> returnButtonText;
};

}  // namespace gravlin::TavrimoIntegration::UI

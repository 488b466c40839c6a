/*
 * Gathers the final placements of an online race, hands them to the results dialog and takes the
 * player out of the match. Entries come from the referee's ranking, from a signed receipt given to
 * HandleSignedReceiptReceived, or from the cars in the scene when neither is at hand. Each route
 * ends in ShowResults, which replaces what was shown before, so a better source may arrive late.
 * Leaving ends in DisconnectAndLoadScene, except where the server broadcasts the return of the
 * whole party.
 */
#include "multiplayer/screens/multiplayer_results_screen_ui.h"

#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/referee/race_messages.h"
#include "multiplayer/results/match_result_signer.h"
#include "multiplayer/results/match_result_submitter.h"
#include "multiplayer/session/host_election_manager.h"
#include "multiplayer/session/leave_match.h"
#include "multiplayer/session/local_driver.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/net/replication/net_session.h"
#include "platform/ui/label.h"

namespace gravlin::TavrimoIntegration::UI {
namespace {

using namespace Network;

/// The name on the driver's car, else the one in the record, else a made-up one.
std::string NameOfDriver(ClientId client, const std::string& recorded) {
    const auto* car = AuthoritativeNetworkVehicle::FindOwnedBy(client);
    const std::string name = car && !car->DriverName().empty() ? car->DriverName() : CleanDriverName(recorded);
    return name.empty() ? fmt::format("Driver_{}", client) : name;
}

/// From a `PlayerResult` or a `PlayerRaceState`.
ResultEntry EntryOf(const auto& driver) {
    // Without a session the local player is taken to be kServerClientId, so an offline game still
    // finds its own row.
    const NetSession* session = NetSession::Current();
    return {.placement = driver.finalPlacement,
            .clientId = driver.clientId,
            .playerName = NameOfDriver(driver.clientId, driver.playerId),
            .driftScore = driver.driftScore,
            .bestDriftScore = driver.bestDriftScore,
            .isDNF = driver.isDNF,
            .isLocalPlayer = driver.clientId == (session ? session->LocalClientId() : kServerClientId)};
}

// Keeps the order of the drivers. ShowResults names the first entry as the winner, so the list
// must come in already ranked.
std::vector<ResultEntry> EntriesOf(const auto& drivers) {
    std::vector<ResultEntry> entries;
    for (const auto& driver : drivers) entries.push_back(EntryOf(driver));
    return entries;
}

}  // namespace

// Only the instance that wins the claim builds the dialog. Any other keeps a null resultsRoot,
// which makes IsShown false and ShowResults do nothing.
void MultiplayerResultsScreenUI::OnCreate() {
    if (ClaimInstance()) BuildUIHierarchy();
}

void MultiplayerResultsScreenUI::OnStart() {
    // Only the game that referees the race submits its result, so only there does this ever say anything.
    if (auto* submitter = Scene::Find<MatchResultSubmitter>())
        submitter->OnSubmissionComplete.Subscribe(this, &MultiplayerResultsScreenUI::HandleSubmissionComplete);
    // With no referee in the scene the screen still opens through HandleSignedReceiptReceived.
    NetworkRaceDirector* referee = NetworkRaceDirector::Instance();
    if (!referee) return;
    referee->OnPhaseChanged.Subscribe(this, &MultiplayerResultsScreenUI::HandlePhaseChanged);
    referee->OnRaceFinished.Subscribe(this, &MultiplayerResultsScreenUI::HandleRaceFinished);
}

// Fills the screen from the cars when the race ends before a ranking has been shown. The IsShown
// test keeps this rougher list from replacing a ranking that came first; one that comes later
// replaces this list.
void MultiplayerResultsScreenUI::HandlePhaseChanged(RacePhase phase) {
    if (phase == RacePhase::Finished && !IsShown()) PopulateFallbackResults();
}

void MultiplayerResultsScreenUI::HandleRaceFinished(const std::vector<PlayerRaceState>& ranking) {
    ShowResults(EntriesOf(ranking));
}

// The text is written either way, but the label is active only on failure, so a later success
// hides an earlier message.
void MultiplayerResultsScreenUI::HandleSubmissionComplete(const std::string&, bool success) {
    const auto* submitter = Scene::Find<MatchResultSubmitter>();
    if (!submissionStatusText || !submitter) return;
    submissionStatusText->text = "THE SERVICES DID NOT KEEP THIS RESULT: " + submitter->LastFailure();
    submissionStatusText->Object().SetActive(!success);
}

// An empty receipt changes nothing on the screen. One that cannot be parsed, or that lists no
// placements, leads to the fallback from the cars, so the player still gets a result.
void MultiplayerResultsScreenUI::HandleSignedReceiptReceived(const std::string& signedReceipt) {
    if (signedReceipt.empty()) return;
    const Result<SignedMatchReceipt> receipt = FromJson<SignedMatchReceipt>(signedReceipt);
    if (!receipt) Log::Warning("[MultiplayerResultsScreenUI] Failed to parse signed receipt JSON: {}", receipt.Error());
    if (!receipt || receipt->placements.empty()) return PopulateFallbackResults();
    ShowResults(EntriesOf(receipt->placements));
}

// Builds driver records from the replicated cars alone. The playerId stays empty because
// NameOfDriver looks at the car's own name first, and isDNF keeps its default.
void MultiplayerResultsScreenUI::PopulateFallbackResults() {
    std::vector<PlayerRaceState> drivers;
    for (const AuthoritativeNetworkVehicle* car : Scene::FindAll<AuthoritativeNetworkVehicle>())
        drivers.push_back({.clientId = car->OwnerClientId(),
                           .driftScore = car->DriftScore(),
                           .bestDriftScore = car->BestDriftScore()});
    // Must run before EntriesOf, since the cars come in scene order and the first entry is shown
    // as the winner.
    RankDrivers(drivers, MatchGameMode::DriftArena);
    ShowResults(EntriesOf(drivers));
}

void MultiplayerResultsScreenUI::HandleReturnToMainMenu() {
    HostElectionManager::IsCurrentLocalPlayerHost() ? RequestReturnPartyToLobby() : ExecuteSoloReturnToMainMenu();
}

// Has three outcomes. A server with a referee broadcasts the return and does nothing more here; a
// connected client asks the server and then leaves as well; everyone else, such as a host without
// a referee, just leaves.
void MultiplayerResultsScreenUI::RequestReturnPartyToLobby() {
    Log::Info("[MultiplayerResultsScreenUI] Host requested ReturnPartyToLobby...");
    NetSession* session = NetSession::Current();
    if (session && session->IsServer() && NetworkRaceDirector::Instance())
        return NetworkRaceDirector::Instance()->BroadcastReturnPartyToLobby();
    if (session && session->IsListening() && !session->IsServer()) {
        session->SendToServer(RaceMessages::kRequestReturnParty);
        Log::Info("[MultiplayerResultsScreenUI] Sent RequestReturnPartyToLobby to server.");
    }
    ExecuteReturnToLobby();
}

void MultiplayerResultsScreenUI::ExecuteReturnToLobby() {
    Log::Info("[MultiplayerResultsScreenUI] Executing party return to lobby...");
    DisconnectAndLoadScene(true);
}

void MultiplayerResultsScreenUI::ExecuteSoloReturnToMainMenu() {
    Log::Info("[MultiplayerResultsScreenUI] Leaving match solo...");
    DisconnectAndLoadScene(false);
}

// The flag is the only difference between the party's return and a solo one; both go through
// LeaveMatch with the same scene names.
void MultiplayerResultsScreenUI::DisconnectAndLoadScene(bool isPartyReturn) {
    LeaveMatch({isPartyReturn, "MultiplayerResultsScreenUI", mainMenuSceneName, loadingSceneName});
}

}  // namespace gravlin::TavrimoIntegration::UI

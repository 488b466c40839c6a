/*
 * Drives the manual connection panel: it starts a host or a client from the typed address and
 * port, ends the session, and shows status and failures. StartHost() and StartClient() both go
 * through PrepareManualStart() and stop if it returns false. The panel hides once a start succeeds
 * and comes back on failures and disconnects.
 */
#include "multiplayer/cars/host_anti_cheat.h"
#include "multiplayer/screens/multiplayer_results_screen_ui.h"
#include "multiplayer/session/admission.h"
#include "multiplayer/session/endpoint.h"
#include "multiplayer/session/leave_match.h"
#include "multiplayer/session/multiplayer_match_controller.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/text_field.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

std::string TextOf(const TextField* field) {
    return field ? Trim(field->text) : "";
}

}  // namespace

void MultiplayerMatchController::ShowFailure(const std::string& message) {
    SetStatus(message);
    // The status text is set either way; only opening the panel over the results is held back.
    const auto* results = UI::MultiplayerResultsScreenUI::Instance();
    if (!results || !results->IsShown()) ShowUI();
}

bool MultiplayerMatchController::PrepareManualStart() {
    // A running session keeps its transport target and payload, as both are written only after
    // this check.
    if (session->IsListening()) return false;
    HostAntiCheat::Reset();
    const std::string address = TextOf(ipAddressInput);
    // An empty or missing address field means the loopback address, this same device.
    AimAt(*session->GetTransport(), {address.empty() ? "127.0.0.1" : address, ParsePort(TextOf(portInput))});
    session->config.connectionPayload = NetworkManagerSingletonGuard::BuildConnectionPayload("");
    return true;
}

void MultiplayerMatchController::StartHost() {
    if (!PrepareManualStart()) return;
    session->GetTransport()->listenAddress = kAllInterfaces;
    // Admission has to be in place before StartHost() opens the session to clients.
    Admission::Install(*session, {});
    if (!session->StartHost()) return SetStatus("Failed to start Host.");
    SetStatus("Host started. Waiting for players...");
    HideUI();
}

void MultiplayerMatchController::StartClient() {
    if (!PrepareManualStart()) return;
    if (!session->StartClient()) return SetStatus("Failed to start Client.");
    SetStatus("Connecting to Host...");
    HideUI();
}

void MultiplayerMatchController::Disconnect() {
    if (!session->IsListening()) return;
    session->Shutdown();
    SetStatus("Disconnected.");
    ShowUI();
}

void MultiplayerMatchController::ReturnToMainMenu() {
    // withParty stays at its default of false, so the player leaves the room too.
    LeaveMatch({.source = "MultiplayerMatchController"});
}

void MultiplayerMatchController::SetStatus(const std::string& message) {
    SetText(statusText, message);
    Log::Info("[MultiplayerMatchController] {}", message);
}

void MultiplayerMatchController::ShowUI() {
    if (!networkUIRoot) return;
    networkUIRoot->SetActive(true);
    // The cursor is freed so that the panel can be used; HideUI() does not lock it again.
    Input::SetCursorLocked(false);
    Input::SetCursorVisible(true);
}

void MultiplayerMatchController::HideUI() {
    if (networkUIRoot) networkUIRoot->SetActive(false);
}

}  // namespace gravlin::TavrimoIntegration::Network

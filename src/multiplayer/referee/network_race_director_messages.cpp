/*
 * Carries the race's messages between the server and its clients, using one table that pairs each
 * message with who may send it and what it does. What the server broadcasts it first applies to
 * itself through the same handler a client uses, so both sides change state by one path. Requests
 * from the party's host are carried out between races, held once the host's time or the race's is
 * up, and otherwise refused. The session must be set before the handlers are registered, and they
 * must be removed before the referee goes, because they hold a pointer to it.
 */
#include "multiplayer/migration/host_migration_coordinator.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/referee/race_messages.h"
#include "multiplayer/screens/multiplayer_results_screen_ui.h"
#include "multiplayer/session/admission.h"
#include "multiplayer/session/leave_match.h"
#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/time.h"
#include "platform/ui/label.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

// Who a message is accepted from. `Server` messages are taken only by a peer that is not the
// server itself, the other two kinds only by the server.
enum class Sender { Server, Client, PartyHost };

/// How far ahead of the server's a driver's clock may run, s: its GO reached the server a little after it.
constexpr float kClockSlackSeconds = 3;

/// A server with no player of its own, whatever kind of process it runs in.
bool IsDedicatedServer(const NetSession* session) {
    // A player who hosts is server and client at once, so they do not count. A headless process
    // counts even before it has a session.
    return Application::IsHeadless() || (session && session->IsServer() && !session->IsClient());
}

const char* MessageOf(NetworkRaceDirector::HostRequest request) {
    return request == NetworkRaceDirector::HostRequest::Restart ? RaceMessages::kRequestRestart
                                                                : RaceMessages::kRequestReturnParty;
}

bool MaySend(const NetSession& session, Sender entitled, ClientId sender) {
    if (entitled == Sender::Server) return !session.IsServer();
    return session.IsServer() && (entitled == Sender::Client || Admission::IsPartyHost(session, sender));
}

}  // namespace

// `handle` is a plain function pointer, so the lambdas in the table cannot capture anything and
// are given the referee instead.
struct NetworkRaceDirector::MessageRoute {
    const char* name;
    Sender from;
    void (*handle)(NetworkRaceDirector& referee, ClientId sender, ByteView payload);
};

std::span<const NetworkRaceDirector::MessageRoute> NetworkRaceDirector::MessageRoutes() {
    using Referee = NetworkRaceDirector;
    // Static, because the returned span and the registered handlers keep referring to these
    // entries after the call. A new message needs only a row here to be registered, checked and
    // removed.
    static constexpr MessageRoute kRoutes[] = {
        {RaceMessages::kCountdown, Sender::Server,
         [](Referee& referee, ClientId, ByteView payload) {
             if (int value = 0; Decode(payload, value)) referee.HandleCountdownReceived(value);
         }},
        {RaceMessages::kPhase, Sender::Server,
         [](Referee& referee, ClientId, ByteView payload) {
             RacePhase phase{};
             // The payload can hold a number that is no phase. The range test relies on these two
             // being the first and last of the enum, so a phase added outside them would be
             // dropped.
             if (Decode(payload, phase) && phase >= RacePhase::WaitingForPlayers && phase <= RacePhase::PostRacePodium)
                 referee.HandlePhaseReceived(phase);
         }},
        {RaceMessages::kResults, Sender::Server,
         [](Referee& referee, ClientId, ByteView payload) {
             if (const auto text = RaceMessages::DecodeResults(payload)) referee.HandleResultsReceived(*text);
         }},
        {RaceMessages::kReturnParty, Sender::Server,
         [](Referee& referee, ClientId, ByteView) {
             Log::Info("[NetworkRaceDirector] Received ReturnPartyToLobby broadcast from server.");
             referee.HandleReturnPartyToLobbyReceived();
         }},
        {RaceMessages::kDriftScore, Sender::Client,
         [](Referee& referee, ClientId sender, ByteView payload) {
             ClientId client = 0;
             float score = 0, best = 0;
             // The client named in the message must be the one who sent it, so nobody can report a
             // score for another driver.
             if (Decode(payload, client, score, best) && client == sender)
                 referee.SubmitDriftScore(client, score, best);
         }},
        {RaceMessages::kRequestRestart, Sender::PartyHost,
         [](Referee& referee, ClientId sender, ByteView) { referee.HandleHostRequest(sender, HostRequest::Restart); }},
        {RaceMessages::kRequestReturnParty, Sender::PartyHost,
         [](Referee& referee, ClientId sender, ByteView) {
             referee.HandleHostRequest(sender, HostRequest::ReturnParty);
         }},
        {RaceMessages::kTimerExpired, Sender::Client,
         [](Referee& referee, ClientId sender, ByteView) { referee.HandleClientTimerExpired(sender); }},
        {RaceMessages::kStartedRace, Sender::Client,
         [](Referee& referee, ClientId sender, ByteView) { referee.HandleClientRaceStarted(sender); }},
    };
    return kRoutes;
}

void NetworkRaceDirector::HandleHostRequest(ClientId sender, HostRequest request) {
    if (currentPhase == RacePhase::WaitingForPlayers || currentPhase == RacePhase::Finished)
        return CarryOutHostRequest(sender, request);
    // The host's run has ended, and the results are at most seconds away: by then a restart holds nobody up and a
    // return takes nobody out of the race.
    if (currentPhase == RacePhase::ActiveRacing && (lastScoresDue || driversTimedOut.contains(sender))) {
        // Only the latest request is kept: a return sent after a restart replaces it.
        heldHostRequest.emplace(sender, request);
        return Log::Info("[NetworkRaceDirector] ClientId={} sent {} before the results. Carried out once they are out.",
                         sender, MessageOf(request));
    }
    // The game asks only from its run-end and results screens. Mid-race a restart would hold the race up for good, and
    // a return would throw the other drivers out of it.
    if (!std::exchange(hasRefusedHostRequest, true)) {
        Log::Warning("[NetworkRaceDirector] ClientId={} sent {} mid-race. Ignored until the results are out.", sender,
                     MessageOf(request));
    }
}

void NetworkRaceDirector::CarryOutHostRequest(ClientId sender, HostRequest request) {
    if (request == HostRequest::ReturnParty) {
        Log::Info("[NetworkRaceDirector] Host requested ReturnPartyToLobby from ClientId={}", sender);
        return BroadcastReturnPartyToLobby();
    }
    // Without a host token, the host is only whoever has been here longest, which once the party has gone is anybody
    // with the join token: a race of theirs would be signed and posted for this match too.
    const bool isRacesHost = !hasPostedResults || sender == resultsHost || Admission::NamesHostByToken(*session);
    // An empty `resultsHost` equals no sender, so once results are posted with no host recorded
    // and no host token, every restart ends here.
    if (!isRacesHost) {
        if (refusedLateRestarts.insert(sender).second) {
            Log::Warning(
                "[NetworkRaceDirector] ClientId={} cannot restart this match: it was not the host of the race whose "
                "results are out, or has come back since. Ignored.",
                sender);
        }
        return;
    }
    Log::Info("[NetworkRaceDirector] Host requested match restart from ClientId={}", sender);
    RequestRestart();
}

void NetworkRaceDirector::CarryOutHeldHostRequest() {
    // Taken out before it is carried out, so the same request cannot run a second time, whatever
    // the reset or restart it causes leads to.
    const auto held = std::exchange(heldHostRequest, std::nullopt);
    if (!held) return;
    const auto [sender, request] = *held;
    // The right to ask was checked when the message came in. The host may have left or changed
    // since, so it is checked again.
    if (!Admission::IsPartyHost(*session, sender)) {
        return Log::Info("[NetworkRaceDirector] ClientId={} is no longer the party's host. Its {} lapses.", sender,
                         MessageOf(request));
    }
    CarryOutHostRequest(sender, request);
}

// Empty without a session, or when no connected client currently counts as the host.
std::optional<ClientId> NetworkRaceDirector::ConnectedPartyHost() const {
    if (!session) return std::nullopt;
    for (const ClientId client : session->ConnectedClients())
        if (Admission::IsPartyHost(*session, client)) return client;
    return std::nullopt;
}

float NetworkRaceDirector::OwnTimeLimitOf(ClientId clientId) const {
    const auto* admission = session ? session->Object().Get<Admission>() : nullptr;
    const float brought = admission ? admission->TimeLimitOf(clientId) : 0;
    // In a race of 120 s, a driver who brought 90 s gets 90 and one who brought 300 s gets 120.
    // Without an `Admission` the 0 is no usable limit, so the race's own applies.
    return IsUsableLimit(brought) ? std::min(brought, TimeLimit()) : TimeLimit();
}

void NetworkRaceDirector::HandleClientTimerExpired(ClientId clientId) {
    const bool isRacing = currentPhase == RacePhase::ActiveRacing;
    // No driver's clock started before the race did, so a report before the driver's own time can be up is no report.
    const auto earliest = static_cast<float>(firstStartTime + OwnTimeLimitOf(clientId) - Time::Now());
    // For a race first started at 100 s and a limit of 120 s, a report at 210 s is 10 s early and
    // ignored, while one at 218 s is 2 s early and within the slack.
    if (isRacing && earliest > kClockSlackSeconds)
        return Log::Warning("[NetworkRaceDirector] ClientId={} reported its timer expired {:.0f}s early. Ignored.",
                            clientId, earliest);
    // Its last score came before this, in order.
    if (isRacing && TimeRemaining() > kClockSlackSeconds) {
        // From here on `SubmitDriftScore` ignores this driver and `CheckForDNFs` never gives them
        // up, while the race goes on for the rest. A driver with 90 s in a race of 120 s gets here
        // at 91 s, with 29 s remaining.
        driversTimedOut.insert(clientId);
        return Log::Info(
            "[NetworkRaceDirector] ClientId={} reported its timer expired {:.0f}s before the race's, which was "
            "longer or a later GO started again. Its last score stands.",
            clientId, TimeRemaining());
    }
    Log::Info("[NetworkRaceDirector] ClientId={} reported event timer expired. Concluding race.", clientId);
    if (!isRacing) return;
    // Marked before concluding, so this driver's score already counts as final when `ConcludeRace`
    // waits for those still owed.
    driversTimedOut.insert(clientId);
    ConcludeRace();
}

void NetworkRaceDirector::RegisterNetworkMessageHandlers() {
    for (const MessageRoute& route : MessageRoutes()) {
        session->SetMessageHandler(route.name, [this, &route](ClientId sender, ByteView payload) {
            // Checked as each message arrives, not at registration, so a change of the party's
            // host or of this peer's role takes effect at once.
            if (MaySend(*session, route.from, sender)) route.handle(*this, sender, payload);
        });
    }
}

void NetworkRaceDirector::UnregisterNetworkMessageHandlers() {
    for (const MessageRoute& route : MessageRoutes()) session->RemoveMessageHandler(route.name);
}

void NetworkRaceDirector::BroadcastCountdownClientRpc(int value) {
    // Called directly because `MaySend` turns down `Server` messages on the server itself. This
    // also keeps the countdown working without a session.
    HandleCountdownReceived(value);
    if (session) session->SendToClients(RaceMessages::kCountdown, Encode(value));
}

void NetworkRaceDirector::BroadcastPhaseChangedClientRpc(RacePhase phase) {
    HandlePhaseReceived(phase);
    if (session) session->SendToClients(RaceMessages::kPhase, Encode(phase));
}

void NetworkRaceDirector::BroadcastResultsClientRpc(const std::string& receipt) {
    HandleResultsReceived(receipt);
    if (session) session->SendToClients(RaceMessages::kResults, RaceMessages::EncodeResults(receipt));
}

void NetworkRaceDirector::BroadcastReturnPartyToLobby() {
    // The clients are told first, while the session is still there to reach them; what follows may
    // take this peer out of the match.
    if (session) session->SendToClients(RaceMessages::kReturnParty);
    if (!IsDedicatedServer(session)) return HandleReturnPartyToLobbyReceived();
    Log::Info(
        "[NetworkRaceDirector] Dedicated server broadcast ReturnPartyToLobby. Resetting race state on server without "
        "loading client scene.");
    ResetToWaiting();
}

void NetworkRaceDirector::HandleCountdownReceived(int value) {
    // A value of 0 or less marks the start, so the ticks read 3, 2, 1, GO! with the default count.
    if (countdownText) countdownText->text = value <= 0 ? "GO!" : std::to_string(value);
    OnCountdownTick.Raise(value);
}

void NetworkRaceDirector::HandlePhaseReceived(RacePhase phase) {
    // The clock, the migration notice and the cars are touched only on a real change, so a
    // repeated `ActiveRacing` message does not start the clock again. The label and the event
    // below follow every call. The new phase is stored first, so listeners already see it.
    if (std::exchange(currentPhase, phase) != phase) {
        if (phase == RacePhase::ActiveRacing) {
            StartRaceClock();
            NotifyMigrationOfStart();
        }
        // The server has stopped this player's car; driving on here would only fight the corrections.
        if (phase == RacePhase::Finished) SetAllVehiclesActive(false);
    }
    if (raceStatusText) raceStatusText->text = NameOf(phase);
    OnPhaseChanged.Raise(phase);
}

void NetworkRaceDirector::HandleResultsReceived(const std::string& text) {
    // Stored before the phase can change below, so a listener that reacts to `Finished` can
    // already read the receipt.
    signedReceipt = text;
    if (resultsText) resultsText->text = text;
    // Results imply the race is over, so a peer that has not yet heard the phase is brought to
    // `Finished` here. An empty text does that too, but is not passed to the results screen.
    if (currentPhase != RacePhase::Finished) HandlePhaseReceived(RacePhase::Finished);
    auto* screen = UI::MultiplayerResultsScreenUI::Instance();
    if (screen && !text.empty()) screen->HandleSignedReceiptReceived(text);
}

void NetworkRaceDirector::NotifyMigrationOfStart() {
    if (auto* migration = HostMigrationCoordinator::Instance()) migration->NotifyRaceStarted();
}

void NetworkRaceDirector::HandleReturnPartyToLobbyReceived() {
    if (IsDedicatedServer(session)) {
        Log::Info("[NetworkRaceDirector] Dedicated server received ReturnPartyToLobby. Resetting to waiting state.");
        return ResetToWaiting();
    }
    // The results screen takes over the return when there is one, and the early return keeps
    // `LeaveMatch` from being called here as well. A player without that screen leaves directly,
    // together with the party.
    if (auto* screen = UI::MultiplayerResultsScreenUI::Instance()) return screen->ExecuteReturnToLobby();
    LeaveMatch({.withParty = true, .source = "NetworkRaceDirector"});
}

}  // namespace gravlin::TavrimoIntegration::Network

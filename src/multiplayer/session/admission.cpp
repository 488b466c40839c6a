/*
 * Guards a match's door: Install hooks Judge to the session's approval event, and Judge reads each
 * request's payload, compares its token with the rules and, on admission, stores the token and
 * time limit, registers the car and settles the event. The race event is settled once per Install,
 * by the server's own rules or by the first admitted client. The stored tokens also tell who hosts
 * the party. Entries can outlive a disconnect until the next admission, so the lookups check the
 * connection as well.
 */
#include "multiplayer/session/admission.h"

#include "game_state/preference_keys.h"
#include "multiplayer/session/client_connection_payload.h"
#include "multiplayer/session/multiplayer_match_controller.h"
#include "platform/core/crypto.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

// An unset expected token matches nobody. Without that check a client with no token would pass on
// a server that sets only hostJoinToken, because its empty token would equal the empty joinToken.
bool Matches(const std::string& token, const std::string& expected) {
    return !expected.empty() && Crypto::SecretsEqual(token, expected);
}

/// A race that nobody chose takes the first driver's length within these, s.
constexpr float kShortestDriversRace = 10;
constexpr float kLongestDriversRace = 30 * 60;

// The names come from the client, so they are cleaned first; the indices are passed on as they
// came.
void Register(ClientId client, const ClientConnectionPayload& payload) {
    MultiplayerMatchController::RegisterClientConnectionInfo(
        client, {.vehicleIndex = payload.vehicleIndex,
                 .skinIndex = payload.skinIndex,
                 .playerName = CleanDriverName(payload.playerName),
                 .profileName = CleanDriverName(payload.vehicleProfileName)});
}

}  // namespace

PendingEvent ChosenEvent(float fallbackLimit) {
    return {Preferences::GetFloat(keys::kActiveEventTimeLimit, fallbackLimit),
            Preferences::GetText(keys::kActiveEventId, "freestyle"),
            Preferences::GetText(keys::kActiveEventName, "Virar Urire")};
}

// GetOrAdd may return the component of an earlier match, so its tokens, limits and event are
// emptied before the new rules apply.
Admission& Admission::Install(NetSession& session, AdmissionRules rules) {
    Admission& admission = session.Object().GetOrAdd<Admission>();
    admission.rules = std::move(rules);
    admission.tokens.clear();
    admission.timeLimits.clear();
    admission.raceEvent.reset();
    if (NetworkRaceDirector::IsUsableLimit(admission.rules.raceEvent.timeLimit)) {
        admission.raceEvent = admission.rules.raceEvent;
        NetworkRaceDirector::AnnounceEvent(*admission.raceEvent);
    }
    session.config.requiresApproval = true;
    // Clearing before subscribing leaves Judge as the one handler; a second Install would
    // otherwise subscribe it again.
    session.OnApproval.Clear();
    session.OnApproval.Subscribe(&admission, &Admission::Judge);
    return admission;
}

bool Admission::IsPartyHost(const NetSession& session, ClientId client) {
    if (session.IsHost()) return client == kServerClientId;
    const auto* admission = session.Object().Get<Admission>();
    // A client that has gone yields an empty token, which does not equal the non-empty host token.
    if (admission && !admission->rules.hostJoinToken.empty())
        return Matches(admission->JoinTokenOf(client), admission->rules.hostJoinToken);
    return !session.ConnectedClients().empty() && session.ConnectedClients().front() == client;
}

bool Admission::NamesHostByToken(const NetSession& session) {
    const auto* admission = session.Object().Get<Admission>();
    return admission && !admission->rules.hostJoinToken.empty();
}

std::string Admission::JoinTokenOf(ClientId client) const {
    const auto found = tokens.find(client);
    return found != tokens.end() && Object().Get<NetSession>()->IsConnected(client) ? found->second : "";
}

float Admission::TimeLimitOf(ClientId client) const {
    const auto found = timeLimits.find(client);
    return found != timeLimits.end() && Object().Get<NetSession>()->IsConnected(client) ? found->second : 0;
}

void Admission::Judge(const ConnectionRequest& request, ConnectionAnswer& answer) {
    // There are three outcomes: no value for bytes that do not look like a record, a failure for a
    // broken record, or the record itself. The first two go on with an empty token, which an open
    // server still admits.
    const auto read = ClientConnectionPayload::Read(request.payload);
    // The reader's own words quote the payload, which holds the token.
    if (read && !*read) Log::Warning("{}it is not a connection record.", rules.decodeErrorLead);
    const ClientConnectionPayload* payload = read && *read ? &**read : nullptr;
    const std::string token = payload ? payload->joinToken : "";
    // For bytes that are not a record, any content at all counts as a token here.
    OnRequest.Raise(request.clientId, read ? !token.empty() : !request.payload.empty());

    answer.approved = Admits(token);
    if (!answer.approved) {
        answer.reason = "This match is for another party.";
        return Log::Warning("[Admission] Refused ClientId={}: its join token is not this match's.", request.clientId);
    }
    // Purging before the new entries are stored keeps it from dropping this client's own, should
    // the session not count it as connected yet.
    const auto isGone = [this](const auto& entry) { return !Object().Get<NetSession>()->IsConnected(entry.first); };
    std::erase_if(tokens, isGone);
    std::erase_if(timeLimits, isGone);
    tokens[request.clientId] = token;
    timeLimits[request.clientId] = payload ? payload->eventTimeLimit : 0;
    if (!payload) return SettleEvent(request.clientId, {});
    Register(request.clientId, *payload);
    SettleEvent(request.clientId,
                {payload->eventTimeLimit, CleanDriverName(payload->eventId), CleanDriverName(payload->eventName)});
}

void Admission::SettleEvent(ClientId client, const PendingEvent& offered) {
    if (!raceEvent) {
        // Whatever the first driver brings settles the race, or the next driver's would set it instead.
        raceEvent = offered;
        // An offer of 0 s becomes 10, 60 stays 60 and 3600 becomes 1800. NaN is caught first
        // because std::clamp would hand it back unchanged.
        raceEvent->timeLimit = std::isnan(offered.timeLimit)
                                   ? kShortestDriversRace
                                   : std::clamp(offered.timeLimit, kShortestDriversRace, kLongestDriversRace);
        if (!NetworkRaceDirector::IsUsableLimit(offered.timeLimit))
            Log::Warning("[Admission] ClientId={} came with no usable race length ({}s). The race runs for {}s.",
                         client, offered.timeLimit, raceEvent->timeLimit);
        return NetworkRaceDirector::AnnounceEvent(*raceEvent);
    }
    // Silent when the client brought no usable limit or the very same event; a differing one is
    // only logged, since the settled event stands.
    if (!NetworkRaceDirector::IsUsableLimit(offered.timeLimit) ||
        (offered.timeLimit == raceEvent->timeLimit && offered.id == raceEvent->id && offered.name == raceEvent->name))
        return;
    Log::Warning("[Admission] ClientId={} came for event '{}' ('{}') of {}s. The race stays '{}' ('{}') of {}s.",
                 client, offered.id, offered.name, offered.timeLimit, raceEvent->id, raceEvent->name,
                 raceEvent->timeLimit);
}

bool Admission::Admits(const std::string& token) const {
    return rules.IsOpen() || Matches(token, rules.joinToken) || Matches(token, rules.hostJoinToken);
}

}  // namespace gravlin::TavrimoIntegration::Network

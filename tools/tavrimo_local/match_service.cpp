/*
 * Creates matches for rooms and answers the requests that players and race servers make about
 * them. A room starts a match through StartHosted or StartDedicated and holds the only lasting
 * pointer to it, while the map here keeps weak ones. Every later request finds its match by the id
 * in the path, then has to show a token: a join token for host details and reconnecting, the
 * server token for a result. A result is also checked against the match's signing key before it is
 * kept.
 */
#include "tavrimo_local/match_service.h"

#include "platform/core/crypto.h"
#include "platform/core/log.h"
#include "platform/core/utc.h"
#include "platform/net/sockets.h"
#include "platform/os/paths.h"
#include "platform/storage/files.h"
#include "platform_client/rooms/room_records.h"
#include "tavrimo_local/accounts.h"
#include "tavrimo_local/receipt_check.h"

namespace gravlin::TavrimoLocal {
namespace {

using namespace TavrimoIntegration;

constexpr int kTickRate = 60;
constexpr int kSnapshotRate = 20;
// Reported to players as expires_at_utc. An entry in the map goes when its room lets go of the
// match, whatever this time says.
constexpr std::chrono::hours kMatchLifetime(2);

}  // namespace

// The handlers hold a plain pointer to this object, so it must outlive the serving of requests and
// must not be moved.
MatchService::MatchService(WebServer& server, std::filesystem::path folder, std::string ownUrl, std::string hostKey,
                           std::string serverKey)
    : folder(std::move(folder)),
      ownUrl(std::move(ownUrl)),
      hostKey(std::move(hostKey)),
      serverKey(std::move(serverKey)) {
    // The group catches the match id, which Find reads as captures[0].
    const std::string match = "/api/v1/multiplayer/matches/([^/]+)";
    server.Post(match + "/host-announce", std::bind_front(&MatchService::AnnounceHost, this));
    server.Get(match + "/host-info", std::bind_front(&MatchService::DescribeHost, this));
    server.Post(match + "/reconnect", std::bind_front(&MatchService::Reconnect, this));
    server.Post(match + "/result", std::bind_front(&MatchService::TakeResult, this));
}

// Sweeps out the entries whose rooms have dropped their matches, then adds the new one. The map's
// pointer is weak, so the match ends at once if the caller does not keep the returned one.
std::shared_ptr<Match> MatchService::NewMatch(const ApiRoom& room) {
    std::erase_if(matches, [](const auto& entry) { return entry.second.expired(); });
    const auto match = std::make_shared<Match>();
    match->info = {.match_id = "match_" + Crypto::NewGuid().substr(0, 12),
                   .join_token = NewSecret(),
                   .server_tick_rate = kTickRate,
                   .snapshot_rate = kSnapshotRate,
                   .rules_version = room.rules_version,
                   .expires_at_utc = FormatUtc(UtcNow() + kMatchLifetime)};
    matches[match->info.match_id] = match;
    return match;
}

std::shared_ptr<Match> MatchService::StartHosted(const ApiRoom& room) {
    const std::shared_ptr<Match> match = NewMatch(room);
    // The host's role can pass to any player, so they all hold the one token.
    match->hostJoinToken = match->serverToken = match->info.join_token;
    // May be empty, in which case TakeResult refuses every result of this match.
    match->signingKey = hostKey;
    match->host.host_player_id = match->info.host_player_id = room.owner_player_id;
    return match;
}

// Ordinary players, the room's owner and the server get a secret each, unlike in a hosted match.
// If the process cannot be started, the exception drops the match too, as nothing else owns it
// yet.
std::shared_ptr<Match> MatchService::StartDedicated(const ApiRoom& room, const std::string& address) {
    const std::shared_ptr<Match> match = NewMatch(room);
    match->hostJoinToken = NewSecret();
    match->serverToken = NewSecret();
    // Without a configured key this match gets its own, kept here because TakeResult must check
    // with the same one that the server signs with.
    match->signingKey = serverKey.empty() ? NewSecret() : serverKey;
    // Chosen before the launch because the players read it in server_endpoint and the server takes
    // it from its command line. Both must name the same UDP port.
    const std::string port = std::to_string(Sockets::FreePort(SOCK_DGRAM));
    match->info.server_endpoint = address + ":" + port;

    // The log file below goes into this folder, so it has to be there first.
    std::filesystem::create_directories(folder / "servers");
    match->server = std::make_unique<ChildProcess>(Command{
        .arguments = {Paths::Program() / "gravlin", "-headless", "-port", port, "-matchId", match->info.match_id,
                      "-token", match->serverToken, "-event", room.event_id, "-track", room.track_id, "-rules",
                      room.rules_version, "-players", std::to_string(room.max_players)},
        .environment = {{"GRAVLIN_JOIN_TOKEN", match->info.join_token},
                        {"GRAVLIN_HOST_JOIN_TOKEN", match->hostJoinToken},
                        {"RACE_RESULT_HMAC_SECRET", match->signingKey},
                        {"GRAVLIN_SERVICES_URL", ownUrl},
                        {"XDG_DATA_HOME", folder / "servers"}},
        .outputFile = folder / "servers" / (match->info.match_id + ".log")});
    Log::Info("[TavrimoLocal] Started the server of {} on port {} as process {}.", match->info.match_id, port,
              match->server->Id());
    return match;
}

// A match whose room has let it go answers 404, just like one that never was. The reference does
// not keep the match alive; its room has to do that while the handler runs.
Match& MatchService::Find(const Request& request) {
    const auto found = matches.find(request.captures[0]);
    if (found == matches.end() || found->second.expired()) throw Refusal{404, "MATCH_NOT_FOUND", "No such match."};
    return *found->second.lock();
}

// Accepts the ordinary join token or the host's. The match is looked up first, so a wrong id gives
// 404 and only a wrong token gives 403.
Match& MatchService::Admit(const Request& request, const std::string& joinToken) {
    Match& match = Find(request);
    if (!Crypto::SecretsEqual(joinToken, match.info.join_token) &&
        !Crypto::SecretsEqual(joinToken, match.hostJoinToken))
        throw Refusal{403, "BAD_JOIN_TOKEN", "That is not this match's join token."};
    return match;
}

Reply MatchService::AnnounceHost(const Request& request) {
    const auto announcement = BodyOf<HostAnnouncePayload>(request);
    HostInfoResponse& host = Admit(request, announcement.join_token).host;
    // Keeps the player id that was set at the start and replaces the rest, so the latest
    // announcement wins.
    host = {host.host_player_id, announcement.host_endpoint, announcement.host_lan_endpoint, true};
    return {};
}

Reply MatchService::DescribeHost(const Request& request) {
    return Reply::Json(Admit(request, request.Field("join_token")).host);
}

// Hands back the token that the caller came with, not the one in the match, so the owner keeps the
// host's token and an ordinary player does not learn it.
Reply MatchService::Reconnect(const Request& request) {
    const std::string joinToken = BodyOf<ReconnectRequest>(request).join_token;
    const ApiMatch& info = Admit(request, joinToken).info;
    return Reply::Json(TavrimoMatchInfo{info.match_id, joinToken, info.server_endpoint, info.server_tick_rate,
                                        info.snapshot_rate, info.rules_version, info.expires_at_utc,
                                        info.host_player_id});
}

Reply MatchService::TakeResult(const Request& request) {
    const Match& match = Find(request);
    if (!Crypto::SecretsEqual(request.bearer, match.serverToken))
        throw Refusal{401, "UNAUTHORIZED", "That is not this match's server token."};
    const auto receipt = BodyOf<Receipt>(request);
    // Anyone can compute an HMAC with an empty key, so a match without a key must refuse before
    // the signature is compared.
    if (match.signingKey.empty() || !IsSignedWith(receipt, match.signingKey))
        throw Refusal{403, "BAD_SIGNATURE", "The receipt is not signed with a key that the platform knows."};
    // The same result posted again gets the same name. The body is stored as it arrived, with any
    // fields that Receipt does not read.
    const std::string name = fmt::format("{}-{}.json", match.info.match_id, receipt.timestampUtc);
    if (const Status kept = Files::Write(folder / "receipts" / name, request.body); !kept)
        throw Refusal{500, "NOT_KEPT", kept.Error()};
    Log::Info("[TavrimoLocal] Result verified for {}.", match.info.match_id);
    return {};
}

}  // namespace gravlin::TavrimoLocal

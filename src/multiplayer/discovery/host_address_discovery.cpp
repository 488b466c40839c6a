/*
 * Brings the players of a match to its host's address by two ways at once, the local network and
 * the platform's web service. On the host, AnnounceHost starts one routine that repeats a
 * broadcast and another that posts the endpoints to the service. On the other side, DiscoverHost
 * starts a listener for the broadcast and polls the service, and both write to one shared result.
 * When neither answers in time, the match's own server endpoint is the last resort.
 */
#include "multiplayer/discovery/host_address_discovery.h"

#include <system_error>

#include "multiplayer/discovery/host_endpoints.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/net/broadcast_socket.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/scene/scene.h"
#include "platform_client/deployment_settings.h"
#include "platform_client/rooms/room_api_records.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr float kExtraBroadcastSeconds = 30;  ///< for players whose race scene loads slowly
constexpr float kListenStepSeconds = 0.1f;
constexpr float kRequestTimeoutSeconds = 4;
constexpr int kMaxDatagramsPerStep = 64;  ///< enough that other matches' hosts, or junk, cannot bury ours

// Skips datagrams that hold no announcement for this match and stops when the socket has nothing
// more. The cap bounds the work of one step: at a step of 0.1 s, up to about 640 datagrams a
// second are read.
std::optional<std::string> FindAnnouncement(BroadcastSocket& socket, const std::string& matchId) {
    for (int read = 0; read < kMaxDatagramsPerStep; ++read) {
        const std::optional<std::string> datagram = socket.Receive();
        if (!datagram) break;
        if (std::optional<std::string> endpoint = ReadAnnouncement(*datagram, matchId)) return endpoint;
    }
    return std::nullopt;
}

}  // namespace

// The scene is searched before a new object is made, so that an existing component not yet known
// to Singleton is used instead of a second one.
HostAddressDiscovery& HostAddressDiscovery::Instance() {
    HostAddressDiscovery* existing = Singleton::Instance();
    if (!existing) existing = Scene::Find<HostAddressDiscovery>();
    return existing ? *existing : Scene::CreateWith<HostAddressDiscovery>("HostAddressDiscovery");
}

HostAddressDiscovery::HostAddressDiscovery()
    : esportsBaseUrl(DeploymentSettings::Current().esportsBaseUrl),
      publicIpUrl(DeploymentSettings::Current().publicIpUrl),
      broadcastAddress(DeploymentSettings::Current().broadcastAddress) {}

std::string HostAddressDiscovery::GetBestLocalIp() {
    // The qualified name is needed: inside the class, the plain one would find this member instead
    // of the free function.
    return Network::GetBestLocalIp(NetworkInterfaces::List());
}

// A port of 0 means that none is given, and the configured one is used. The two routines run
// independently, so a failure on one way does not hold up the other.
void HostAddressDiscovery::AnnounceHost(const TavrimoMatchInfo& match, const std::string& joinToken,
                                        uint16_t actualPort) {
    const int port = actualPort != 0 ? actualPort : hostListenPort;
    const std::string localEndpoint = fmt::format("{}:{}", GetBestLocalIp(), port);
    Log::Info("[HostDiscovery] Announcing host endpoint: {}", localEndpoint);
    StartRoutine(BroadcastLoop(WriteAnnouncement(match.matchId, localEndpoint)));
    StartRoutine(AnnounceToPlatform(match.matchId, joinToken, localEndpoint, port));
}

// The datagram is taken by value because the routine goes on after its caller's temporary is gone.
// Time is counted in whole intervals rather than measured.
Routine HostAddressDiscovery::BroadcastLoop(std::string datagram) {
    std::optional<BroadcastSocket> socket;
    // A machine with no local network refuses every datagram alike, so each error is told once until a send goes.
    std::string lastError;
    const float duration = discoveryTimeoutSeconds + kExtraBroadcastSeconds;
    for (float elapsed = 0; elapsed < duration; elapsed += broadcastIntervalSeconds) {
        try {
            // Opened inside the try, so a socket that could not be created is tried again in the
            // next round.
            if (!socket) socket.emplace();
            socket->Send(datagram, broadcastAddress, udpBroadcastPort);
            lastError.clear();
        } catch (const std::system_error& error) {
            // The exchange stores the new text and yields the previous one, so a warning appears
            // only when the error changes. A successful send clears the text, and the same error
            // is then told again.
            if (error.what() != std::exchange(lastError, error.what()))
                Log::Warning("[HostDiscovery] UDP broadcast error: {}", error.what());
        }
        co_await Seconds(broadcastIntervalSeconds);
    }
}

Routine HostAddressDiscovery::AnnounceToPlatform(std::string matchId, std::string joinToken, std::string localEndpoint,
                                                 int port) {
    const std::string publicIp = co_await FetchPublicIp();
    // Without a public address the local endpoint is sent in both places, so players on the same
    // network can still be served. The port is the same in both endpoints.
    const std::string wanEndpoint = publicIp.empty() ? localEndpoint : fmt::format("{}:{}", publicIp, port);
    const std::string payload = ToJson(HostAnnouncePayload{wanEndpoint, localEndpoint, joinToken});
    const std::string url = MatchUrl(matchId, "host-announce");
    const HttpResponse response = co_await Http::Send(HttpRequest::PostJson(url, payload));
    if (response.Succeeded()) {
        Log::Info("[HostDiscovery] Backend host-announce OK: {}", wanEndpoint);
    } else {
        Log::Warning("[HostDiscovery] Backend host-announce failed: {}", response.error);
    }
}

/// Empty when the service does not answer.
RoutineOf<std::string> HostAddressDiscovery::FetchPublicIp() {
    const HttpResponse response =
        co_await Http::Send(HttpRequest::Get(publicIpUrl).WithTimeout(kRequestTimeoutSeconds));
    // Trimmed because a line break at the end of the body would otherwise land between the address
    // and the port.
    co_return response.Succeeded() ? Trim(response.body) : "";
}

// onResolved must be callable, as it is called without a check; onFailed may be empty.
RoutineHandle HostAddressDiscovery::DiscoverHost(const TavrimoMatchInfo& match, const std::string& joinToken,
                                                 OnEndpoint onResolved, std::function<void()> onFailed) {
    return StartRoutine(DiscoveryRoutine(match, joinToken, std::move(onResolved), std::move(onFailed)));
}

Routine HostAddressDiscovery::DiscoveryRoutine(TavrimoMatchInfo match, std::string joinToken, OnEndpoint onResolved,
                                               std::function<void()> onFailed) {
    // Shared, because the listener may outlive this routine.
    const auto resolved = std::make_shared<std::string>();
    StartRoutine(ListenForLanBroadcast(match.matchId, [resolved](const std::string& endpoint) {
        // Keeps an endpoint that is already there, so a broadcast heard late changes nothing.
        if (resolved->empty()) *resolved = endpoint;
    }));

    // Each round pauses first and then asks. Only the pauses count towards the timeout, so slow
    // requests, of up to 4 s each, lengthen the whole search. An endpoint heard by the listener
    // ends the loop once the current round is over.
    for (float elapsed = 0; elapsed < discoveryTimeoutSeconds && resolved->empty(); elapsed += pollingIntervalSeconds) {
        co_await Seconds(pollingIntervalSeconds);
        const std::string relayed = co_await AskPlatformForHost(match, joinToken);
        // A relayed endpoint replaces one that the listener stored while this request was on its
        // way.
        if (!relayed.empty()) *resolved = relayed;
    }

    // Reached only when both ways stayed silent. The match may have no server endpoint either, and
    // then the result is still empty and onFailed is called.
    if (resolved->empty()) {
        Log::Error("[HostDiscovery] Could not resolve host endpoint after {}s. Check NAT/firewall.",
                   discoveryTimeoutSeconds);
        *resolved = match.serverEndpoint;
        if (!resolved->empty())
            Log::Warning("[HostDiscovery] Falling back to dedicated server endpoint: {}", *resolved);
    }
    if (!resolved->empty()) {
        onResolved(*resolved);
    } else if (onFailed) {
        onFailed();
    }
}

/// Empty while the host has not announced itself.
RoutineOf<std::string> HostAddressDiscovery::AskPlatformForHost(TavrimoMatchInfo match, std::string joinToken) {
    // Escaped so that characters such as "&" or "+" in the token do not change the query.
    const std::string url = MatchUrl(match.matchId, "host-info?join_token=" + Url::Escape(joinToken));
    const HttpResponse response = co_await Http::Send(HttpRequest::Get(url).WithTimeout(kRequestTimeoutSeconds));
    if (!response.Succeeded()) {
        Log::Warning("[HostDiscovery] /host-info poll error: {}", response.error);
        co_return "";
    }
    const auto host = FromJson<HostInfoResponse>(response.body);
    // An unreadable reply, a host that is not ready and a missing endpoint all count as "not yet",
    // and the caller asks again in its next round.
    if (!host || !host->ready || host->host_endpoint.empty()) co_return "";
    const std::string endpoint =
        PickBestEndpoint(host->host_endpoint, host->host_lan_endpoint, match.serverEndpoint, GetBestLocalIp());
    Log::Info("[HostDiscovery] Resolved via backend relay: {}", endpoint);
    co_return endpoint;
}

// Looks into the socket every 0.1 s and ends with the first matching announcement or at the
// timeout. It is not told when the service answers first, so it may go on listening after the
// search is over.
Routine HostAddressDiscovery::ListenForLanBroadcast(std::string matchId, OnEndpoint onFound) {
    std::optional<BroadcastSocket> socket;
    try {
        socket.emplace().Listen(udpBroadcastPort);
    } catch (const std::system_error& error) {
        // Only the local way is lost here; polling the service goes on in DiscoveryRoutine.
        Log::Warning("[HostDiscovery] Cannot listen for the LAN broadcast: {}", error.what());
        co_return;
    }
    for (float elapsed = 0; elapsed < discoveryTimeoutSeconds; elapsed += kListenStepSeconds) {
        if (const std::optional<std::string> endpoint = FindAnnouncement(*socket, matchId)) {
            Log::Info("[HostDiscovery] LAN broadcast found host at {}", *endpoint);
            co_return onFound(*endpoint);
        }
        co_await Seconds(kListenStepSeconds);
    }
}

// The id is escaped as a single path segment, so a slash in it cannot split the path. The action
// is inserted as it stands, because it may carry a query, whose values the caller must have
// escaped.
std::string HostAddressDiscovery::MatchUrl(const std::string& matchId, const std::string& action) const {
    return fmt::format("{}/api/v1/multiplayer/matches/{}/{}", esportsBaseUrl, Url::Escape(matchId), action);
}

}  // namespace gravlin::TavrimoIntegration::Network

#pragma once

#include "platform/scene/singleton.h"
#include "platform_client/rooms/room_records.h"

namespace gravlin::TavrimoIntegration::Network {

/// Tells the party where a player host is, and finds out: by broadcast on the local network and through the platform.
class HostAddressDiscovery : public Component, public Singleton<HostAddressDiscovery> {
public:
    using OnEndpoint = std::function<void(const std::string& endpoint)>;

    /// Made on first use, and kept across scene loads.
    static HostAddressDiscovery& Instance();

    /// The addresses start as the deployment settings give them.
    HostAddressDiscovery();

    uint16_t hostListenPort = 7777;  ///< announced when the caller gives port 0
    int udpBroadcastPort = 47777;
    float broadcastIntervalSeconds = 0.5f;
    float pollingIntervalSeconds = 1;
    float discoveryTimeoutSeconds = 4;
    std::string esportsBaseUrl;
    std::string publicIpUrl;
    std::string broadcastAddress;

    void AnnounceHost(const TavrimoMatchInfo& match, const std::string& joinToken, uint16_t actualPort);

    /// Calls `onResolved` once, or, when no host is found and the match has no server to fall back on, `onFailed`.
    /// The handle stops the search.
    RoutineHandle DiscoverHost(const TavrimoMatchInfo& match, const std::string& joinToken, OnEndpoint onResolved,
                               std::function<void()> onFailed = {});

    static std::string GetBestLocalIp();

private:
    void OnCreate() override { ClaimPersistentInstance(); }

    Routine BroadcastLoop(std::string datagram);
    Routine AnnounceToPlatform(std::string matchId, std::string joinToken, std::string localEndpoint, int port);
    RoutineOf<std::string> FetchPublicIp();
    Routine DiscoveryRoutine(TavrimoMatchInfo match, std::string joinToken, OnEndpoint onResolved,
                             std::function<void()> onFailed);
    Routine ListenForLanBroadcast(std::string matchId, OnEndpoint onFound);
    RoutineOf<std::string> AskPlatformForHost(TavrimoMatchInfo match, std::string joinToken);
    std::string MatchUrl(const std::string& matchId, const std::string& action) const;
};

}  // namespace gravlin::TavrimoIntegration::Network

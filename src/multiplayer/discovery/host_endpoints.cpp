/*
 * Turns a host's endpoint into a broadcast datagram and back, and chooses the address a player
 * connects to. PickBestEndpoint weighs three candidate endpoints against the player's own local
 * IP, which GetBestLocalIp can supply. The functions keep no state.
 */
#include "multiplayer/discovery/host_endpoints.h"

#include "multiplayer/session/endpoint.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

bool IsSameSubnet(const std::string& a, const std::string& b) {
    const std::vector<std::string> first = Split(a, '.');
    const std::vector<std::string> second = Split(b, '.');
    return first.size() == 4 && second.size() == 4 && std::equal(first.begin(), first.end() - 1, second.begin());
}

}  // namespace

std::string WriteAnnouncement(const std::string& matchId, const std::string& endpoint) {
    return fmt::format("{}|{}|{}", kUdpMagic, matchId, endpoint);
}

// Exactly three fields are required, so a match id or endpoint that itself contains '|' is
// refused.
std::optional<std::string> ReadAnnouncement(std::string_view datagram, const std::string& matchId) {
    const std::vector<std::string> fields = Split(datagram, '|');
    if (fields.size() != 3 || fields[0] != kUdpMagic || fields[1] != matchId || fields[2].empty()) return std::nullopt;
    return fields[2];
}

std::string GetBestLocalIp(std::span<const InterfaceAddress> addresses) {
    for (const InterfaceAddress& candidate : addresses)
        if (candidate.isUp && !candidate.isLoopback && !candidate.address.starts_with("169.254"))
            return candidate.address;
    return "127.0.0.1";
}

std::string PickBestEndpoint(const std::string& wanEndpoint, const std::string& lanEndpoint,
                             const std::string& serverEndpoint, const std::string& localIp) {
    // Without a LAN endpoint there is no subnet to compare; the result is empty when the other two
    // are empty as well.
    if (lanEndpoint.empty()) return serverEndpoint.empty() ? wanEndpoint : serverEndpoint;
    if (IsSameSubnet(localIp, ParseEndpoint(lanEndpoint).address)) {
        Log::Info("[HostDiscovery] Same subnet=true → using LAN endpoint: {}", lanEndpoint);
        return lanEndpoint;
    }
    if (!serverEndpoint.empty()) {
        Log::Info("[HostDiscovery] Different subnet (cross-network) → routing via Dedicated Server: {}",
                  serverEndpoint);
        return serverEndpoint;
    }
    Log::Info("[HostDiscovery] Same subnet=false, no dedicated server → trying WAN endpoint: {}", wanEndpoint);
    return wanEndpoint;
}

}  // namespace gravlin::TavrimoIntegration::Network

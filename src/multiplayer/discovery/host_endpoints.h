#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/net/network_interfaces.h"

/// The rules of finding a player host, apart from any socket.
namespace gravlin::TavrimoIntegration::Network {

inline constexpr std::string_view kUdpMagic = "TAVRIMO_HOST_ANNOUNCE_V1";

std::string WriteAnnouncement(const std::string& matchId, const std::string& endpoint);
/// The host's endpoint, if the datagram announces that match.
std::optional<std::string> ReadAnnouncement(std::string_view datagram, const std::string& matchId);

/// The first address on a real network, else the loopback address.
std::string GetBestLocalIp(std::span<const InterfaceAddress> addresses);

/// Where a player at `localIp` should connect: the host's own network, the dedicated server, or across the internet.
std::string PickBestEndpoint(const std::string& wanEndpoint, const std::string& lanEndpoint,
                             const std::string& serverEndpoint, const std::string& localIp);

}  // namespace gravlin::TavrimoIntegration::Network

#pragma once

#include "platform/net/replication/net_session.h"
#include "platform_client/rooms/room_records.h"

/// Makes the process's one network session, and starts it in the role that a match gives this peer.
namespace gravlin::TavrimoIntegration::Network::NetworkManagerSingletonGuard {

inline constexpr const char* kSessionTemplate = "NetworkManager_Session";

NetSession* Instance();
NetSession& EnsureNetworkManager();
Bytes BuildConnectionPayload(const std::string& joinToken);

/// Joins the match's dedicated server, hosts it, or finds its host. A match that is being started already is left be.
void ConnectAsClient(const TavrimoMatchInfo& match);
void ApplyEndpointAndConnect(NetSession& session, const std::string& endpoint, const TavrimoMatchInfo& match);
/// Lets in only those who bring the match's join token, unless the deployment says otherwise.
void AdmitPartyOf(NetSession& session, const TavrimoMatchInfo& match);
/// Serves the match when `isHost` is set or the process is headless; otherwise as `ConnectAsClient`.
void InitializeForMatch(const TavrimoMatchInfo& match, bool isHost);
/// Also calls off a search for the host.
void ShutdownForAbort();

}  // namespace gravlin::TavrimoIntegration::Network::NetworkManagerSingletonGuard

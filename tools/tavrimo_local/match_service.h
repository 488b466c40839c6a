#pragma once

#include <filesystem>

#include "platform/os/child_process.h"
#include "platform_client/rooms/room_api_records.h"
#include "tavrimo_local/web_server.h"

namespace gravlin::TavrimoLocal {

/// A launched match. Its room owns it, and a dedicated server ends when it does.
struct Match {
    TavrimoIntegration::ApiMatch info;  ///< with the join token of an ordinary player
    std::string hostJoinToken;          ///< what the room's owner presents
    std::string serverToken;            ///< what a result is posted under
    std::string signingKey;             ///< empty: the platform shares none with the host
    TavrimoIntegration::HostInfoResponse host;
    std::unique_ptr<ChildProcess> server;
};

/// Starts matches, relays a player host's address, and checks and keeps signed results.
class MatchService {
public:
    /// `hostKey` is the signing key that player hosts are known to use, if any. `serverKey` is the one that the
    /// dedicated servers are given; when it is empty, each of them gets a new one of its own.
    MatchService(WebServer& server, std::filesystem::path folder, std::string ownUrl, std::string hostKey,
                 std::string serverKey);

    std::shared_ptr<Match> StartHosted(const TavrimoIntegration::ApiRoom& room);
    /// `address` is how the players reach this machine.
    std::shared_ptr<Match> StartDedicated(const TavrimoIntegration::ApiRoom& room, const std::string& address);

private:
    std::shared_ptr<Match> NewMatch(const TavrimoIntegration::ApiRoom& room);
    Match& Find(const Request& request);
    Match& Admit(const Request& request, const std::string& joinToken);

    Reply AnnounceHost(const Request& request);
    Reply DescribeHost(const Request& request);
    Reply Reconnect(const Request& request);
    Reply TakeResult(const Request& request);

    std::filesystem::path folder;
    std::string ownUrl;  ///< where the dedicated servers post their results
    std::string hostKey;
    std::string serverKey;
    std::map<std::string, std::weak_ptr<Match>> matches;
};

}  // namespace gravlin::TavrimoLocal

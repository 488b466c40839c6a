#pragma once

#include <map>
#include <string>
#include <vector>

namespace gravlin::TavrimoIntegration::Network {

/// The dedicated server's settings, as its command line gives them.
struct ServerCommandLine {
    using Arguments = std::map<std::string, std::string>;

    static constexpr int DEFAULT_PORT = 7777;
    static constexpr int DEFAULT_TICK_RATE = 60;
    static constexpr int DEFAULT_SNAPSHOT_RATE = 20;
    static constexpr int DEFAULT_MAX_PLAYERS = 4;
    static constexpr const char* DEFAULT_RULES_VERSION = "v1";

    int Port = DEFAULT_PORT;
    std::string MatchId;
    std::string ServerToken;
    std::string RulesVersion;
    std::string TrackId;
    std::string EventId;
    int MaxPlayers = DEFAULT_MAX_PLAYERS;
    int TickRate = DEFAULT_TICK_RATE;
    int SnapshotRate = DEFAULT_SNAPSHOT_RATE;
    std::string ServerId;
    bool IsHeadless = false;
    Arguments RawArguments;  ///< a switch, or a word that is no flag, has the value "true"

    static ServerCommandLine Parse(const std::vector<std::string>& args);
    static int GetInt(const Arguments& arguments, const std::string& key, int fallback);
    static std::string GetString(const Arguments& arguments, const std::string& key, const std::string& fallback = "");

    bool HasMatchId() const { return !MatchId.empty(); }
    bool WantsHelp() const;
};

}  // namespace gravlin::TavrimoIntegration::Network

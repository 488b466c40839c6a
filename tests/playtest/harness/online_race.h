#pragma once

#include <string>
#include <vector>

#include "multiplayer/results/match_result_signer.h"
#include "playtest/harness/online_party.h"

namespace gravlin {

/// Who races in a scenario's party: the mode and the names that the scenario gives each player, the first the host.
struct RaceParty {
    explicit RaceParty(const OnlinePlayer& player);
    /// What the scenario passes to every player for this.
    static std::vector<std::string> Arguments(const std::string& mode, const std::vector<std::string>& names);

    bool IsHost() const { return seat == 0; }
    bool IsPlaying(const std::string& name) const { return seat < names.size() && names[seat] == name; }

    std::string mode;  ///< "p2p" or "dedicated"
    std::vector<std::string> names;
    size_t seat;
};

/// Starts every player of the party on the same script, and waits for them all to end.
void PlayAll(OnlineParty& party, const std::string& script, const std::string& mode,
             const std::vector<std::string>& names, double limitSeconds);

/// From the start of the game to the launched match: the host makes the room, the others join and ready up.
void MeetAndLaunch(OnlinePlayer& player, const RaceParty& party);

/// Holds the throttle and, a little later, a drift: how every player of these scenarios drives.
void DriveOff(OnlinePlayer& player, const RaceParty& party);

/// Once the results show: puts the player's receipt on the board, and pictures the results.
void PostReceipt(OnlinePlayer& player);

/// Every one of `holders` posted the same receipt, and it verifies outside the game.
TavrimoIntegration::Network::SignedMatchReceipt CheckSameReceipt(const OnlineParty& party,
                                                                 const std::vector<std::string>& holders);

}  // namespace gravlin

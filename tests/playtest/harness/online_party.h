#pragma once

#include <list>

#include "playtest/harness/online_player.h"
#include "support/local_services.h"

namespace gravlin {

/// The local services and a process for each player, for a scenario that has a network of its own. The players follow
/// their `PlayerScript`s, and meet each other and the scenario through the notes on the party's board.
class OnlineParty {
public:
    explicit OnlineParty(Playtest& director);

    /// `arguments` reach the script as `player.arguments`.
    void Start(const std::string& script, const std::string& playerName, std::vector<std::string> arguments = {});
    /// Ends a player's process with no goodbye.
    void Kill(const std::string& playerName);
    /// Fails the scenario, with that player's log, as soon as one of them fails.
    void AwaitEnd(double limitSeconds);
    std::string Await(const std::string& note, double limitSeconds);

    /// Whether tools/verify_receipt.py accepts it under the key that the party's servers sign with.
    bool VerifiesOutside(const std::string& receipt) const;

    NoteBoard board;
    std::optional<LocalServices> services;

private:
    struct Member {
        Member(std::string name, const Command& command)
            : name(std::move(name)), log(command.outputFile), process(command) {}

        std::string name;
        std::filesystem::path log;
        ChildProcess process;
    };

    /// Throws for a player who has failed.
    bool AllHaveEnded();

    Playtest& director;
    std::list<Member> members;
};

}  // namespace gravlin

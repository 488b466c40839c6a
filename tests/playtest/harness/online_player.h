#pragma once

#include "playtest/harness/own_network.h"
#include "playtest/harness/playtest.h"
#include "support/udp_relay.h"

namespace gravlin {

/// The first argument of a process that an `OnlineParty` starts.
inline constexpr const char* kPlayerOption = "--player";

/// Named notes that every process of a party can read.
struct NoteBoard {
    std::filesystem::path folder;

    void Post(const std::string& name, std::string_view text = "") const;
    std::optional<std::string> Read(const std::string& name) const;
};

/// One player's game in a process of its own, held to real time because its peers are.
class OnlinePlayer : public Playtest {
public:
    /// Plays the script that the arguments after `kPlayerOption` name; gives the exit code.
    static int Main(const std::vector<std::string>& options);

    explicit OnlinePlayer(const std::vector<std::string>& options);

    /// These fail the script when the wait is in vain.
    void Await(const std::function<bool()>& condition, std::string_view what, double limitSeconds = 60);
    void AwaitSeeing(std::string_view widgetOrText, double limitSeconds = 60);
    std::string AwaitNote(const std::string& note, double limitSeconds = 60);
    void Pause(double seconds);

    /// From the start of the game to the party lobby's first page.
    void SignInAndOpenLobby();
    /// The host makes the room and posts its code on the board; the others join by it.
    void CreateRoom();
    void JoinRoom();
    void ReadyUp();
    /// Waits for that many members to be ready, the host included. `mode` is "p2p" or "dedicated".
    void LaunchMatch(int members, const std::string& mode);
    /// Sends this player's race traffic through a relay of their own, from the next match on.
    void RouteThrough(const LinkWeather& weather);
    /// For the relay, once the race is on: a cut link, a clear one, a bad one.
    void SetWeather(const LinkWeather& weather);
    /// Until this player's car is released. With `seconds` this player's clock runs that long in place of the room's
    /// event, and so does the race of a player host; a dedicated server's race runs for its event.
    void AwaitGo(std::optional<float> seconds = std::nullopt);
    /// Holds the keys of a drift to the left or the right, until they are let go.
    void HoldDrift(bool toTheRight);
    void LetGo();
    /// The signed receipt, once the results show.
    std::string AwaitResults();
    /// Back from a race, the menu may first announce what the race unlocked; a player reads it and closes it.
    void AwaitLobbyAfterRace(std::string_view widget);

    const std::string name;
    const NoteBoard board;
    const std::vector<std::string> arguments;

private:
    std::optional<LinkWeather> route;
    std::unique_ptr<UdpRelay> relay;
};

/// Names what a player does: `const PlayerScript kGuest("guest", PlayGuest);`.
struct PlayerScript {
    using Play = void (*)(OnlinePlayer&);

    PlayerScript(std::string name, Play play) { All().emplace(std::move(name), play); }

    static std::map<std::string, Play>& All();
};

}  // namespace gravlin

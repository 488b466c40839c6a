/*
 * Runs one playtest, lists them all, or acts as an online player when the first argument asks for
 * that. A scenario exits with 0 when passed and 1 when failed, and wrong usage exits with 2.
 */
#include <fmt/core.h>

#include "playtest/harness/online_player.h"

namespace {

using namespace gravlin;

int Play(const std::string& name, const std::filesystem::path& shots, std::span<char*> command) try {
    const Scenario& scenario = Scenario::All().at(name);
    if (scenario.network == Scenario::Network::Own && !IsInOwnNetwork()) RestartInOwnNetwork(command);
    // With `--shots out`, first-drift saves under out/first-drift; without the option the path
    // stays empty.
    Playtest game(shots.empty() ? shots : std::filesystem::absolute(shots) / name);
    scenario.play(game);
    // An error that the game logged and survived still fails the scenario.
    Expect(!game.log.Has("Unhandled error"), "no unhandled error");
    fmt::print("{}: passed\n", name);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: FAILED: {}\n", name, error.what());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == kPlayerOption) return OnlinePlayer::Main(args);
    if (args.size() == 1 && args[0] == "--list") {
        for (const auto& [name, play] : Scenario::All()) fmt::print("{}\n", name);
        return 0;
    }
    const bool wantsShots = args.size() == 3 && args[1] == "--shots";
    if ((args.size() == 1 || wantsShots) && Scenario::All().contains(args[0]))
        return Play(args[0], wantsShots ? args[2] : "", {argv, argv + argc});
    fmt::print(stderr, "usage: gravlin-playtest SCENARIO [--shots DIR]\n       gravlin-playtest --list\n");
    return 2;
}

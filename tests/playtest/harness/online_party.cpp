/*
 * Gives each player a child process of this same program and lets them meet through a folder of
 * notes. The constructor puts the signing key in the environment before it creates the services,
 * and Start hands each child the board, the services' address and its script. Both waits run the
 * director's game in real time while polling the children, so one player's nonzero exit ends the
 * wait with an exception.
 */
#include "playtest/harness/online_party.h"

#include "platform/core/crypto.h"
#include "platform/os/paths.h"
#include "platform/storage/files.h"

namespace gravlin {
namespace {

// The min keeps the offset from wrapping: a 10000-byte log is cut at 6000, a 300-byte one at 0. An
// unreadable log gives its error text instead.
std::string TailOf(const std::filesystem::path& log) {
    constexpr size_t kTailBytes = 4000;
    const Result<std::string> text = Files::Read(log);
    return text ? text->substr(text->size() - std::min(text->size(), kTailBytes)) : text.Error();
}

}  // namespace

OnlineParty::OnlineParty(Playtest& director) : board{director.sandbox.Folder() / "board"}, director(director) {
    Expect(IsInOwnNetwork(), "a scenario with players to have a network of its own");
    std::filesystem::create_directories(board.folder);
    setenv("RACE_RESULT_HMAC_SECRET", Crypto::NewGuid().c_str(), 1);
    services.emplace();
}

void OnlineParty::Start(const std::string& script, const std::string& playerName, std::vector<std::string> arguments) {
    // The order must match the Option enum in online_player.cpp. An empty shot folder still takes
    // its place.
    arguments.insert(arguments.begin(), {Paths::Program() / "gravlin-playtest", kPlayerOption, script, playerName,
                                         board.folder, services->Url(), director.ShotFolder()});
    const std::filesystem::path logs = director.ShotFolder().empty() ? board.folder : director.ShotFolder();
    std::filesystem::create_directories(logs);
    members.emplace_back(playerName, Command{.arguments = std::move(arguments),
                                             .environment = {{"GRAVLIN_TEST_LOG", "1"}},
                                             .outputFile = logs / (playerName + ".log")});
}

void OnlineParty::Kill(const std::string& playerName) {
    const auto member = std::ranges::find(members, playerName, &Member::name);
    Expect(member != members.end(), "a player called " + playerName);
    member->process.Stop(SIGKILL);
    // Forgotten here, or AllHaveEnded would report the kill as a failure.
    members.erase(member);
}

void OnlineParty::AwaitEnd(double limitSeconds) {
    Expect(director.RunInRealTimeUntil([&] { return AllHaveEnded(); }, limitSeconds), "every player to finish");
}

std::string OnlineParty::Await(const std::string& note, double limitSeconds) {
    // Once all have ended nobody is left to post, so waiting on is pointless; the check below
    // still finds a last-moment note.
    director.RunInRealTimeUntil([&] { return AllHaveEnded() || board.Read(note); }, limitSeconds);
    Expect(board.Read(note).has_value(), "the note " + note);
    return *board.Read(note);
}

bool OnlineParty::VerifiesOutside(const std::string& receipt) const {
    board.Post("receipt.json", receipt);
    const std::filesystem::path script =
        std::filesystem::canonical(Paths::Assets()).parent_path() / "tools/verify_receipt.py";
    return ChildProcess({.arguments = {"python3", script, board.folder / "receipt.json"},
                         .outputFile = board.folder / "verdict"})
               .Wait() == 0;
}

bool OnlineParty::AllHaveEnded() {
    bool all = true;
    for (Member& member : members) {
        if (member.process.IsRunning()) {
            // Goes on through the list, so that a failed player behind a running one is noticed at
            // once.
            all = false;
        } else if (member.process.Wait() != 0) {
            throw std::runtime_error(fmt::format("{} failed:\n{}", member.name, TailOf(member.log)));
        }
    }
    return all;
}

}  // namespace gravlin

/*
 * Plays one player's script inside a process that OnlineParty started. Main builds the player from
 * positional options, looks the script up by name and turns an exception into exit code 1, which
 * the party reads as failure. The steps of a script click through the real pages and wait on
 * conditions in real time, with the board for whatever one player must tell another. They build on
 * each other: sign in, create or join a room, ready up or launch, await the start, drive, await
 * the results.
 */
#include "playtest/harness/online_player.h"

#include "game_state/preference_keys.h"
#include "game_state/scene_names.h"
#include "gameplay/run/time_attack_manager.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/session/match_launcher_bridge.h"
#include "multiplayer/session/endpoint.h"
#include "multiplayer/session/party.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform_client/deployment_settings.h"
#include "support/local_services.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration;
using namespace TavrimoIntegration::Network;

// Positions in the options that OnlineParty::Start lays out. Position 0 is kPlayerOption itself,
// and whatever follows from kFirstArgument on belongs to the script.
enum Option { kScript = 1, kName, kBoard, kServicesUrl, kShots, kFirstArgument };

constexpr const char* kJoinCodeNote = "join-code";
/// Long enough for a page to fade in and take input, s.
constexpr double kSettleSeconds = 0.5;

}  // namespace

void NoteBoard::Post(const std::string& name, std::string_view text) const {
    Expect(bool(Files::Write(folder / name, text)), "the board to take a note");
}

// A failed read counts as a note that is not there yet, which is what lets the waits poll it.
std::optional<std::string> NoteBoard::Read(const std::string& name) const {
    const Result<std::string> text = Files::Read(folder / name);
    return text ? std::optional(*text) : std::nullopt;
}

// A static inside the function exists by the time the first global PlayerScript registers,
// whatever order the source files are initialised in. A second script under a name already taken
// is dropped by emplace.
std::map<std::string, PlayerScript::Play>& PlayerScript::All() {
    static std::map<std::string, Play> all;
    return all;
}

// The try covers the whole body, so a bad option, an unknown script name (at throws) and a failed
// expectation all end as a message on stderr, which goes to the player's log, and exit code 1.
int OnlinePlayer::Main(const std::vector<std::string>& options) try {
    Expect(options.size() >= kFirstArgument, "a whole set of player options");
    OnlinePlayer player(options);
    PlayerScript::All().at(options[kScript])(player);
    Expect(!player.log.Has("Unhandled error"), "no unhandled error");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "FAILED: {}\n", error.what());
    return 1;
}

OnlinePlayer::OnlinePlayer(const std::vector<std::string>& options)
    : Playtest(options[kShots]),
      name(options[kName]),
      board{options[kBoard]},
      arguments(options.begin() + kFirstArgument, options.end()) {
    DeploymentSettings::Current().UseOneServiceAddress(options[kServicesUrl]);
}

// Takes the picture before failing, while the page that the wait got stuck on is still up.
void OnlinePlayer::Await(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    if (RunInRealTimeUntil(condition, limitSeconds)) return;
    Shot("failed-" + name);
    Expect(false, what);
}

void OnlinePlayer::AwaitSeeing(std::string_view widgetOrText, double limitSeconds) {
    Await([&] { return Hands::Sees(widgetOrText); }, fmt::format("to see '{}'", widgetOrText), limitSeconds);
}

std::string OnlinePlayer::AwaitNote(const std::string& note, double limitSeconds) {
    Await([&] { return board.Read(note).has_value(); }, "the note " + note, limitSeconds);
    return *board.Read(note);
}

// The condition is never met, so the game keeps running frames for the whole time; a plain sleep
// would freeze it.
void OnlinePlayer::Pause(double seconds) {
    RunInRealTimeUntil([] { return false; }, seconds);
}

void OnlinePlayer::SignInAndOpenLobby() {
    Launch();
    Expect(SignIn(*this, name), "the sign-in to succeed");
    Pause(kSettleSeconds);
    hands.Click("Button_Online");
    AwaitSeeing("Button_Create Room");
    Pause(kSettleSeconds);
}

void OnlinePlayer::AwaitLobbyAfterRace(std::string_view widget) {
    AwaitSeeing(widget);
    if (Hands::Sees("UnlockPopup")) hands.Click("Button_Nice!");
}

void OnlinePlayer::CreateRoom() {
    // The shortest event, for the races that a dedicated server runs for as long as it says.
    Preferences::SetText(keys::kActiveEventId, "borrowdale_main_gate");
    hands.Click("Button_Create Room");
    AwaitSeeing("Button_Start Match");
    // Posted once the host's page shows its start button, so a guest who reads the code has a room
    // to join.
    board.Post(kJoinCodeNote, SharedRoomClient()->CurrentRoom()->joinCode);
}

void OnlinePlayer::JoinRoom() {
    const std::string code = AwaitNote(kJoinCodeNote);
    hands.Click("JoinCode");
    hands.Type(code);
    hands.Click("Button_Join");
}

void OnlinePlayer::ReadyUp() {
    AwaitSeeing("Button_Ready");
    Pause(kSettleSeconds);
    hands.Click("Button_Ready");
}

void OnlinePlayer::LaunchMatch(int members, const std::string& mode) {
    // The owner counts without readying up: for three members, the owner and two ready guests. The
    // count must match exactly.
    const auto isSet = [](const TavrimoRaceRoomMember& member) {
        return member.ready || member.playerId == SharedRoomClient()->CurrentRoom()->ownerPlayerId;
    };
    Await([&] { return std::ranges::count_if(SharedRoomClient()->CurrentRoom()->members, isSet) == members; },
          "everybody to be ready");
    Scene::FindNamed("LaunchMode")->Get<Dropdown>()->value = mode == "p2p" ? 1 : 2;
    Pause(kSettleSeconds);
    Shot("lobby");
    hands.Click("Button_Start Match");
}

// Takes effect in the next AwaitGo, which builds the relay; until then SetWeather has none to
// change and fails.
void OnlinePlayer::RouteThrough(const LinkWeather& weather) {
    route = weather;
}

void OnlinePlayer::SetWeather(const LinkWeather& weather) {
    Expect(relay != nullptr, "a relay to change the weather of");
    relay->SetWeather(weather);
}

void OnlinePlayer::AwaitGo(std::optional<float> seconds) {
    Await([] { return MatchLauncherBridge::PendingMatchInfo().has_value(); }, "the match to be launched");
    if (seconds) Preferences::SetFloat(keys::kActiveEventTimeLimit, *seconds);
    // The race scene is still loading: the endpoint can be moved before the game connects to it.
    if (std::string& endpoint = MatchLauncherBridge::PendingMatchInfo()->serverEndpoint; route && !endpoint.empty()) {
        // The relay takes the server's port as its target, and the pending match is pointed at the
        // relay's own port instead. Each launched match gets a new relay in place of the last.
        relay = std::make_unique<UdpRelay>(Network::ParseEndpoint(endpoint).port, *route, std::hash<std::string>{}(name));
        endpoint = fmt::format("127.0.0.1:{}", relay->Port());
    }
    // The scene is tested first, so the run's manager is not touched before the arena is active.
    Await([] { return Scenes::ActiveName() == kArenaScene && TimeAttackManager::Instance()->IsRunning(); }, "GO");
}

void OnlinePlayer::HoldDrift(bool toTheRight) {
    for (const Key key : {Key::W, Key::LeftShift, toTheRight ? Key::D : Key::A}) hands.Hold(key);
}

// Releases both steering keys, so the caller need not know which way the drift went.
void OnlinePlayer::LetGo() {
    for (const Key key : {Key::W, Key::LeftShift, Key::A, Key::D}) hands.Hold(key, false);
}

std::string OnlinePlayer::AwaitResults() {
    Await([] { return !NetworkRaceDirector::Instance()->SignedReceipt().empty(); }, "the results to arrive", 90);
    AwaitSeeing("FINAL RESULTS");
    return NetworkRaceDirector::Instance()->SignedReceipt();
}

}  // namespace gravlin

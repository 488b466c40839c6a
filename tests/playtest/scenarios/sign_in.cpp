/*
 * Plays one driver's story against local services: signing in through the account panel, finishing
 * a run while the services are down, and finding it uploaded once after a restart. Play sets the
 * order, and the steps lean on it: the run can only queue because the services stop after the
 * sign-in, and the upload check needs the cache left by that run. The second visit to the arena,
 * with the services back, covers the streamed sounds and the ad boards. Waits on the services, the
 * browser and the ads run in real time, while driving and menu slides run on the game's own clock.
 */
#include <fmt/core.h>

#include "content/arena/arena_plan.h"
#include "frontend/account/account_panel_ui.h"
#include "game_state/scene_names.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/core/text.h"
#include "platform/os/browser.h"
#include "platform/os/paths.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform_client/ads/tavrimo_ad_manager.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"
#include "playtest/harness/playtest.h"
#include "support/local_services.h"

namespace gravlin {
namespace {

using TavrimoAds::TavrimoAdManager;
using TavrimoIntegration::TavrimoAuthManager;
using TavrimoIntegration::TavrimoGameBridge;

constexpr double kSettle = 0.5;  ///< s for a screen to slide in
constexpr const char* kDriver = "Tendai Moyo";
// Looked for in the services' output, where the lines that hold it are counted as arrivals of a
// run.
constexpr const char* kRunArrived = "Run received from";

// Fails the scenario if the scene is not active within the limit of 10. The extra settling time
// lets its first screen slide in, so that a click right after this call finds its button.
void AwaitScene(Playtest& game, const char* scene) {
    Expect(game.RunUntil([scene] { return Scenes::ActiveName() == scene; }, 10), fmt::format("the scene {}", scene));
    game.RunFor(kSettle);
}

// The popup may or may not be there, so its absence is no failure. The first wait gives it time to
// appear before the look, the second gives it time to leave before the next click.
void PassTheNews(Playtest& game) {
    game.RunFor(kSettle);
    if (Hands::Sees("UnlockPopup")) game.hands.Click("Button_Nice!");
    game.RunFor(kSettle);
}

// An unreadable file gives an empty text instead of an error. A check that something is absent
// from the text would then pass by itself, so check first for something that must be there.
std::string SessionFile() {
    const Result<std::string> text = Files::Read(Paths::Data() / "tavrimo_auth_cache.json");
    return text ? *text : "";
}

/// The account panel before and after the player signs in through the browser.
void SignInFromTheAccountPanel(Playtest& game) {
    game.hands.Click("Button_Account");
    game.RunFor(kSettle);
    Expect(Hands::Sees("Not signed in") && Hands::Sees("Signed out"), "the panel of a player who is signed out");
    game.Shot("account-signed-out");

    // The answer is set up before the click, because the click is what opens the page.
    AnswerSignInPageAs(kDriver);
    game.hands.Click("Button_Sign In");
    const TavrimoAuthManager& auth = *TavrimoAuthManager::Instance();
    // Not being busy only says that the attempt is over, whether it worked or not, so the session
    // is checked once the wait has ended.
    Expect(game.RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 30) && auth.HasValidSession(), "a session");
    const AccountPanelUI& panel = *Scene::Find<AccountPanelUI>();
    Expect(panel.playerNameText->text == kDriver && panel.rankText->text == "Online", "the driver on the panel");
    // The avatar arrives after the name. Its arrival shows as a change of texture pointer away
    // from the default picture, whatever the new picture looks like.
    const Texture* silhouette = panel.defaultAvatar.get();
    Expect(game.RunInRealTimeUntil([&] { return panel.avatarImage->texture.get() != silhouette; }, 20),
           "the driver's own avatar");
    game.RunFor(kSettle);
    game.Shot("account-signed-in");

    const std::string session = SessionFile();
    // Finding the name proves that the file was read and written to, which gives the next check
    // its meaning: in an empty text the token would be missing anyway.
    Expect(session.find(kDriver) != std::string::npos, "the driver in the session file");
    Expect(session.find(auth.AccessToken()) == std::string::npos, "no access token in the clear in the session file");
    Expect(!game.log.Has(auth.AccessToken()), "no access token in the log");
    game.hands.Press(Key::Escape);
    game.RunFor(kSettle);
}

/// From the main menu into the arena with the first event and car, until the clock runs.
void EnterTheArena(Playtest& game) {
    game.hands.Click("Button_Play");
    // The first Return takes the event and the second the car. Each waits for its screen to slide
    // in.
    for (int press = 0; press < 2; ++press) {
        game.RunFor(kSettle);
        game.hands.Press(Key::Return);
    }
    AwaitScene(game, kArenaScene);
    Expect(game.RunUntil([] { return TimeAttackManager::Instance()->IsRunning(); }, 30), "the run to start");
}

/// A slide to the right, then on until the clock stops.
void FinishTheRun(Playtest& game) {
    game.hands.Hold(Key::W);
    game.RunFor(2.5);
    game.hands.Hold(Key::D);
    game.hands.Hold(Key::Space);
    game.RunFor(4);
    // A held key stays down until it is released here, so without this loop the car would go on
    // being driven while the clock runs out.
    for (const Key key : {Key::Space, Key::D, Key::W}) game.hands.Hold(key, false);
    Expect(game.RunUntil([] { return Hands::Sees("RunEndPanel"); }, 120), "the run to end");
    game.RunFor(1);
}

void ReturnToTheMenu(Playtest& game) {
    game.hands.Click("Button_Main Menu");
    AwaitScene(game, kMainMenuScene);
    PassTheNews(game);
}

/// Holds the ads on the boards as they are, after one more deal.
void HoldTheBoards(Playtest& game, TavrimoAdManager& ads) {
    ads.swapInterval = 1000;
    // The condition is never true, so this is a plain wait of 1.5 s in real time, and its result
    // says nothing. It gives a deal already under way time to land before the long interval
    // counts.
    game.RunInRealTimeUntil([] { return false; }, 1.5);
}

/// Waits for every board to carry an ad and one to play a video, then looks at them as the driver does and close up,
/// and clicks each.
void LookAtTheBoards(Playtest& game) {
    Expect(TavrimoAdManager::Instance() != nullptr, "an ad manager in the arena");
    TavrimoAdManager& ads = *TavrimoAdManager::Instance();
    // A short interval fills the boards quickly. HoldTheBoards later sets it to 1000 to stop the
    // dealing.
    ads.swapInterval = 0.5f;
    std::vector<MeshRenderer*> boards;
    for (const Ref<MeshRenderer>& board : ads.inGameBillboards) boards.push_back(board);
    Expect(boards.size() == arena::AdBoardPoses().size(), "every board to be an ad surface");
    Expect(game.RunInRealTimeUntil(
               [&] { return std::ranges::all_of(boards, [&](auto* board) { return ads.AdShownOn(*board); }); }, 90),
           "an ad on every board");
    // Without a video in the pool the loop below could never succeed, and would use up its deals
    // before failing with a less telling message.
    Expect(std::ranges::any_of(ads.AvailableAds(), &TavrimoAds::AdData::IsVideo) &&
               std::ranges::any_of(ads.AvailableAds(), [](const auto& ad) { return ad.Texture != nullptr; }),
           "videos and pictures in the pool");

    // Follows the ad of a board without a null check, so it may be called only after the wait
    // above has seen an ad on each board.
    const auto showsVideo = [&] {
        return std::ranges::any_of(boards, [&](auto* board) { return ads.AdShownOn(*board)->format == "video"; });
    };
    HoldTheBoards(game, ads);
    // Deals again until a video comes up: 0.6 s at the short interval lets new ads in, then the
    // boards are held and looked at once more. Deals 0 to 39 are allowed, and the check fails at
    // 40, after some 84 s of waiting.
    for (int deal = 0; !showsVideo(); ++deal) {
        Expect(deal < 40, "a video on a board");
        ads.swapInterval = 0.5f;
        game.RunInRealTimeUntil([] { return false; }, 0.6);
        HoldTheBoards(game, ads);
    }
    game.RunInRealTimeUntil([] { return false; }, 2);  // the video's first frames
    game.Shot("ads-from-the-car");

    std::string opened;
    // The handler writes to a local variable, so it has to be taken off again before this function
    // returns.
    Browser::Replace([&](const std::string& url) { opened = url; });
    Camera& look = Scene::CreateWith<Camera>("BoardCamera");
    look.depth = 100;
    for (size_t index = 0; index < boards.size(); ++index) {
        const SceneObject& board = boards[index]->Object();
        // The point is in the board's own space, 19 in front of it and 1.5 below its centre, so
        // the view fits a board however it is turned in the arena.
        look.Object().SetPosition(board.PointToWorld({0, -1.5f, 19}));
        look.Object().LookAt(board.Position());
        game.RunFor(0.2);
        game.Shot(fmt::format("ad-board-{}", index + 1));
        // The camera looks straight at the board, so the middle of a 1280 by 720 picture lies on
        // it.
        game.hands.Click(Vec2{640, 360});
        // Read after the click, which is sound only while the boards are held: a deal in between
        // would compare the opened address with a different ad.
        const auto* shown = ads.AdShownOn(*boards[index]);
        Expect(shown && opened == shown->click_url, "a click on the board to open its own ad's address");
    }
    look.Object().Destroy();
    Browser::Replace({});
}

void Play(Playtest& game) {
    LocalServices services;
    game.Launch();
    PassTheNews(game);
    SignInFromTheAccountPanel(game);

    // Stopped after the sign-in, so the player has a session but the finished run has nowhere to
    // go and must wait in the cache.
    services.Stop();
    EnterTheArena(game);
    FinishTheRun(game);
    const TavrimoGameBridge& bridge = *TavrimoGameBridge::Instance();
    Expect(bridge.Cache().pendingRunResults.size() == 1, "the run queued while the service is down");
    Expect(game.log.Has("[Cinematic Audio] Could not load voiceover stream"), "the intro to stay silent offline");
    game.Shot("run-end-offline");

    game.Restart();
    // The services are up before the game launches, so the queued run can be sent from the start.
    services.Start();
    game.Launch();
    Expect(TavrimoAuthManager::Instance()->HasValidSession(), "the session to survive both restarts");
    // The bridge is fetched anew on each look, not through the reference taken before the restart.
    Expect(game.RunInRealTimeUntil([] { return TavrimoGameBridge::Instance()->Cache().pendingRunResults.empty(); }, 20),
           "the queued run to be uploaded");
    // An empty queue shows that the run was sent, not that it was sent once. These 3 s leave time
    // for a second copy to reach the output before the lines are counted.
    game.RunInRealTimeUntil([] { return false; }, 3);
    const std::vector<std::string> lines = Split(services.Output(), '\n');
    Expect(
        std::ranges::count_if(lines, [](const std::string& line) { return line.find(kRunArrived) != line.npos; }) == 1,
        "the run to arrive once");

    PassTheNews(game);
    EnterTheArena(game);
    LookAtTheBoards(game);
    Expect(game.log.Has("[Cinematic Audio] Streaming voice narration clip for event: borrowdale_main_gate"),
           "the event's intro");
    Expect(game.log.Has("[Tavrimo Sounds] Streaming track for event"), "the event's music");
    FinishTheRun(game);
    ReturnToTheMenu(game);
}

const Scenario kScenario("sign-in", Play);

}  // namespace
}  // namespace gravlin

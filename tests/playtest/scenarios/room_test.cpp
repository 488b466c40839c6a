#include "game_state/scene_names.h"
#include "platform_client/deployment_settings.h"
#include "playtest/harness/playtest.h"
#include "support/local_services.h"

namespace gravlin {
namespace {

/// A developer opens the room test panel as the first scene and makes a room by hand.
void Play(Playtest& game) {
    LocalServices services;
    DeploymentSettings::Current().firstScene = kRoomTestScene;
    game.Launch();
    Expect(SignIn(game, "Tendai"), "the sign-in to succeed");
    const auto awaitSeeing = [&](std::string_view text) {
        Expect(game.RunInRealTimeUntil([&] { return Hands::Sees(text); }, 10), fmt::format("to see '{}'", text));
    };

    game.hands.Click("Button_Launch P2P");
    awaitSeeing("[ROOM_NOT_FOUND] Join a room before launching.");
    game.hands.Click("Button_Create Room");
    awaitSeeing("Members: 1/4");
    game.hands.Click("Button_Ready");
    awaitSeeing("✓ ready");
    game.hands.Click("Button_Recover Events");
    game.RunFrames(30);
    game.Shot("room");
}

const Scenario kScenario("room-test", Play);

}  // namespace
}  // namespace gravlin

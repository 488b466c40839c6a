/*
 * Walks through the menus to a run and back, first with Return alone, then once with each of four
 * input devices, and last to take pictures of the screens. The device tours and the picture tour
 * each begin with a restart and a launch. PictureTheMenu ends on the main menu with the settings
 * closed, which is where PictureTheWayToARun takes over, so these two must stay in this order.
 */
#include <fmt/core.h>

#include "frontend/settings/settings_menu_manager.h"
#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/scene_names.h"
#include "gameplay/progression/drift_score_storage.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/application.h"
#include "platform/storage/preferences.h"
#include "playtest/harness/playtest.h"

namespace gravlin {
namespace {

constexpr double kSettle = 0.5;  ///< s for a screen to slide in

void Capture(Playtest& game, std::string_view name, double wait = kSettle) {
    game.RunFor(wait);
    game.ShotInBothSizes(name);
}

void ReturnThreeTimesStartsARun(Playtest& game) {
    game.Launch();
    for (const char* screen : {"MainMenuPanel", "EventFlyerSelectionPanel", "VehicleSelectPanel"}) {
        // Looking before each press catches a Return that did nothing as well as one that skipped
        // a screen.
        Expect(Hands::Sees(screen), fmt::format("{} before the next press", screen));
        game.hands.Press(Key::Return);
    }
    game.AwaitScene(kArenaScene);
    Expect(ActiveEvent::Id() == "borrowdale_main_gate", "the first flyer");
    Expect(game.RunUntil([] { return TimeAttackManager::Instance()->IsRunning(); }, 30), "the run to start");
}

/// One device, and nothing else, from the menu through the settings and the showroom to a run and back.
void WholeRoad(Playtest& game, InputDevice device) {
    Hands& hands = game.hands;
    const bool points = device == InputDevice::Mouse || device == InputDevice::Touch;
    // Reaches a widget in the device's own way, then lets the screen settle so that the next step
    // finds its widgets in place.
    const auto use = [&](std::string_view widget) {
        if (device == InputDevice::Mouse) hands.Click(widget);
        if (device == InputDevice::Touch) hands.Tap(widget);
        if (!points) hands.Choose(widget, device);
        game.RunFor(kSettle);
    };
    // For what keys and gamepad reach without the focus.
    const auto act = [&](std::string_view widget, Key key, GamepadButton button) {
        // Mouse and touch have no shortcut to try, so they press the widget itself.
        if (points) return use(widget);
        device == InputDevice::Keyboard ? hands.Press(key) : hands.Press(button);
        game.RunFor(kSettle);
    };

    game.Restart();
    game.Launch();
    game.RunFor(kSettle);
    // The popup may or may not be up, and is closed only if it is.
    if (Hands::Sees("UnlockPopup")) use("Button_Nice!");
    for (const char* widget : {"Button_Settings", "Toggle_V-Sync", "Button_Reset All", "Button_Close", "Button_Play"})
        use(widget);
    act("Button_Back", Key::Escape, GamepadButton::East);
    // In the arena Escape opens the settings, so this makes sure that on the way back it leaves
    // them shut.
    Expect(Hands::Sees("MainMenuPanel") && !SettingsMenuManager::Instance()->IsOpen(), "back to do nothing else");
    use("Button_Play");
    act("Flyer_borrowdale_main_gate", Key::Return, GamepadButton::South);
    act("Button_Next", Key::RightArrow, GamepadButton::PadRight);
    Expect(Hands::Sees("Vehicle 2 / 16"), "the next car");
    // Goes back to the first car, so that the showroom's next button and its previous one are both
    // tried.
    act("Button_Previous", Key::LeftArrow, GamepadButton::PadLeft);
    for (const char* widget : {"Button_Customise", "Paint_1", "Slot", "Accessory_0", "Button_Done", "Button_Confirm"})
        use(widget);

    game.AwaitScene(kArenaScene);
    act("SettingsLauncher", Key::Escape, GamepadButton::Start);
    use("Button_Close");
    game.AwaitRunEnd();
    use("Button_Main Menu");
    game.AwaitScene(kMainMenuScene);
    if (Hands::Sees("UnlockPopup")) use("Button_Nice!");
    use("Button_Exit");
    // Only the request to quit is checked; the scenario itself runs on, and the next device starts
    // with a restart.
    Expect(Application::Current().quitRequested, "the game to quit");
}

void PictureTheMenu(Playtest& game) {
    Hands& hands = game.hands;
    // Set before the restart and launch, so that the session pictured below opens with a score and
    // stars to show.
    DriftScoreStorage::SetTotalScore(41250);
    Preferences::SetInt(keys::EventBestStars("borrowdale_main_gate"), 2);
    Preferences::SetInt(keys::EventBestScore("borrowdale_main_gate"), 12345);
    game.Restart();
    game.Launch();
    Capture(game, "news");
    hands.Press(Key::Return);
    Capture(game, "main");

    hands.Click("Button_Account");
    Capture(game, "account");
    // Escape is pressed only if the panel opened, since otherwise it would go to the main menu.
    if (Hands::Sees("AccountPanel")) hands.Press(Key::Escape);

    hands.Click("SettingsLauncher");
    for (const std::string category : {"Graphics", "Crowd", "Audio", "System"}) {
        game.RunFor(kSettle);
        hands.Click("Button_" + category);
        Capture(game, "settings-" + category);
    }
    // The same button that opened the settings closes them again.
    hands.Click("SettingsLauncher");
}

void PictureTheWayToARun(Playtest& game) {
    Hands& hands = game.hands;
    hands.Click("Button_Play");
    Capture(game, "flyers");
    for (int swipe = 0; swipe < 3; ++swipe) hands.Swipe({1100, 400}, {300, 400});
    Capture(game, "flyers-locked");
    hands.Press(Key::Return);
    Capture(game, "showroom", 1.5);
    hands.Choose("Button_Customise");
    Capture(game, "paint");
    hands.Choose("Slot");
    Capture(game, "accessories");
    // Two steps back lead from the accessories through the paint to the showroom; the arrows then
    // change the car.
    for (const Key key : {Key::Escape, Key::Escape, Key::LeftArrow, Key::LeftArrow}) hands.Press(key);
    Capture(game, "showroom-locked");
    for (const Key key : {Key::Escape, Key::Escape}) hands.Press(key);

    for (const char* widget : {"Button_2 Players", "Button_Play"}) hands.Choose(widget);
    for (const Key key : {Key::Return, Key::Return, Key::RightArrow}) hands.Press(key);
    Capture(game, "showroom-player-2", 1.5);
    // One step back more than for a single player, because the second player's showroom follows
    // the first one's.
    for (const Key key : {Key::Escape, Key::Escape, Key::Escape}) hands.Press(key);

    for (const char* widget : {"Button_1 Player", "Button_Play"}) hands.Choose(widget);
    for (const Key key : {Key::Return, Key::Return}) hands.Press(key);
    // A shorter wait than the usual one, and before AwaitScene, to catch the loading screen while
    // it is still up.
    Capture(game, "loading", 0.4);
    game.AwaitScene(kArenaScene);
    Capture(game, "arena", 2);
    hands.Press(Key::Escape);
    Capture(game, "arena-settings");
    hands.Press(Key::Escape);
    game.AwaitRunEnd();
    Capture(game, "run-end");
}

void Play(Playtest& game) {
    ReturnThreeTimesStartsARun(game);
    for (const auto device : {InputDevice::Mouse, InputDevice::Keyboard, InputDevice::Gamepad, InputDevice::Touch})
        WholeRoad(game, device);
    PictureTheMenu(game);
    PictureTheWayToARun(game);
}

const Scenario kScenario("menu-tour", Play);

}  // namespace
}  // namespace gravlin

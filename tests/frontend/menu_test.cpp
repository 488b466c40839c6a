/*
 * Plays the menu as a player would: `hands` presses keys and clicks objects by name, and the
 * outcome is read from the screen, the active scene, the log or the stored preferences.
 * Preferences that must be there at the start are written before `Launch`, and `Restart` followed
 * by `Launch` shows what outlives a session. The open helpers build on each other: `OpenShowroom`
 * goes through `OpenFlyers`, which needs a launched game.
 */
#include "content/content.h"
#include "frontend/events/event_selection_grid.h"
#include "frontend/menu/main_menu_manager.h"
#include "frontend/party_lobby.h"
#include "frontend/settings/settings_menu_manager.h"
#include "frontend/showroom/vehicle_customization_ui.h"
#include "frontend/showroom/vehicle_selection_manager.h"
#include "game_state/music/global_soundtrack_manager.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/settings/game_settings_manager.h"
#include "game_state/settings/graphics_settings_manager.h"
#include "gameplay/crowd/crowd_settings_manager.h"
#include "gameplay/progression/drift_score_storage.h"
#include "platform/audio/audio.h"
#include "platform/os/browser.h"
#include "platform/render/material.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/widgets/focus_layer.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "support/engine_test.h"
#include "support/hands.h"
#include "support/local_services.h"

namespace gravlin {
namespace {

class Menu : public EngineTest {
protected:
    void Launch() {
        StartGame();
        RunFor(0.5);
    }

    /// Opens the flyer row on events "e0", "e1"... that need these scores.
    void OpenFlyers(const std::vector<int>& unlockScores) {
        Grid().nativeFlyersList.clear();
        for (const int score : unlockScores) {
            // The id comes from the length of the list so far, so scores {0, 1} give "e0" needing
            // 0 and "e1" needing 1.
            const std::string id = "e" + std::to_string(Grid().nativeFlyersList.size());
            Grid().nativeFlyersList.push_back(std::make_shared<QuilmarEventFlyer>(
                QuilmarEventFlyer{.eventId = id, .eventName = id, .scoreRequiredToUnlock = score}));
        }
        Manager().PlayGame();
        RunFor(0.5);
    }

    void OpenShowroom() {
        // A flyer that needs 0 points is open to a new player, so Return chooses it and moves on
        // to the showroom.
        OpenFlyers({0});
        hands.Press(Key::Return);
        RunFor(0.5);
    }

    static MainMenuManager& Manager() { return *Scene::Find<MainMenuManager>(); }
    // `OpenFlyers` fills the grid before `PlayGame` shows it, so the search must also find it
    // while inactive.
    static EventSelectionGrid& Grid() { return *Scene::Find<EventSelectionGrid>(Inactive::Include); }
    static VehicleSelectionManager& Showroom() { return *Scene::Find<VehicleSelectionManager>(); }

    Hands hands{*this};
};

// Records each call in one string, so a single comparison checks both number and order. Every
// entry ends in a space: "open return " is two calls.
struct FakeLobby : PartyLobby {
    bool IsInRoom() const override { return inRoom; }
    void OpenLobby() override { calls += "open "; }
    void ReturnToLobby() override { calls += "return "; }
    void OnEventSelectedForLobby(const QuilmarEventFlyer& flyer) override { calls += flyer.eventId + " "; }

    bool inRoom = true;
    std::string calls;
};

TEST_F(Menu, NewsIsShownOnce) {
    // Stored before the launch, so the first start already has a rank and vehicles to announce.
    // The score is unchanged at the second start, which must stay quiet.
    DriftScoreStorage::SetTotalScore(240000);
    Launch();
    EXPECT_TRUE(Hands::Sees("🏆 RANK UP: APEX HUNTER!\n\n🚗 NEW VEHICLES UNLOCKED:\n- "));
    hands.Press(Key::Return);
    EXPECT_TRUE(Hands::Sees("MainMenuPanel"));
    Restart();
    Launch();
    EXPECT_FALSE(Hands::Sees("UnlockPopup"));
}

TEST_F(Menu, TheKeysPassOverLockedFlyersAndTheRowArrivesAtTheChosenOne) {
    Launch();
    // With no score only e0 and e6 are open. The right arrow has to skip five flyers from 0 to 6,
    // and D skips the last five and wraps round to 0.
    OpenFlyers({0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1});
    hands.Click("Flyer_e1");
    EXPECT_EQ(ActiveEvent::Id(), "");

    hands.Press(Key::RightArrow);
    RunFor(1);
    EXPECT_EQ(Grid().SelectedIndex(), 6);
    EXPECT_FLOAT_EQ(Grid().scrollRect->Position(), 6 * EventSelectionGrid::kCardPitch);
    hands.Press(Key::D);
    EXPECT_EQ(Grid().SelectedIndex(), 0);
    // No time is given to glide here, unlike the move to 6: the row must be back at its start once
    // the press is done.
    EXPECT_EQ(Grid().scrollRect->Position(), 0);
}

TEST_F(Menu, AFlyerShowsItsBestsAndALockedOneIsRefused) {
    // The row opens on the stored event, which is the locked one here, so Return below is refused
    // without any steering.
    Preferences::SetText(keys::kActiveEventId, "e1");
    Preferences::SetInt(keys::EventBestScore("e0"), 12345);
    Launch();
    OpenFlyers({0, 1});
    for (const char* text : {"BEST: 12,345 PTS", "NO RUN YET", "LOCAL MEET", "Time Limit: 60 Seconds"})
        EXPECT_TRUE(Hands::Sees(text)) << text;
    hands.Press(Key::Return);
    EXPECT_TRUE(log.Has("Event locked: e1"));
    EXPECT_FALSE(Hands::Sees("VehicleSelectPanel"));
}

TEST_F(Menu, TheGushesheIsLentForThePrologueAndOtherwiseEarned) {
    // Far past the last car: the showroom must bring it into range, to 15, one step right of the
    // car that burnouts unlock.
    Preferences::SetInt(keys::kSelectedVehicleIndex, 99);
    DriftScoreStorage::SetTotalBurnouts(4);
    Launch();
    OpenShowroom();
    EXPECT_EQ(Showroom().CurrentIndex(), 15);
    hands.Press(Key::LeftArrow);
    EXPECT_TRUE(Hands::Sees("4/10 Burnouts"));
    hands.Press(Key::Return);
    EXPECT_EQ(Scenes::ActiveName(), kMainMenuScene);

    // The event changes while the showroom is open, so the selection has to be set up again to
    // notice. The burnouts are still 4 of 10, so only the loan can let this car be taken.
    Preferences::SetText(keys::kActiveEventId, kPrologueEventId);
    Showroom().InitializeForSelection();
    EXPECT_TRUE(Hands::Sees("Available for Reunion"));
    EXPECT_TRUE(Showroom().TrySelectCurrentVehicle());
    EXPECT_EQ(Preferences::GetInt(keys::kSelectedVehicleIndex), kGushesheIndex);
}

TEST_F(Menu, TwoPlayersConfirmInTurn) {
    DriftScoreStorage::SetTotalScore(1e7);
    Launch();
    // Such a score brings news of its own, and the popup has to go before the menu is used.
    Manager().CloseUnlockPopup();
    hands.Click("2 Players");
    OpenShowroom();
    hands.Press(Key::RightArrow);
    hands.Click("CONFIRM P1");
    // Escape after player 1 has confirmed gives the turn back to player 1 and does not leave the
    // showroom. Return then confirms car 1 again, and one step right from there makes player 2's
    // car 2.
    hands.Press(Key::Escape);
    EXPECT_TRUE(Hands::Sees("PLAYER 1 SELECTING VEHICLE"));
    hands.Press(Key::Return);
    hands.Press(Key::RightArrow);
    hands.Click("CONFIRM P2 & RACE");
    RunFrames(3);
    EXPECT_EQ(Scenes::ActiveName(), kLoadingScene);
    EXPECT_EQ(Preferences::GetInt(keys::kSelectedVehicleIndex), 1);
    EXPECT_EQ(Preferences::GetInt(keys::kSelectedVehicleIndexP2), 2);
}

TEST_F(Menu, LeavingTheShowroomPutsTheCarThatWillDriveBackOnTheTurntable) {
    // Leaves a car on the turntable that cannot be driven: five steps right end on a locked one,
    // and confirming it must not take it.
    const auto browseToTheLockedCruiser = [&] {
        for (int step = 0; step < 5; ++step) hands.Press(Key::RightArrow);
        EXPECT_TRUE(Hands::Sees("Locked - 75000 Dx PTS"));
        hands.Click("Button_Confirm");
    };
    Launch();
    OpenShowroom();
    browseToTheLockedCruiser();
    // The first Escape leaves the showroom, the second the flyer row.
    hands.Press(Key::Escape);
    hands.Press(Key::Escape);
    EXPECT_TRUE(Hands::Sees("MainMenuPanel"));
    EXPECT_EQ(Showroom().ShowroomModel()->name, "Hatch Classic Display");

    // The lobby's room may go while it has the showroom.
    auto& lobby = Scene::CreateWith<FakeLobby>("Lobby");
    Manager().OpenVehicleSelectForLobby(lobby);
    RunFor(0.5);
    browseToTheLockedCruiser();
    // Here the manager closes the showroom without the player backing out, and the turntable must
    // be put right on this path too.
    Manager().CloseLobbyAndRestoreMainMenu();
    EXPECT_EQ(Showroom().ShowroomModel()->name, "Hatch Classic Display");
}

TEST_F(Menu, WhatTheLobbyBorrowsGoesBackToItAndLaunchesNothing) {
    Launch();
    auto& lobby = Scene::CreateWith<FakeLobby>("Lobby");
    Manager().lobbyController = lobby;
    hands.Click("Button_Online");
    Manager().OpenEventSelectionForLobby(lobby);
    Manager().CloseEventFlyerSelection();
    Manager().OpenEventSelectionForLobby(lobby);
    Manager().SelectAndLaunchEvent(std::make_shared<QuilmarEventFlyer>(QuilmarEventFlyer{.eventId = "e"}));
    Manager().OpenVehicleSelectForLobby(lobby);
    hands.Press(Key::Return);
    // Online gives "open", closing the flyers "return", choosing one "e return", and confirming a
    // car the last "return".
    EXPECT_EQ(lobby.calls, "open return e return return ");
    EXPECT_EQ(Scenes::ActiveName(), kMainMenuScene);
}

TEST_F(Menu, OnlinePressedWhileSignedOutOpensTheLobbyOnceThatSignInHasASession) {
    LocalServices services;
    Launch();
    auto& lobby = Scene::CreateWith<FakeLobby>("Lobby");
    lobby.inRoom = false;
    Manager().lobbyController = lobby;
    auto& auth = *TavrimoIntegration::TavrimoAuthManager::Instance();
    // Signing in runs on the real clock, not on the simulated frames. True means only that the
    // attempt is over within 30 seconds, not that it succeeded.
    const auto signInEnds = [&] { return RunInRealTimeUntil([&] { return !auth.IsBusy(); }, 30); };

    // A sign-in that ends without a session leaves the player where they were, and a later one alone opens nothing.
    Browser::Replace([](const std::string&) {});
    // The replaced browser opens nothing, so no answer can come and the short limit ends the
    // attempt.
    auth.authTimeoutSeconds = 0.3f;
    hands.Click("Button_Online");
    ASSERT_TRUE(signInEnds());
    EXPECT_EQ(lobby.calls, "");
    // This sign-in succeeds without a press of Online. If the wish from the failed attempt were
    // still kept, the lobby would open now.
    ASSERT_TRUE(SignIn(*this, "Farai"));
    EXPECT_EQ(lobby.calls, "");

    // Signed out again, so that the next press has to go through signing in, this time with a
    // limit long enough for the answer.
    auth.SignOut();
    auth.authTimeoutSeconds = 30;
    Manager().ToggleAccountPanel();
    // The answer must be arranged before the press, because the press is what opens the page.
    AnswerSignInPageAs("Farai");
    hands.Click("Button_Online");
    ASSERT_TRUE(signInEnds());
    EXPECT_TRUE(auth.HasValidSession());
    EXPECT_EQ(lobby.calls, "open ");
    EXPECT_FALSE(Hands::Sees("AccountPanel"));
}

TEST_F(Menu, ChoicesOfPaintAndAccessoriesAreSavedAndSwatchesKeepTheirColours) {
    Launch();
    OpenShowroom();
    hands.Click("Button_Customise");
    RunFor(0.5);
    hands.Click("Paint_2");
    EXPECT_EQ(Showroom().GetSelectedSkinIndexForCurrentVehicle(), 2);
    for (const int index : {0, 1, 2}) {
        const SceneObject& button = *Scene::FindNamed("Paint_" + std::to_string(index));
        // The highlight belongs to the button's own picture and the paint to its "Sample" child,
        // so choosing a swatch must not tint the colour it shows.
        EXPECT_EQ(button.FindChild("Sample")->Get<Picture>()->color, Showroom().GetCurrentSkins()[index]->color);
        EXPECT_EQ(button.Get<Picture>()->color == VehicleCustomizationUI::kHighlightColor, index == 2);
    }

    auto& panel = *Scene::Find<VehicleCustomizationUI>();
    // `front()` needs the first car to have at least one accessory slot.
    const std::string slot = Showroom().GetCurrentAccessorySlots().front().slotName;
    panel.ShowAccessoriesPanel(slot);
    hands.Click("Accessory_0");
    EXPECT_NE(Showroom().GetSelectedAccessoryForCurrentVehicle(slot), "");
    hands.Click("NONE");
    EXPECT_EQ(Showroom().GetSelectedAccessoryForCurrentVehicle(slot), "");
    hands.Click("Done");
    EXPECT_TRUE(Hands::Sees("Unlocked"));
    EXPECT_FALSE(Showroom().progressText->Object().IsActive());
}

TEST_F(Menu, SettingsTakeEffectSurviveARestartAndReset) {
    Launch();
    hands.Press(Key::Escape);
    RunFor(0.5);
    hands.Click("Button_High");
    hands.Click("Toggle_V-Sync");
    // Just inside the right end of the slider, which stands for the top rate of 144.
    hands.Click(Hands::Locate("Slider_Target FPS", {0.999f, 0.5f}));
    hands.Click("Button_Crowd");
    hands.Click("Button_Low");
    EXPECT_TRUE(Hands::Sees("35%"));
    hands.Click("Button_Audio");
    hands.Click("Slider_Master Volume");

    Restart();
    Launch();
    // Fetched after the restart, so the values come from the manager that loaded them and not from
    // the one that was set.
    const GraphicsSettingsManager& graphics = *GraphicsSettingsManager::Instance();
    // Reads everything afresh at each call, so it serves before and after the reset. Fractions
    // become whole percentages to compare exactly.
    const auto values = [&] {
        return std::tuple(graphics.currentQualityPreset, graphics.vSyncEnabled, graphics.targetFrameRate,
                          RoundToInt(CrowdSettingsManager::Instance()->GetCrowdDensity() * 100),
                          RoundToInt(Audio::Current().listenerVolume * 100));
    };
    // High is 2, V-Sync was toggled off, the Low crowd is 35% and a click in the middle of the
    // volume slider gives 50.
    EXPECT_EQ(values(), std::tuple(2, false, 144, 35, 50));
    SettingsMenuManager::Instance()->ResetAll();
    EXPECT_EQ(values(), std::tuple(1, true, 60, 100, 100));
}

TEST_F(Menu, SteeringIntoTheQualityRowLandsOnTheAppliedPreset) {
    Launch();
    hands.Press(Key::Escape);
    RunFor(0.5);
    hands.Click("Button_High");
    hands.Click("Button_Apply");
    // One Escape closes the settings and the next opens them again, so the focus starts on the tab
    // and not on the button clicked last.
    for (int press = 0; press < 2; ++press) hands.Press(Key::Escape);
    RunFor(0.5);

    const auto focused = [] { return FocusLayer::Front()->Focused()->Object().name; };
    ASSERT_EQ(focused(), "Button_Graphics");
    hands.Press(Key::RightArrow);
    EXPECT_EQ(focused(), "Button_High");
    // Moves the focus to Medium without applying it. Coming up from V-Sync must then land on High,
    // the applied preset, not on the button focused last.
    hands.Press(Key::LeftArrow);
    EXPECT_EQ(focused(), "Button_Medium");
    hands.MoveFocusTo("Toggle_V-Sync");
    hands.Press(Key::UpArrow);
    EXPECT_EQ(focused(), "Button_High");

    hands.Choose("Button_Apply Recommended (Auto)");
    // The recommendation depends on the machine running the test, so the expected name is asked
    // for and not written out.
    const std::string recommended = GraphicsSettingsManager::Instance()->GetQualityPresetName();
    hands.MoveFocusTo("Toggle_V-Sync");
    hands.Press(Key::UpArrow);
    EXPECT_EQ(focused(), "Button_" + recommended);
}

TEST_F(Menu, TimeStandsStillOnlyWhileTheSettingsAreOpenWhateverIsStored) {
    // None of these four values is usable as stored, and the game must still start; the volume of
    // 40, for one, comes out as 1.
    Preferences::SetInt(GraphicsSettingsManager::QualityPresetKey, 99);
    Preferences::SetInt(GraphicsSettingsManager::TargetFPSKey, 0);
    Preferences::SetInt(keys::kSelectedVehicleIndex, -3);
    Preferences::SetFloat(keys::kMasterVolume, 40);
    Launch();
    EXPECT_EQ(Audio::Current().listenerVolume, 1);
    OpenFlyers({0});
    // Neither 0 nor 1, so giving back the earlier scale can be told from resetting it to normal.
    Time::SetScale(0.5f);
    hands.Press(GamepadButton::Start);
    // With the settings in front, Return must not reach the open flyer behind them.
    hands.Press(Key::Return);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(ActiveEvent::Id(), "");
    // The scene goes while the settings are still open, so nobody closes them, yet time must run
    // again.
    Scenes::Load(kMainMenuScene);
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Menu, ThePillAnnouncesATrackForAFewSeconds) {
    Preferences::SetText(keys::kActiveEventName, "Last Night's Meet");
    Launch();
    EXPECT_TRUE(Hands::Sees("Main Theme"));
    EXPECT_FALSE(Hands::Sees("Last Night's Meet"));
    RunFor(5);
    EXPECT_FALSE(Hands::Sees("MusicPill"));
    // The first text is empty, and "Main Theme" must still stand beside the second. The pill was
    // gone by now, so this call alone brings it back.
    GlobalSoundtrackManager::Instance()->OnTrackChanged.Raise("", "Gravlin Radio");
    RunFor(3.9);
    EXPECT_TRUE(Hands::Sees("Main Theme") && Hands::Sees("Gravlin Radio"));
}

}  // namespace
}  // namespace gravlin

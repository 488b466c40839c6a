/*
 * Plays the game with two players on one screen, then with one again, and checks who gets which
 * part of the picture. Play leads from the menu through two shared runs, the second after a
 * restart by gamepad, to a single-player run that must show no trace of player 2, and last to a
 * street race in the town. The layout checks resize the window through three sizes and leave it at
 * the largest, so later steps start from there. They judge only what is showing at that moment,
 * which is why the steps before them first make sure that the panels of interest are up.
 */
#include <fmt/core.h>

#include "game_state/preference_keys.h"
#include "game_state/scene_names.h"
#include "gameplay/cameras/camera_smooth_follow.h"
#include "gameplay/progression/drift_score_storage.h"
#include "gameplay/race/checkpoint.h"
#include "gameplay/race/race_display.h"
#include "gameplay/race/race_event.h"
#include "gameplay/race/race_manager.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "playtest/harness/drift_driver.h"
#include "playtest/harness/town_tour.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"
#include "vehicles/split_screen/split_screen_camera_manager.h"

namespace gravlin {
namespace {

constexpr double kSettle = 0.5;  ///< s for a screen to slide in

/// From the main menu through both players' choices of car into the arena.
void StartTwoPlayerRun(Playtest& game) {
    Hands& hands = game.hands;
    hands.Click("Button_2 Players");
    hands.Click("Button_Play");
    game.RunFor(kSettle);
    // This Return takes the event and the next one player 1's car, after which the same screen is
    // player 2's.
    hands.Press(Key::Return);
    game.RunFor(kSettle);
    hands.Press(Key::Return);
    Expect(Hands::Sees("PLAYER 2 SELECTING VEHICLE"), "player 2's turn after player 1's confirmation");
    // Moves player 2 off the car that is first selected, the one player 1 took. ExpectTwoViews
    // relies on this when it compares the names of the two cars.
    hands.Press(Key::RightArrow);
    hands.Press(Key::Return);
    game.AwaitScene(kArenaScene);
}

/// Each player has a car, a camera on it with half of the screen, and a score card; a bar stands between the views.
void ExpectTwoViews() {
    const VehicleSpawnManager& spawner = *VehicleSpawnManager::Instance();
    Expect(spawner.SpawnedVehicle() && spawner.SpawnedVehicleP2(), "a car for each player");
    Expect(spawner.SpawnedVehicle()->Object().name != spawner.SpawnedVehicleP2()->Object().name,
           "each player in the car they chose");
    const SplitScreenCameraManager& cameras = *SplitScreenCameraManager::Instance();
    Expect(cameras.isSplitScreenActive, "the screen to be split");
    for (const int player : {1, 2}) {
        const Camera* camera = cameras.GetPlayerCamera(player);
        Expect(camera && camera->IsEnabled() && camera->viewport.width == 0.5f, "half of the screen for each player");
        const VehicleController* car = player == 1 ? spawner.SpawnedVehicle() : spawner.SpawnedVehicleP2();
        // Compares addresses, not names, so a camera that follows the other player's car fails
        // even if the cars look alike.
        Expect(camera->Object().Get<CameraSmoothFollow>()->target == &car->Object(), "each camera on its own car");
    }
    for (const char* widget : {"Separator", "Player2", "P2 Dx:"})
        Expect(Hands::Sees(widget), fmt::format("{} on the screen", widget));
}

// Climbs from the object through its parents until it meets the ancestor or runs out of parents.
// An object counts as within itself, and a null object is within nothing.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    for (; object; object = object->Parent())
        if (object == &ancestor) return true;
    return false;
}

/// No two plates that show cover each other, unless one holds the other.
void ExpectNoPlatesOverlap(const std::vector<std::pair<const UiRect*, Area>>& plates, int width, int height) {
    for (size_t i = 0; i < plates.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a plate with itself: three plates give
        // 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < plates.size(); ++j) {
            const auto& [a, aBounds] = plates[i];
            const auto& [b, bBounds] = plates[j];
            // A plate drawn on its own panel covers part of it by design, at whatever depth it is
            // nested, so such pairs are passed over.
            if (IsWithin(&a->Object(), b->Object()) || IsWithin(&b->Object(), a->Object())) continue;
            const Vec2 shared = aBounds.Intersection(bBounds).Size();
            // Rounding may make neighbours share an edge, so an overlap up to one pixel thin is
            // let through: 40 by 1 passes, 40 by 2 fails.
            Expect(shared.x <= 1 || shared.y <= 1,
                   fmt::format("{} and {} not to overlap at {}x{}", a->Object().name, b->Object().name, width, height));
        }
    }
}

/// At each size, every box and line that shows keeps to one half, or covers the whole screen as a page does: only the
/// bar between the views runs down the middle; and no two boxes overlap. Each of `player1Boxes` shows, in the left
/// half. Pictures at each size go by `name`.
void ExpectEachBoxInOneHalf(Playtest& game, std::string_view name,
                            const std::vector<Ref<SceneObject>>& player1Boxes = {}) {
    // The first and last sizes have the same 16:9 shape at different scales, and the middle one is
    // wider at 20:9, so both scaling and stretching of the layout are tried.
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {3840, 2160}}) {
        game.Resize(width, height);
        game.Shot(fmt::format("{}-{}x{}", name, width, height));
        const float middle = width / 2.0f;
        std::vector<std::pair<const UiRect*, Area>> plates;
        for (const UiRect* rect : Ui::UpdateLayout()) {
            const SceneObject& object = rect->Object();
            const auto* picture = object.Get<Picture>();
            const auto* label = object.Get<Label>();
            // A rectangle counts as drawn through an enabled picture, or through an enabled label
            // that has text. Bare containers are left out, since they may span both halves without
            // showing anything.
            const bool isDrawn =
                (picture && picture->IsEnabled()) || (label && label->IsEnabled() && !label->text.empty());
            // Cut to the clip area, so a row scrolled out of its list is judged by the part that
            // shows, and dropped if nothing does.
            const Area bounds = rect->ScreenBounds().Intersection(rect->placed.clip);
            // The pixel of slack takes a page that rounds to 1279 of 1280 as full width. The
            // separator is let off by name, as it has to stand across the middle.
            if (!isDrawn || rect->placed.alpha <= 0 || bounds.IsEmpty() || object.name == "Separator" ||
                bounds.Size().x >= width - 1)
                continue;
            // With a width of 1280 the middle is 640: a box from 100 to 641 keeps to the left half
            // and one from 639 to 1200 to the right, but one from 600 to 700 fails.
            Expect(bounds.max.x <= middle + 1 || bounds.min.x >= middle - 1,
                   fmt::format("{} ({}) to keep to one half at {}x{}", object.name,
                               label ? label->text : object.Parent()->name, width, height));
            // Labels are held to the half but not to the overlap rule, since text normally lies on
            // a plate.
            if (picture && picture->IsEnabled()) plates.emplace_back(rect, bounds);
        }
        ExpectNoPlatesOverlap(plates, width, height);
        // The loop above would accept these boxes in the right half, and would skip them if they
        // were hidden, so their presence and side are checked on their own.
        for (const SceneObject* box : player1Boxes) {
            Expect(box->IsActive(), fmt::format("{} to show", box->name));
            Expect(box->Get<UiRect>()->ScreenBounds().max.x <= middle + 1,
                   fmt::format("{} in player 1's half at {}x{}", box->name, width, height));
        }
    }
}

// Adds up the differences in red, green and blue and leaves alpha out. From (100, 100, 100) to
// (90, 95, 115) it is 10 + 5 + 15 = 30.
int Difference(Color32 one, Color32 other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
}

/// At each size, `box` of `screen` stands clear of player 1's own car: of the pixels that the car changes in the
/// picture, with its shadow, none lies under the box.
void ExpectClearOfTheCar(Playtest& game, SceneObject& screen, const SceneObject& box, const SceneObject& car) {
    const std::vector<MeshRenderer*> body = car.GetAllBelow<MeshRenderer>();
    // Switches the car's meshes on or off, draws, and reads the picture back. No game time is run
    // in between, so that two pictures taken in a row differ by the car and what it casts.
    const auto picture = [&](bool withCar) {
        for (MeshRenderer* part : body) part->SetEnabled(withCar);
        game.Draw();
        return Graphics::Current()->ReadFrame();
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {3840, 2160}}) {
        game.Resize(width, height);
        // The bounds have to be read after a layout at the new size and before the screen is
        // hidden below.
        Ui::UpdateLayout();
        const Area bounds = box.Get<UiRect>()->ScreenBounds();
        // With the screen hidden, the car's pixels behind the box can be seen and counted. Left
        // on, the box would cover the very pixels this check looks for.
        screen.SetActive(false);
        const Image with = picture(true), without = picture(false);
        // Turns the car's meshes on again, as the picture before left them off, both for the next
        // size and for the steps that follow.
        picture(true);
        screen.SetActive(true);
        int carPixels = 0, covered = 0;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x) {
                // The pixels lie row by row: x 5 in row 2 of a picture 1280 wide is number 2565.
                const size_t i = static_cast<size_t>(y) * with.width + x;
                // Differences below 30 are taken for noise and not for the car; exactly 30 counts.
                if (Difference(with.pixels[i], without.pixels[i]) < 30) continue;
                ++carPixels;
                // Tests the middle of the pixel, so one that the box's edge merely touches is not
                // counted. The result adds 1 or 0.
                covered += bounds.Contains({x + 0.5f, y + 0.5f});
            }
        fmt::print("at {}x{} the {} covers {} of the car's {} pixels\n", width, height, box.name, covered, carPixels);
        // At least one car pixel is required, because a car out of view would leave nothing to
        // cover and the check would pass without having tested anything.
        Expect(carPixels > 0 && covered == 0,
               fmt::format("the {} clear of player 1's car at {}x{}, not over {} of its {} pixels", box.name, width,
                           height, covered, carPixels));
    }
}

/// Both drive the whole run at once and both score.
void DriveTogether(Playtest& game, DriverHands player2) {
    // The players drift in opposite directions with different timing, so the two cars do not
    // simply copy each other. The controls come from the caller, which lets the same run be driven
    // with arrow keys or a gamepad.
    DriveRun(game, {Driver{.playerId = 1, .style = {.direction = 1, .linkInterval = 2.5f}},
                    Driver{.playerId = 2, .style = {.direction = -1, .runUp = 2.5f}, .controls = std::move(player2)}});
    game.AwaitRunEnd();
    const TimeAttackManager& run = *TimeAttackManager::Instance();
    Expect(run.RunScore() > 0 && run.Player2RunScore() > 0,
           fmt::format("both players to score (P1 {}, P2 {})", run.RunScore(), run.Player2RunScore()));
    Expect(Hands::Sees("Player1Result") && Hands::Sees("Player2Result"), "a result for each player");
}

/// Back to one player: nothing of the second is left on the screen or in the arena.
void ExpectOneView() {
    // The counterpart of ExpectTwoViews: it looks for the same car, cameras and widgets, and wants
    // them gone.
    const VehicleSpawnManager& spawner = *VehicleSpawnManager::Instance();
    Expect(spawner.SpawnedVehicle() && !spawner.SpawnedVehicleP2(), "player 2's car to be gone");
    Expect(Scene::FindAll<VehicleController>().size() == 1, "one car in the arena");
    Expect(!SplitScreenCameraManager::Instance()->isSplitScreenActive, "the screen whole again");
    for (const Camera* camera : Camera::Active())
        Expect(camera->viewport == Viewport{} && camera->Object().name != "Camera_P2", "one full-screen view");
    for (const char* widget : {"Separator", "Player2", "P2 Dx:"})
        Expect(!Hands::Sees(widget), fmt::format("no {} on the screen", widget));
}

// Gives the first race found with that name. When there is none the failed expectation ends the
// scenario, and the throw after it is there because a function returning a reference must not run
// off its end.
RaceEvent& RaceNamed(std::string_view name) {
    for (RaceEvent* race : Scene::FindAll<RaceEvent>())
        if (race->eventName == name) return *race;
    Expect(false, fmt::format("a race called {}", name));
    throw std::logic_error("unreachable");
}

/// A street race is the race of player 1, who starts it with E: player 2 drives on meanwhile, and the race's panel,
/// plate and outcome keep to player 1's half.
void RaceInSplitScreen(Playtest& game) {
    game.Restart();
    // Set after the restart and before the tour enters the town, in place of choosing two players
    // in the menu.
    Preferences::SetInt(keys::kIsMultiplayerActive, 1);
    TownTour tour(game, "shumba_street_gp", 120);
    Expect(VehicleSpawnManager::Instance()->SpawnedVehicleP2() && IsScreenSplit(), "two players in the town");
    RaceEvent& circuit = RaceNamed("Market Block Circuit");
    VehicleController& player2 = *VehicleSpawnManager::Instance()->SpawnedVehicleP2();
    // Slot 0 of the grid is player 1's, and standing on it is what brings up the race's panel.
    tour.Car().Object().SetPose(circuit.startingPoints[0]->WorldPose());
    Expect(game.RunUntil([&] { return circuit.raceInfoUI->IsActive(); }, 2), "the circuit's panel on the grid");
    // For the chase camera to come round behind the car, and the count to go.
    game.RunFor(2);
    ExpectEachBoxInOneHalf(game, "race-panel", {circuit.raceInfoUI->FindDescendant("Panel")});
    ExpectClearOfTheCar(game, *circuit.raceInfoUI, *circuit.raceInfoUI->FindDescendant("Panel"), tour.Car().Object());

    // Noted before E is pressed, to tell afterwards whether the start of the race moved player 2
    // as it does the racers.
    const Vec3 player2At = player2.Object().Position();
    game.hands.Press(Key::E);
    game.RunFrames(2);
    Expect(circuit.raceStarting && circuit.players.size() == 1 && circuit.players[0] == &tour.Car().Object(),
           "player 1 alone to race");
    Expect(Distance(player2.Object().Position(), player2At) < 0.5f && player2.isActive,
           "player 2 left where they are, driving");
    // Slot 0 is player 1's, so rival 0 stands on slot 1, rival 1 on slot 2 and so on. Heights are
    // left out, as a car's origin need not lie level with its slot's marker.
    for (size_t i = 0; i < circuit.aiDrivers.size(); ++i)
        Expect(Distance(Flat(circuit.aiDrivers[i]->Position()), Flat(circuit.startingPoints[i + 1]->Position())) < 1.5f,
               "every rival on its slot after player 1's");
    game.RunFor(2);
    game.Shot("race-fly-through");
    Expect(game.RunUntil([] { return RaceManager::Instance()->isRaceActive; }, 6), "the race to start");
    const RaceDisplay& display = *Scene::Find<RaceDisplay>();
    ExpectEachBoxInOneHalf(game, "race-plate", {display.panel});
    // Puts player 2 in a gate while the race is on. The count must stay at 0, since it follows
    // player 1 alone.
    player2.Object().SetPose(circuit.checkpoints[1]->Object().WorldPose());
    game.RunFrames(3);
    Expect(RaceManager::Instance()->currentCheckpoint == 0, "player 2's crossing of a gate not to count");

    // At the largest size, where the tester saw it: the first picture after Q has the outcome without the plate.
    game.Resize(3840, 2160);
    // Held, not pressed, so that the picture can be taken while the key is still down, before
    // further frames could hide a plate that goes too late.
    game.hands.Hold(Key::Q);
    game.RunFrames();
    game.Shot("race-quit-first-frame-3840x2160");
    Expect(display.outcomePanel->IsActive() && !display.panel->IsActive(),
           "the race's plate gone on the first frame of its outcome");
    game.hands.Hold(Key::Q, false);
    game.RunFrames(3);
    Expect(display.outcomeTitle->text == "RACE ABANDONED", "RACE ABANDONED");
    ExpectEachBoxInOneHalf(game, "race-abandoned", {display.outcomePanel});
    Expect(tour.Car().isActive && player2.isActive, "both cars driving after the race");

    // The run's end cuts the next one short.
    game.RunFor(display.outcomeSeconds);
    // The outcome of the first race has had its time by now, so the one checked after the run's
    // end belongs to the second race.
    tour.Car().Object().SetPose(circuit.startingPoints[0]->WorldPose());
    game.RunFor(0.5);
    game.hands.Press(Key::E);
    Expect(game.RunUntil([] { return RaceManager::Instance()->isRaceActive; }, 8), "the race to start again");
    TimeAttackManager& run = *TimeAttackManager::Instance();
    // Ends the run directly instead of waiting for its clock, so that the end falls within the
    // race.
    run.EndRun();
    game.AwaitRunEnd();
    Expect(display.outcomePanel->IsActive() && display.outcomeTitle->text == "RACE ABANDONED", "RACE ABANDONED");
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {3840, 2160}}) {
        game.Resize(width, height);
        game.Shot(fmt::format("race-run-out-{}x{}", width, height));
        // The bounds below are those of the last layout, so it is brought up to date after each
        // resize.
        Ui::UpdateLayout();
        const Area outcome = display.outcomePanel->Get<UiRect>()->ScreenBounds();
        const Vec2 shared =
            outcome.Intersection(Scene::FindNamed("RunEndPanel")->FindChild("Window")->Get<UiRect>()->ScreenBounds())
                .Size();
        // At 1280 wide the outcome may reach 641 at most, and like the plates above it may share
        // no more than a one-pixel strip with the run's end window.
        Expect(outcome.max.x <= width / 2.0f + 1 && (shared.x <= 1 || shared.y <= 1),
               fmt::format("the outcome in player 1's half, clear of the run's end, at {}x{}", width, height));
    }
}

void Play(Playtest& game) {
    // Enough for every car, so that player 2 can take another one than player 1.
    DriftScoreStorage::SetTotalScore(1e7);
    game.Launch();
    game.RunFor(kSettle);
    if (Hands::Sees("UnlockPopup")) game.hands.Click("Button_Nice!");

    StartTwoPlayerRun(game);
    ExpectTwoViews();
    // The layout check passes over what is not showing, so the track's pill and the count have to
    // be up now or they would go untested. The same goes for the tip and the narration further
    // down.
    Expect(Hands::Sees("MusicPill") && Hands::Sees("3"), "the track and the count in the pictures");
    ExpectEachBoxInOneHalf(game, "grid");
    DriveRun(game, {Driver{.playerId = 1}, Driver{.playerId = 2, .controls = Driver::ArrowKeys}}, 6);
    Expect(Hands::Sees("TipPanel") && Hands::Sees("StoryPanel"), "a tip and a line of narration in the pictures");
    ExpectEachBoxInOneHalf(game, "drifting");
    DriveTogether(game, Driver::ArrowKeys);
    game.ShotInBothSizes("result");

    // Player 2 takes up a gamepad and restarts with it.
    game.hands.Press(GamepadButton::South);
    game.AwaitScene(kArenaScene);
    // Checked again because the restart loads the arena anew, with its cars, cameras and score
    // cards.
    ExpectTwoViews();
    DriveTogether(game, Driver::Gamepad);
    game.ShotInBothSizes("second-result");

    game.hands.Click("Button_Main Menu");
    game.AwaitScene(kMainMenuScene);
    game.hands.Click("Button_1 Player");
    game.hands.Click("Button_Play");
    // Two confirmations are enough for one player, the event and the car. A turn for player 2 left
    // over from before would keep the arena from loading.
    for (int press = 0; press < 2; ++press) {
        game.RunFor(kSettle);
        game.hands.Press(Key::Return);
    }
    game.AwaitScene(kArenaScene);
    Expect(game.RunUntil([] { return TimeAttackManager::Instance()->IsRunning(); }, 10), "the run to start");
    ExpectOneView();
    game.ShotInBothSizes("one-player-again");

    // Comes last because it restarts the game and sets two players again, which would undo the
    // single-player state checked above.
    RaceInSplitScreen(game);
}

const Scenario kScenario("split-screen", Play);

}  // namespace
}  // namespace gravlin

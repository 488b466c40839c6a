#include "gameplay/race/pre_race_cinematic_camera.h"
#include "gameplay/race/race_event.h"
#include "gameplay/race/race_manager.h"
#include "gameplay/race/racing_ai_controller.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "playtest/harness/town_tour.h"
#include "vehicles/ai/car_ai.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

RaceEvent& EventNamed(std::string_view name) {
    for (RaceEvent* race : Scene::FindAll<RaceEvent>())
        if (race->eventName == name) return *race;
    Expect(false, fmt::format("a race called {}", name));
    throw std::logic_error("unreachable");
}

bool IsOnSlot(const SceneObject& racer, const SceneObject& slot) {
    return Distance(Flat(racer.Position()), Flat(slot.Position())) < 1.5f;
}

/// Brakes until the car stands.
void Stop(Playtest& game, TownTour& tour) {
    game.RunUntil(
        [&] {
            game.hands.Push(GamepadAxis::LeftX, 0);
            game.hands.Push(GamepadAxis::LeftY, -1);
            return tour.Car().currentSpeed < 1;
        },
        10);
    game.hands.Push(GamepadAxis::LeftY, 0);
}

/// E on the grid: everybody takes a slot and is held while the camera flies through.
void LineUp(Playtest& game, TownTour& tour, RaceEvent& race, const char* shot) {
    game.hands.Press(Key::E);
    game.RunFrames(2);
    Expect(race.raceStarting, "E to start " + race.eventName);
    Expect(IsOnSlot(tour.Car().Object(), *race.startingPoints[0]), "the player on the first slot");
    Expect(race.aiDrivers.size() >= 3, "at least three rivals");
    for (size_t i = 0; i < race.aiDrivers.size(); ++i)
        Expect(IsOnSlot(*race.aiDrivers[i], *race.startingPoints[i + 1]), "every rival on its slot");
    game.RunFor(2);
    Expect(!tour.Car().isActive, "the player held during the fly-through");
    Expect(race.cinematicCamera->Object().IsActive(), "the fly-through camera");
    game.Shot(shot);
    Expect(game.RunUntil([] { return RaceManager::Instance()->isRaceActive; }, 6), "the race to start");
    Expect(tour.Car().isActive, "the player let go at the start");
}

void Play(Playtest& game) {
    TownTour tour(game);
    RaceEvent& circuit = EventNamed("Market Block Circuit");
    tour.Route({"arena_east"});
    Expect(game.RunUntil([&] { return circuit.raceInfoUI->IsActive() || !tour.Steer(); }, 30),
           "the circuit's panel on entering its area");
    Stop(game, tour);
    game.Shot("race-area");

    LineUp(game, tour, circuit, "fly-through");
    std::vector<Vec3> rivalsAtStart;
    for (SceneObject* rival : circuit.aiDrivers) rivalsAtStart.push_back(rival->Position());
    tour.Route(
        {"east_gate", "market", "church", "north_east", "east_gate", "market", "church", "north_east", "east_gate"});
    tour.Rejoin();

    RaceManager& manager = *RaceManager::Instance();
    int checkpointsSeen = 0;
    std::vector<int> rivalProgress(circuit.aiDrivers.size(), 0), gatesPassed(circuit.aiDrivers.size(), 0);
    bool shotRace = false, shotStart = false;
    const double start = Time::Now();
    while (manager.isRaceActive) {
        Expect(tour.Steer(), "the race to end before the way does");
        game.RunFrames();
        if (Time::Now() > start + 150) game.Shot("too-slow");
        Expect(Time::Now() < start + 150,
               fmt::format("the circuit to take less than the event's clock (at {:.0f}, {:.0f}, lap {}, checkpoint {})",
                           tour.Car().Object().Position().x, tour.Car().Object().Position().z, manager.currentLap,
                           manager.currentCheckpoint));
        checkpointsSeen = std::max(checkpointsSeen, manager.currentCheckpoint + manager.currentLap * 100);
        for (size_t i = 0; i < circuit.aiDrivers.size(); ++i) {
            const auto* driver = circuit.aiDrivers[i]->Get<RacingAIController>();
            if (driver->nextCheckpointIndex != rivalProgress[i]) ++gatesPassed[i];
            rivalProgress[i] = driver->nextCheckpointIndex;
        }
        if (!shotStart && Time::Now() > start + 2.5) {
            game.Shot("off-the-grid");
            shotStart = true;
        }
        if (!shotRace && manager.currentLap == 1 && manager.currentCheckpoint >= 2) {
            game.Shot("second-lap");
            Expect(checkpointsSeen > 100, "the checkpoints to count again on the second lap");
            shotRace = true;
        }
    }
    Expect(manager.lastRaceCompleted && manager.currentLap == 2, "both laps driven");
    Expect(shotRace, "the second lap's checkpoints");
    // A lap has eight gates after the start: every rival keeps up for most of the race.
    for (const int gates : gatesPassed)
        Expect(gates >= 12, fmt::format("every rival to follow the course ({} gates)", gates));
    game.RunFrames(3);
    Expect(tour.Car().isActive && TimeAttackManager::Instance()->IsRunning(), "the car back for the timed run");
    game.Shot("finished");

    // The sprint, quit on the grid.
    RaceEvent& sprint = EventNamed("Msasa Sprint");
    Stop(game, tour);
    tour.Car().Object().SetPose(sprint.startingPoints[0]->WorldPose());
    game.RunFor(0.5);
    LineUp(game, tour, sprint, "sprint-fly-through");
    game.RunFor(3);
    game.hands.Press(Key::Q);
    game.RunFrames(3);
    Expect(!manager.isRaceActive && !manager.lastRaceCompleted, "Q to end the sprint");
    Expect(tour.Car().isActive, "the car back after Q");
    game.Shot("quit");
}

const Scenario kScenario("street-race", Play);

}  // namespace
}  // namespace gravlin

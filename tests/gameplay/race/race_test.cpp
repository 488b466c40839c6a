/*
 * Runs races through the manager and checks progress, results and display. `Event` builds a
 * circuit whose gates are numbered from 0; crossing them in order moves the race on, and a finish
 * line on the last gate completes the lap. Gate 0 counts as taken at the start, so the player's
 * next gate is 1. The tests go in at three levels: the manager's own calls, `Cross` for the
 * checkpoint's order check, and `DriveThrough` for the triggers a car would set off. Rivals, the
 * starting grid, the fly-through and the race settings have tests of their own.
 */
#include "gameplay/race/checkpoint.h"
#include "gameplay/race/pre_race_cinematic_camera.h"
#include "gameplay/race/pre_race_setup_script.h"
#include "gameplay/race/race_display.h"
#include "gameplay/race/race_event.h"
#include "gameplay/race/race_manager.h"
#include "gameplay/race/racing_ai_controller.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "vehicles/ai/car_ai.h"

namespace gravlin {
namespace {

class RaceTest : public EngineTest {
protected:
    void SetUp() override {
        manager = Scene::CreateWith<RaceManager>("RaceManager");
        // Lap numbers and clock updates are gathered here, so a test can check both what was
        // announced and that nothing more came.
        manager->OnLapCompleted.Subscribe(this, [this](int lap) { laps.push_back(lap); });
        manager->OnRaceTimeUpdated.Subscribe(this, [this] { ++clockTicks; });
    }

    /// An event of `checkpoints` gates, the last with the finish line.
    RaceEvent& Event(int checkpoints, int laps) {
        SceneObject& root = Scene::Create("Event");
        // Name and config are set in the callback and the gates are added after it; all are in
        // place before the frames below run.
        RaceEvent& race = root.Add<RaceEvent>([&](RaceEvent& r) {
            r.eventName = "Test Circuit";
            r.raceConfig = RaceConfig::CreateCircuit("Test Circuit", laps, 1, 0);
        });
        for (int id = 0; id < checkpoints; ++id) {
            SceneObject& gate = root.AddChild(fmt::format("Gate{}", id));
            race.checkpoints.push_back(gate.Add<Checkpoint>([&](Checkpoint& c) { c.checkpointID = id; }));
            // The highest number carries the finish line; with 0 checkpoints the loop makes
            // neither gate nor line.
            if (id == checkpoints - 1) gate.Add<FinishLine>();
        }
        RunFrames();
        return race;
    }

    /// As the checkpoint's trigger does it for the player.
    bool Cross(RaceEvent& race, int id) {
        Checkpoint& gate = *race.checkpoints[id];
        // The order check comes first, and `&&` keeps a gate out of its turn from reaching the
        // manager.
        return gate.VerifyCehckpointOrder() && manager->ReachCheckpoint(gate);
    }

    Ref<RaceManager> manager;
    std::vector<int> laps;
    int clockTicks = 0;
};

TEST_F(RaceTest, ACircuitEndsAtItsLastFinishAndCountsEachLapsCheckpointsAgain) {
    RaceEvent& race = Event(5, 3);
    ASSERT_TRUE(manager->StartRaceEvent(&race));
    // Gates are switched on for the race and off again once it ends, as the last check shows.
    EXPECT_TRUE(race.checkpoints[2]->Object().IsActive());
    EXPECT_FALSE(Cross(race, 3)) << "out of order right after the start";
    for (int lap = 0; lap < 3; ++lap) {
        // Starts at 1 in each lap since gate 0 counts as taken: five gates give crossings 1 to 4,
        // then the lap. Unless the lap's end resets the progress, gate 1 would be refused in lap
        // two.
        for (int id = 1; id < 5; ++id) EXPECT_TRUE(Cross(race, id)) << "lap " << lap << ", checkpoint " << id;
        manager->CompleteLap();
    }
    EXPECT_EQ(laps, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(log.Has("Lap 3/3 completed!"));
    EXPECT_FALSE(manager->isRaceActive);
    EXPECT_TRUE(log.Has("Race ended: Test Circuit. Completed: True."));
    EXPECT_FALSE(race.checkpoints[2]->Object().IsActive());
}

// Through the gate's own triggers, as a car crosses it: its checkpoint first, then a finish line on it.
void DriveThrough(Checkpoint& gate, Collider& car) {
    // The finish line is told second, when the gate's own checkpoint has been counted; the other
    // way round the lap would still be short of its last gate. A gate without a line gives a null
    // listener, which is skipped.
    for (ContactListener* listener :
         {static_cast<ContactListener*>(&gate), static_cast<ContactListener*>(gate.Object().Get<FinishLine>())})
        if (listener) listener->OnTriggerEnter(car);
}

// A lap counts for the player and for a rival alike only when it took every checkpoint in its turn, so that nobody
// wins by cutting the course; a lap short of one goes on from the checkpoint missed.
TEST_F(RaceTest, ALapCountsOnlyWithEveryCheckpointInOrder) {
    // `counts` says whether the crossings finish the race. `checkpointAfter` is the last gate
    // taken in its turn: for 0, 1, 3, 4 it is 1, as 3 and 4 are refused while 2 is due. For 0, 2,
    // 1, 3, 4 it is 1 as well, because the early 2 does not count.
    struct Lap {
        const char* what;
        std::vector<int> gates;  ///< crossed in this order; 4 has the finish line
        bool counts;
        int checkpointAfter;  ///< the player's
        int laps = 1;
    };
    const std::vector<Lap> table = {
        {"every checkpoint in order", {0, 1, 2, 3, 4}, true, 0},
        {"two laps, each past gate 0 again", {0, 1, 2, 3, 4, 0, 1, 2, 3, 4}, true, 0, 2},
        {"one skipped", {0, 1, 3, 4}, false, 1},
        {"two out of order", {0, 2, 1, 3, 4}, false, 1},
        {"the last before the finish skipped", {0, 1, 2, 4}, false, 2},
    };
    for (const Lap& lap : table) {
        SCOPED_TRACE(lap.what);
        log.Clear();
        // Each case has its own event, player and rival, so no progress carries over.
        RaceEvent& race = Event(5, lap.laps);
        SceneObject& player = Scene::Create("player");
        player.SetTag("Player");
        Collider& hull = player.Add<BoxCollider>();
        SceneObject& rival = Scene::Create("rival");
        rival.Add<CarAI>();
        auto& driver = rival.Add<RacingAIController>();
        Collider& rivalHull = rival.Add<BoxCollider>();
        race.StartRace();
        ASSERT_TRUE(manager->isRaceActive);
        for (const int id : lap.gates) {
            // The rival goes first through each gate, so its last crossing comes before the
            // player's ends the race.
            DriveThrough(*race.checkpoints[id], rivalHull);
            DriveThrough(*race.checkpoints[id], hull);
        }
        EXPECT_EQ(manager->lastRaceCompleted && !manager->isRaceActive, lap.counts);
        // An index of 1 means the lap wrapped round; after 0, 1, 2, 4 the rival still waits for 3.
        EXPECT_EQ(driver.nextCheckpointIndex == 1, lap.counts) << "the rival on to its next lap";
        EXPECT_EQ(log.Has("out of order"), !lap.counts) << "only a gate crossed out of its turn called so";
        if (!lap.counts) {
            EXPECT_EQ(manager->currentLap, 0);
            // The player's progress stays at the last gate taken in order, and the message names
            // the one after it.
            EXPECT_EQ(manager->currentCheckpoint, lap.checkpointAfter);
            EXPECT_TRUE(log.Has(fmt::format("Lap 1 not completed: checkpoint {} missed", lap.checkpointAfter + 1)));
            // Picks up at the missed gate: after 0, 1, 2, 4 the crossings 3 and 4 complete the
            // lap, and the gates already taken need not be crossed again.
            for (int id = lap.checkpointAfter + 1; id < 5; ++id) DriveThrough(*race.checkpoints[id], hull);
            EXPECT_TRUE(manager->lastRaceCompleted && !manager->isRaceActive) << "once the missed ones are taken";
        }
        // Frames run after the destruction, so that the next case starts without this one's
        // objects.
        for (SceneObject* object : {&race.Object(), &player, &rival}) object->Destroy();
        RunFrames();
    }
}

TEST_F(RaceTest, TheLastCheckpointCountsOnlyInItsTurnAndQuittingEndsTheRace) {
    RaceEvent& race = Event(5, 1);
    manager->StartRaceEvent(&race);
    // Gate 4 has the finish line, but gate 1 is due, so the crossing is refused and the race goes
    // on.
    EXPECT_FALSE(Cross(race, 4));
    EXPECT_FALSE(manager->StartRaceEvent(&race));
    EXPECT_TRUE(log.Has("Race already in progress!"));
    RunFrames(3);
    manager->EndRace(false);
    EXPECT_TRUE(log.Has("Completed: False"));
    // Read after the race has ended, so further frames must leave the count alone. The three
    // frames run during the race account for the lower bound of three.
    const int ticks = clockTicks;
    RunFrames(3);
    EXPECT_EQ(clockTicks, ticks) << "no clock outside a race";
    EXPECT_GE(ticks, 3);
}

TEST_F(RaceTest, ARaceEndsWithItsScene) {
    RaceEvent& race = Event(3, 1);
    manager->StartRaceEvent(&race);
    // The manager outlives the event it runs. It has to drop the race when the event goes, or the
    // new start below would be refused as already in progress.
    race.Object().Destroy();
    RunFrames(2);
    EXPECT_FALSE(manager->isRaceActive);
    EXPECT_TRUE(manager->StartRaceEvent(&Event(3, 1)));
}

// The clock runs out behind the end screen: neither the race under way nor a start being held may go on there.
TEST_F(RaceTest, TheEndOfTheRunAbandonsTheRaceAndCallsOffAStartBeingHeld) {
    auto& run = Scene::CreateWith<TimeAttackManager>("run");
    RaceEvent& circuit = Event(3, 2);
    RaceEvent& sprint = Event(3, 1);
    ASSERT_TRUE(run.IsRunning());
    manager->StartRaceEvent(&circuit);
    // Asks for a second start while the circuit runs, so the end of the run has both a race and a
    // held start to deal with.
    sprint.StartThisRace();
    RunFor(1);
    run.EndRun();
    EXPECT_FALSE(manager->isRaceActive);
    EXPECT_FALSE(manager->lastRaceCompleted);
    EXPECT_TRUE(log.Has("Race ended: Test Circuit. Completed: False."));
    EXPECT_FALSE(sprint.raceStarting);
    // Waits longer than the whole hold, so a start that was not called off would have shown.
    RunFor(sprint.HoldTime() + 1);
    EXPECT_FALSE(manager->isRaceActive) << "the held start never comes";
}

// The panel asks the player to race; from E on it would stand over the race's own display.
TEST_F(RaceTest, TheInfoPanelShowsInTheAreaUntilARaceIsStartedAndAgainAfterIt) {
    RaceEvent& race = Event(3, 1);
    race.raceInfoUI = Scene::Create("panel");
    SceneObject& car = Scene::Create("car");
    car.SetTag("Player");
    Collider& hull = car.Add<BoxCollider>();
    // The area's trigger calls are made by hand through the listener interface, so the test
    // decides when the car is in or out.
    ContactListener& area = race;
    RunFrames();
    EXPECT_FALSE(race.raceInfoUI->IsSelfActive());
    area.OnTriggerEnter(hull);
    RunFrames();
    EXPECT_TRUE(race.raceInfoUI->IsSelfActive()) << "in the area";
    race.StartThisRace();
    RunFrames();
    EXPECT_FALSE(race.raceInfoUI->IsSelfActive()) << "through the hold";
    // Half a second past the hold, by when the race itself must be running.
    RunFor(race.HoldTime() + 0.5f);
    ASSERT_TRUE(manager->isRaceActive);
    area.OnTriggerEnter(hull);
    RunFrames();
    EXPECT_FALSE(race.raceInfoUI->IsSelfActive()) << "through the race, even on passing the grid again";
    // No exit was reported, so the car still counts as in the area and the panel returns.
    manager->EndRace(false);
    RunFrames();
    EXPECT_TRUE(race.raceInfoUI->IsSelfActive()) << "after the race, still on the grid";
    area.OnTriggerExit(hull);
    RunFrames();
    EXPECT_FALSE(race.raceInfoUI->IsSelfActive()) << "out of the area";

    // Up to here there was no run manager and the panel worked without one; from now on it also
    // depends on the run still going.
    auto& run = Scene::CreateWith<TimeAttackManager>("run");
    area.OnTriggerEnter(hull);
    RunFrames();
    ASSERT_TRUE(run.IsRunning() && race.raceInfoUI->IsSelfActive());
    run.EndRun();
    RunFrames();
    EXPECT_FALSE(race.raceInfoUI->IsSelfActive()) << "over the run's end screen, where E starts nothing";
}

// However the race ends, between frames as Q and a finish crossing come: no picture shows the outcome over the plate
// of a race that no longer runs.
TEST_F(RaceTest, ThePlateGoesWhenTheOutcomeComes) {
    RaceEvent& race = Event(3, 1);
    auto& display = Scene::CreateWith<RaceDisplay>("display");
    display.panel = Scene::Create("plate");
    display.outcomePanel = Scene::Create("outcome");
    // Each entry ends the race between two frames. With three gates the finish needs 1 and 2
    // before the lap, as gate 0 is taken at the start.
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"Q", [&] { manager->EndRace(false); }},
        {"the finish",
         [&] {
             for (const int id : {1, 2}) Cross(race, id);
             manager->CompleteLap();
         }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(manager->StartRaceEvent(&race));
        RunFrames();
        ASSERT_TRUE(display.panel->IsSelfActive());
        // No frame runs between this and the checks, so both panels must change within the ending
        // call itself.
        end();
        ASSERT_FALSE(manager->isRaceActive);
        EXPECT_TRUE(display.outcomePanel->IsSelfActive());
        EXPECT_FALSE(display.panel->IsSelfActive()) << "the plate beside the outcome";
        // Lets the outcome time out before the next ending is tried with the same event.
        RunFor(display.outcomeSeconds + 0.5f);
    }
}

TEST_F(RaceTest, AnEventWithoutCheckpointsStartsNoRace) {
    RaceEvent& race = Event(0, 1);
    EXPECT_FALSE(manager->StartRaceEvent(&race));
    EXPECT_TRUE(log.Has("Invalid race event!"));
    EXPECT_FALSE(manager->isRaceActive);
}

TEST_F(RaceTest, TheGridPlacesPlayersFirstAndLeavesTheRestWhereTheyAre) {
    auto& grid = Scene::CreateWith<PreRaceSetupScript>("grid");
    // Three slots for four cars: the players take x = 0 and 10, the first driver x = 20, and the
    // second finds none and stays at z = 80.
    for (int slot = 0; slot < 3; ++slot)
        grid.startingPoints.push_back(Scene::Create("slot", {slot * 10.0f, 0, 0}, Yaw(90)));
    for (int i = 0; i < 2; ++i) grid.players.push_back(Scene::Create("player", {0, 0, 50}));
    for (int i = 0; i < 2; ++i) grid.aiDrivers.push_back(Scene::Create("driver", {0, 0, 80}));
    grid.SetupRace();
    EXPECT_EQ(grid.players[0]->Position(), Vec3(0, 0, 0));
    EXPECT_EQ(grid.players[1]->Position(), Vec3(10, 0, 0));
    EXPECT_EQ(grid.aiDrivers[0]->Position(), Vec3(20, 0, 0));
    EXPECT_EQ(grid.aiDrivers[1]->Position(), Vec3(0, 0, 80));
    EXPECT_LT(AngleBetween(grid.aiDrivers[0]->Rotation(), Yaw(90)), 0.01f);
    EXPECT_TRUE(grid.preRaceSetup);
}

TEST_F(RaceTest, TheFlyThroughLoopsRoundItsWaypoints) {
    auto& camera = Scene::CreateWith<PreRaceCinematicCamera>("camera");
    // 100 m/s in a frame of 0.02 s is 2 m, more than the distance between any two of the points,
    // so each pass reaches its waypoint and the index moves on.
    camera.movementSpeed = 100;
    for (const float x : {0.5f, 1.0f, 1.5f}) camera.cameraWaypoints.push_back(Scene::Create("point", {x, 0, 0}));
    RunFrames();
    std::vector<int> visited;
    for (int frame = 0; frame < 4; ++frame) {
        visited.push_back(camera.currentWaypointIndex);
        camera.MoveCameraAlongWaypoints();
        RunFrames();
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));

    // The two limits apply separately: 2 of the 10 m and 45 of the 90 degrees are covered.
    const Pose step = PreRaceCinematicCamera::StepToward({{}, {}}, {{10, 0, 0}, Yaw(90)}, 2, 45);
    EXPECT_EQ(step.position, Vec3(2, 0, 0));
    EXPECT_NEAR(AngleBetween(step.rotation, {}), 45, 0.1f);
}

TEST_F(RaceTest, ARivalEasesUpToItsRacePaceAndGoesOnFromEachCheckpointItCrosses) {
    RaceEvent& race = Event(4, 2);
    SceneObject& car = Scene::Create("rival");
    // The controller takes 100 as its base and raises it to 130 as soon as it is added. During the
    // race the value moves towards the base times the pacing factor, 100 x 1.4 = 140, and not 130
    // x 1.4.
    car.Add<CarAI>().MaxRPM = 100;
    auto& rival = car.Add<RacingAIController>();
    EXPECT_FLOAT_EQ(car.Get<CarAI>()->MaxRPM, 130);
    EXPECT_FLOAT_EQ(RacingAIController::PacingFactor(false, 0), 1.4f);
    EXPECT_FLOAT_EQ(RacingAIController::PacingFactor(true, 0), 1.1f);
    EXPECT_FLOAT_EQ(RacingAIController::PacingFactor(false, 5), 1.0f);

    manager->StartRaceEvent(&race);
    RunFor(5);
    EXPECT_NEAR(car.Get<CarAI>()->MaxRPM, 140, 0.5f);
    EXPECT_EQ(rival.currentCheckpoint.Get(), &race.checkpoints[0]->Object());
    // The rival expects gate 0 first, so 2 is ignored. Taking 0 to 3 in order then brings the
    // index to 1 and not 0, so the second lap does not wait for the start gate.
    rival.OnCheckpointPassed(2);
    EXPECT_EQ(rival.nextCheckpointIndex, 0) << "a gate out of its turn does not count";
    for (const int id : {0, 1, 2, 3}) rival.OnCheckpointPassed(id);
    EXPECT_EQ(rival.nextCheckpointIndex, 1) << "past the finish a lap begins again after the start";
}

TEST(RaceDisplayTest, TimesReadInMinutesSecondsAndHundredths) {
    // 62.35 s is one minute and 2.35 s, with the seconds padded to two digits. A negative time
    // reads as zero.
    EXPECT_EQ(RaceDisplay::FormatRaceTime(62.35f), "1:02.35");
    EXPECT_EQ(RaceDisplay::FormatRaceTime(0), "0:00.00");
    EXPECT_EQ(RaceDisplay::FormatRaceTime(-3), "0:00.00");
}

TEST(RaceDatConfigTest, ASprintOrACircuitListsItsSettingsInOrderAndCountsItsCheckpointPlaces) {
    using Type = RaceDatConfig::raceType;
    // Gathers the keys in the order `ConfigureRace` lists them and checks the count along the way:
    // three places are given, so it must be 3 and not the field's 10. `std::get<int>` throws if
    // the value is held as another type.
    const auto keysOf = [](Type type) {
        RaceDatConfig race;
        race.currentRaceType = type;
        race.numberOfCheckpoints = 10;  // not what is reported: the places are
        race.raceCheckpointTransforms = {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}};
        std::vector<std::string> keys;
        for (const auto& [key, value] : race.ConfigureRace()) {
            keys.push_back(key);
            if (key == "numberOfCheckpoints") {
                EXPECT_EQ(std::get<int>(value), 3);
            }
        }
        return keys;
    };
    const std::vector<std::string> sprint = {"numberOfLaps",  "raceDistance",      "numberOfCheckpoints",
                                             "raceTimeLimit", "numberOfOpponents", "raceDescription"};
    EXPECT_EQ(keysOf(Type::Sprint), sprint);
    std::vector<std::string> circuit = sprint;
    // A circuit lists the same settings in the same order, less the time limit.
    std::erase(circuit, "raceTimeLimit");
    EXPECT_EQ(keysOf(Type::Circuit), circuit);
    for (const Type other : {Type::Drag, Type::TimeTrial, Type::DriftKings, Type::Elimination, Type::Endurance})
        EXPECT_TRUE(keysOf(other).empty());
}

}  // namespace
}  // namespace gravlin

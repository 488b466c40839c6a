/*
 * Two playtests drive the town's street races through the harness's gamepad and keyboard. The
 * first checks where the race posts stand, drives both laps of the circuit, then starts the sprint
 * twice, to quit it once and to let the run's clock expire the second time. The second keeps the
 * car waiting on the grid while the rivals find their way round it. Both reach a running race
 * through LineUp, which needs the car to be standing at that race's start already. The race and
 * run managers are shared by the phases of a playtest, so each phase starts from the flags, the
 * clock and the car's place that the one before it left.
 */
#include "content/arena/arena_plan.h"
#include "content/events/event_flyers.h"
#include "gameplay/cameras/camera_smooth_follow.h"
#include "gameplay/race/checkpoint.h"
#include "gameplay/race/pre_race_cinematic_camera.h"
#include "gameplay/race/race_display.h"
#include "gameplay/race/race_event.h"
#include "gameplay/race/race_manager.h"
#include "gameplay/race/racing_ai_controller.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/label.h"
#include "playtest/harness/town_tour.h"
#include "vehicles/ai/car_ai.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

constexpr const char* kEvent = "shumba_street_gp";
/// m that a post of a gate or a gantry keeps clear of the tarmac, and that the car and the chase camera keep from a
/// post's axis.
constexpr float kPostClearOfTarmac = 2;
constexpr float kPostClearOfCar = 1.5f;

/// The clock of every event that opens the town, by its id.
std::vector<std::pair<std::string, float>> StreetEventClocks() {
    // Play calls this before it builds its tour, so the flyers are registered here before they are
    // listed.
    RegisterEventFlyers();
    std::vector<std::pair<std::string, float>> clocks;
    for (const auto& flyer : AllEventFlyers())
        if (arena::IsStreetEvent(flyer->eventId)) clocks.emplace_back(flyer->eventId, flyer->eventTimeLimit);
    // With an empty list the check of every clock at the end of the circuit would pass without
    // having compared anything.
    Expect(!clocks.empty(), "the street events");
    return clocks;
}

/// The posts of every race's gates and of its start gantry, which stand on them as their children.
std::vector<Ref<SceneObject>> RacePosts() {
    std::vector<Ref<SceneObject>> posts;
    const auto add = [&](const SceneObject& frame) {
        // Looks at direct children only, so a post nested deeper in a gate or gantry would not be
        // found and would show up as a low count below.
        for (SceneObject* part : frame.Children())
            if (part->name == "Post") posts.push_back(part);
    };
    for (RaceEvent* race : Scene::FindAll<RaceEvent>()) {
        for (Checkpoint* gate : race->checkpoints) add(gate->Object());
        const SceneObject* gantry = race->Object().FindChild("StartGantry");
        Expect(gantry, "a start gantry over " + race->eventName);
        add(*gantry);
    }
    // 17 gates and 2 gantries with two posts each make 38. Without this floor, posts under another
    // name would leave the list short and the clearance checks would pass on too few of them.
    Expect(posts.size() >= 2 * (17 + 2), "two posts on every gate and gantry");
    return posts;
}

// Projects the point onto the line through a and b and clamps the share to the segment's ends.
// With a at (0, 0, 0), b at (10, 0, 0) and the point at (13, 0, 4) the share is 1.3, clamped to 1,
// so the distance is measured to b: 5 m. The floor of 1e-6 keeps a segment of no length from
// dividing by zero; the share is then 0 and the distance is that to a.
float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 along = b - a;
    const float share = Clamp(Dot(point - a, along) / std::max(Dot(along, along), 1e-6f), 0, 1);
    return Distance(point, a + along * share);
}

/// m from the edge of the nearest street's tarmac: below 0 on it.
float ClearOfTarmac(const town::StreetPlan& plan, Vec3 at) {
    // Takes the distance to each stretch of centre line less half the street's width. A street 8 m
    // wide whose centre line runs 7 m away leaves 3 m clear; one 3 m away gives -1, on the tarmac.
    // A plan without streets gives infinity.
    float clear = INFINITY;
    for (const town::Street& street : plan.streets)
        for (size_t i = 0; i + 1 < street.centreLine.size(); ++i)
            clear = std::min(clear,
                             DistanceToSegment(Flat(at), Flat(street.centreLine[i]), Flat(street.centreLine[i + 1])) -
                                 street.width / 2);
    return clear;
}

/// The nearest that the car or the chase camera has come to a post of the race's furniture, in m.
struct PostWatch {
    // Gathered once, when the watch is built, so the town and its races must be standing by then.
    std::vector<Ref<SceneObject>> posts = RacePosts();
    // Infinity until the first Look; from then on the values only fall, so they hold the closest
    // approach of the whole race.
    float car = INFINITY, camera = INFINITY;

    // Samples the present moment only, so it has to be called after every step of the game for a
    // brief brush with a post to be noticed. Distances run from the post's position to the car's
    // and the camera's own positions, not to the edge of the bodywork.
    void Look(const TownTour& tour) {
        const SceneObject* chase = &Scene::Find<CameraSmoothFollow>()->Object();
        for (const SceneObject* post : posts) {
            // A post that is switched off at this moment does not count, however near the car
            // passes.
            if (!post->IsActive()) continue;
            car = std::min(car, Distance(Flat(post->Position()), Flat(tour.Car().Object().Position())));
            camera = std::min(camera, Distance(Flat(post->Position()), Flat(chase->Position())));
        }
    }
};

// Matches the whole name exactly. The throw ends the path on which no race was found, since there
// is no reference to return.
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
    // The stick is pushed from inside the condition, so full brake with the steering centred is
    // applied anew at each check until the speed is below 1.
    game.RunUntil(
        [&] {
            game.hands.Push(GamepadAxis::LeftX, 0);
            game.hands.Push(GamepadAxis::LeftY, -1);
            return tour.Car().currentSpeed < 1;
        },
        10);
    // Centres the stick again, so that the brake is not still held in the steps that follow.
    game.hands.Push(GamepadAxis::LeftY, 0);
}

/// E on the grid: everybody takes a slot and is held while the camera flies through.
void LineUp(Playtest& game, TownTour& tour, RaceEvent& race, const char* shot) {
    // A null shot means that no picture is taken of the fly-through. On return the race is running
    // and the player has the controls.
    game.hands.Press(Key::E);
    game.RunFrames(2);
    Expect(race.raceStarting, "E to start " + race.eventName);
    Expect(!race.raceInfoUI->IsActive(), "the race's panel gone from E on");
    // Slot 0 is the player's and rival i takes slot i + 1, so a race needs at least one slot more
    // than it has rivals.
    Expect(IsOnSlot(tour.Car().Object(), *race.startingPoints[0]), "the player on the first slot");
    Expect(race.aiDrivers.size() >= 3, "at least three rivals");
    for (size_t i = 0; i < race.aiDrivers.size(); ++i)
        Expect(IsOnSlot(*race.aiDrivers[i], *race.startingPoints[i + 1]), "every rival on its slot");
    // Two seconds after E the fly-through must still be under way; the race then has 6 s more in
    // which to start.
    game.RunFor(2);
    Expect(!tour.Car().isActive, "the player held during the fly-through");
    Expect(race.cinematicCamera->Object().IsActive(), "the fly-through camera");
    if (shot) game.Shot(shot);
    Expect(game.RunUntil([] { return RaceManager::Instance()->isRaceActive; }, 6), "the race to start");
    Expect(tour.Car().isActive, "the player let go at the start");
}

void Play(Playtest& game) {
    const auto clocks = StreetEventClocks();
    // The projection compares kEvent with the id in each pair, and the clock found there goes to
    // the tour together with the id.
    TownTour tour(game, kEvent, std::ranges::find(clocks, kEvent, &std::pair<std::string, float>::first)->second);
    TimeAttackManager& run = *TimeAttackManager::Instance();
    game.Shot("spawn");
    RaceEvent& circuit = EventNamed("Market Block Circuit");
    PostWatch posts;
    const Vec3 crossroads = tour.Plan().junctions[tour.Plan().JunctionNamed("east_gate")].position;
    ShootFromTheAir(game, "start-gantry", crossroads + Vec3{0, 1.5f, -6},
                    circuit.Object().FindChild("StartGantry")->Position() + Vec3{0, 6, 0});
    for (const SceneObject* post : posts.posts)
        Expect(ClearOfTarmac(tour.Plan(), post->Position()) >= kPostClearOfTarmac,
               fmt::format("a race post clear of the tarmac (at {:.0f}, {:.0f}: {:.2f} m)", post->Position().x,
                           post->Position().z, ClearOfTarmac(tour.Plan(), post->Position())));
    for (const SceneObject* post : posts.posts) {
        // Leaves out the post's own collider, which would otherwise be reported as something
        // standing in its place.
        const QueryFilter others{.accept = [&](const Collider& collider) { return &collider.Object() != post; }};
        const auto inside = Physics::OverlapBox(post->Position() + Vec3{0, 3, 0}, {0.4f, 5, 0.4f}, {}, others);
        // The message is built before Expect is entered, even for a post that passes, so it must
        // not ask an empty list for its front.
        Expect(inside.empty(),
               fmt::format("a race post standing in the open (at {:.0f}, {:.0f}: {})", post->Position().x,
                           post->Position().z, inside.empty() ? "" : inside.front()->Object().name));
    }
    tour.Route({"arena_east"});
    // Steer is called from the condition and is what drives the car. Once the panel shows, the
    // left side is true and no further steering is done.
    Expect(game.RunUntil([&] { return circuit.raceInfoUI->IsActive() || !tour.Steer(); }, 30),
           "the circuit's panel on entering its area");
    Stop(game, tour);
    game.Shot("race-area");

    LineUp(game, tour, circuit, "fly-through");
    std::vector<Vec3> rivalsAtStart;
    for (SceneObject* rival : circuit.aiDrivers) rivalsAtStart.push_back(rival->Position());
    // Two rounds of the four junctions and back to the east gate. The race has to finish before
    // this list does, or the first check in the loop below fails.
    tour.Route(
        {"east_gate", "market", "church", "north_east", "east_gate", "market", "church", "north_east", "east_gate"});
    tour.Rejoin();

    RaceManager& manager = *RaceManager::Instance();
    int checkpointsSeen = 0;
    // For each rival, the gate index seen in the last step and the number of times that it has
    // changed.
    std::vector<int> rivalProgress(circuit.aiDrivers.size(), 0), gatesPassed(circuit.aiDrivers.size(), 0);
    bool shotRace = false, shotStart = false;
    const double start = Time::Now();
    while (manager.isRaceActive) {
        // Steers before the frames are run, so that they use the new input; the watch and the
        // checks then see the result.
        Expect(tour.Steer(), "the race to end before the way does");
        game.RunFrames();
        posts.Look(tour);
        Expect(!circuit.raceInfoUI->IsActive(), "no race panel over the race's display");
        // Taken just before the check below fails, to leave a picture of where the car was held
        // up.
        if (Time::Now() > start + 150) game.Shot("too-slow");
        Expect(Time::Now() < start + 150,
               fmt::format("the circuit to take less than the event's clock (at {:.0f}, {:.0f}, lap {}, checkpoint {})",
                           tour.Car().Object().Position().x, tour.Car().Object().Position().z, manager.currentLap,
                           manager.currentCheckpoint));
        // Lap and checkpoint in one number that grows through the race: checkpoint 7 of lap 0 is
        // 7, checkpoint 2 of lap 1 is 102. It keeps its order as long as a lap has fewer than 100
        // checkpoints.
        checkpointsSeen = std::max(checkpointsSeen, manager.currentCheckpoint + manager.currentLap * 100);
        for (size_t i = 0; i < circuit.aiDrivers.size(); ++i) {
            const auto* driver = circuit.aiDrivers[i]->Get<RacingAIController>();
            // Counts changes of the index and not its size, so the count goes on when the index
            // starts over: 6, 7, 0 adds two.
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
    // Laps count from 0, so after the second lap currentLap stands at 2.
    Expect(manager.lastRaceCompleted && manager.currentLap == 2, "both laps driven inside the event's clock");
    // From the spawn, with time for a new player's mistakes.
    const float used = run.TimeLimit() - run.TimeRemaining();
    fmt::print(
        "the circuit from the spawn: {:.1f} s of the clock; the car came within {:.2f} m of a race post and "
        "the chase camera within {:.2f} m\n",
        used, posts.car, posts.camera);
    // Applies to every street event and not just to the one being played: if the circuit used 100
    // s, each clock must hold at least 200 s.
    for (const auto& [id, limit] : clocks)
        Expect(limit >= 2 * used,
               fmt::format("{}'s {:.0f} s to hold the circuit from the spawn twice ({:.1f} s)", id, limit, used));
    Expect(posts.car > kPostClearOfCar && posts.camera > kPostClearOfCar, "the car and the camera clear of every post");
    // The flag is set only where the second lap's count is checked, so this also proves that the
    // check was reached.
    Expect(shotRace, "the second lap's checkpoints");
    // A lap has eight gates after the start: every rival keeps up for most of the race.
    for (const int gates : gatesPassed)
        Expect(gates >= 12, fmt::format("every rival to follow the course ({} gates)", gates));
    game.RunFrames(3);
    Expect(tour.Car().isActive && TimeAttackManager::Instance()->IsRunning(), "the car back for the timed run");
    game.Shot("finished");

    // The sprint, quit on the grid.
    RaceEvent& sprint = EventNamed("Msasa Sprint");
    // The car comes out of the circuit at speed and has to be at rest before it is moved, or it
    // could roll off the slot again.
    Stop(game, tour);
    tour.Car().Object().SetPose(sprint.startingPoints[0]->WorldPose());
    game.RunFor(0.5);
    LineUp(game, tour, sprint, "sprint-fly-through");
    game.RunFor(3);
    game.hands.Press(Key::Q);
    game.RunFrames(3);
    // The circuit left lastRaceCompleted true, so this also shows that a race which is quit clears
    // it.
    Expect(!manager.isRaceActive && !manager.lastRaceCompleted, "Q to end the sprint");
    Expect(tour.Car().isActive, "the car back after Q");
    game.Shot("quit");
    const Vec3 westCrossroads = tour.Plan().junctions[tour.Plan().JunctionNamed("west_gate")].position;
    ShootFromTheAir(game, "sprint-gantry-by-night", westCrossroads + Vec3{0, 1.5f, 6},
                    sprint.Object().FindChild("StartGantry")->Position() + Vec3{0, 6, 0});

    // The sprint again, standing on the grid until the run's clock runs out.
    Stop(game, tour);
    LineUp(game, tour, sprint, nullptr);
    // Waits for whatever the earlier phases have left on the run's clock, with 1 s to spare.
    Expect(game.RunUntil([&] { return !run.IsRunning(); }, run.TimeRemaining() + 1), "the run's clock to run out");
    const RaceDisplay& display = *Scene::Find<RaceDisplay>();
    Expect(!manager.isRaceActive && !manager.lastRaceCompleted, "the run's end to end the sprint");
    Expect(display.outcomePanel->IsActive() && display.outcomeTitle->text == "RACE ABANDONED", "RACE ABANDONED");
    game.AwaitRunEnd();
    const float raceTime = manager.currentRaceTime;
    game.RunFor(1);
    // The times are compared exactly, because a stopped clock adds nothing in the second between
    // the two readings.
    Expect(!display.panel->IsActive() && manager.currentRaceTime == raceTime, "no race clock behind the end screen");
    game.Shot("run-out-mid-race");
}

/// The fewest of the rivals' gates taken so far.
int FewestGates(const RaceEvent& race) {
    // Without rivals this stays INT_MAX and would meet any minimum; LineUp rules that out by
    // asking for at least three.
    int fewest = INT_MAX;
    for (const SceneObject* rival : race.aiDrivers)
        fewest = std::min(fewest, rival->Get<RacingAIController>()->nextCheckpointIndex);
    return fewest;
}

// A player who waits on the grid after E is neither shoved down the course nor credited a gate: the rivals behind
// find their way round the car, past the start gate just ahead of it, and every one goes on from gate to gate. Both
// races, the circuit with the town's traffic about, which holds the rivals up at the crossroads for a while.
void WaitOnTheGrid(Playtest& game) {
    TownTour tour(game, kEvent);
    RaceManager& manager = *RaceManager::Instance();
    for (const char* name : {"Market Block Circuit", "Msasa Sprint"}) {
        RaceEvent& race = EventNamed(name);
        // The circuit must come first in the list: once the traffic is cleared for the sprint, it
        // is not brought back here.
        if (race.eventName != "Market Block Circuit") ClearTraffic();
        Stop(game, tour);
        tour.Car().Object().SetPose(race.startingPoints[0]->WorldPose());
        game.RunFor(0.5);
        Stop(game, tour);
        LineUp(game, tour, race, nullptr);

        // Read after LineUp, so that being set on the slot does not count as movement.
        const Vec3 held = tour.Car().Object().Position();
        float moved = 0;
        int credited = 0;
        // Keeps the largest values seen, so a car shoved 1.2 m and rolled back to 0.1 m still
        // counts as moved by 1.2 m.
        const auto watch = [&] {
            moved = std::max(moved, Distance(Flat(held), Flat(tour.Car().Object().Position())));
            credited = std::max(credited, manager.currentCheckpoint);
        };
        const double start = Time::Now();
        bool shot = false;
        while (Time::Now() < start + 10) {
            game.RunFrames();
            watch();
            if (!shot && Time::Now() > start + 2.5) {
                game.Shot(fmt::format("{}-grid-wait-rivals-passing", race.eventName));
                shot = true;
            }
        }
        game.Shot(fmt::format("{}-grid-wait-after-10-s", race.eventName));
        std::string gates;
        for (const SceneObject* rival : race.aiDrivers)
            gates += fmt::format(" {}", rival->Get<RacingAIController>()->nextCheckpointIndex);
        fmt::print(
            "{}, after 10 s still on the grid: the car moved {:.2f} m at most, {:.0f} km/h now; checkpoint {} "
            "credited; the rivals' next gates:{}\n",
            race.eventName, moved, tour.Car().currentSpeed, credited, gates);
        Expect(FewestGates(race) >= 1, fmt::format("every rival past the waiting car in the {} ({})", name, gates));
        const bool onTheirWay = game.RunUntil(
            [&] {
                // Watching goes on through this second wait, so the checks of movement and credit
                // below cover both waits.
                watch();
                return FewestGates(race) >= 3;
            },
            30);
        Expect(onTheirWay, fmt::format("every rival on from gate to gate in the {} (next gates{})", name, gates));
        Expect(moved < 1, fmt::format("the waiting car to stay on its slot in the {} (moved {:.2f} m)", name, moved));
        Expect(credited == 0 && manager.isRaceActive, "no gate credited to a car that waits");
        // The race is ended here so that the next one in the list can be started within the same
        // run.
        game.hands.Press(Key::Q);
        game.RunFrames(3);
        Expect(!manager.isRaceActive, "Q to end the race");
    }
}

const Scenario kScenario("street-race", Play);
const Scenario kGridScenario("street-race-grid-wait", WaitOnTheGrid);

}  // namespace
}  // namespace gravlin

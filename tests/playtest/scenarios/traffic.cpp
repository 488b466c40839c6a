/*
 * Play lets the town's traffic run for kSoak simulated seconds and looks at each car every six
 * frames. A look tests that the car is on the road, that it has not left a holding stop line for a
 * junction, and that it has not stood still too long. What one look finds is kept in a Watch per
 * car, because the last two tests compare it with the look before. After the soak come the totals
 * and the taxi's final place.
 */
#include <map>

#include "content/town/town.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "playtest/harness/town_tour.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/traffic/car_ai_controller.h"
#include "vehicles/traffic/checker_script.h"
#include "vehicles/traffic/intersection_script.h"
#include "vehicles/traffic/stop_script.h"
#include "vehicles/traffic/taxi_script.h"

namespace gravlin {
namespace {

constexpr double kSoak = 300;        ///< s of simulated time
constexpr double kLongestWait = 60;  ///< s
constexpr float kVerge = 1.5f;       ///< m off the tarmac that still counts as on the road

// The distance is taken to the listed points of the centre line, not to the stretches between
// them, so the points must lie close together. For a street 8 wide, a car may be up to 4 + 1.5 =
// 5.5 from the nearest point.
bool OnRoad(const town::StreetPlan& plan, Vec3 point) {
    if (plan.IsAtJunction(point, kVerge)) return true;
    return std::ranges::any_of(plan.streets, [&](const town::Street& street) {
        return std::ranges::any_of(street.centreLine,
                                   [&](Vec3 p) { return Distance(Flat(p), Flat(point)) < street.width / 2 + kVerge; });
    });
}

void Play(Playtest& game) {
    TownTour tour(game);
    // The player's car waits in the arena, out of everybody's way.
    tour.Car().Object().SetPosition({0, 0.5f, 0});
    const town::StreetPlan& plan = tour.Plan();

    // The boxes are read once, before the soak, so the stop lines must stay where they are.
    std::vector<std::pair<const StopScript*, Bounds>> lines;
    for (const StopScript* line : Scene::FindAll<StopScript>())
        lines.emplace_back(line, line->Object().Get<Collider>()->WorldBounds());
    // Looks the car up at a fixed height of 1, so its own height does not matter. Where boxes
    // overlap, the first in the list wins; outside all of them the result is null.
    const auto lineHolding = [&](Vec3 at) -> const StopScript* {
        for (const auto& [line, box] : lines)
            if (box.Contains({at.x, 1, at.z})) return line;
        return nullptr;
    };

    struct Watch {
        Vec3 lastMoved;
        double since = 0;
        const StopScript* line = nullptr;  ///< the stop line it stood in at the last look
        bool held = false;                 ///< and whether that line held it then
    };
    std::map<const CarAIController*, Watch> watched;
    std::vector<const StopScript*> giveWays;
    for (const CheckerScript* box : Scene::FindAll<CheckerScript>())
        giveWays.insert(giveWays.end(), box->stopScripts.begin(), box->stopScripts.end());
    // Without these, the junction tests below would have nothing to test and could pass for that
    // reason.
    Expect(!giveWays.empty() && !Scene::FindAll<IntersectionScript>().empty(), "junction boxes and lights");
    // Counts looks, not cars: one car held for ten looks adds ten.
    int heldAtGiveWays = 0;
    const double start = Time::Now();
    bool shotTraffic = false;
    while (Time::Now() < start + kSoak) {
        game.RunFrames(6);
        for (const CarAIController* car : Scene::FindAll<CarAIController>()) {
            const Vec3 at = car->Object().Position();
            const SceneObject* next = car->nextCheckpoint;
            const std::string where =
                fmt::format("{} at {:.0f}, {:.0f} after {:.0f} s (heading for {}, limit {}, {})", car->Object().name,
                            at.x, at.z, Time::Now() - start, next ? next->name : "nothing", car->speedLimit,
                            car->objectDetected     ? "something ahead"
                            : car->CheckPointSearch ? "driving"
                                                    : "held");
            Expect(OnRoad(plan, at), where + " to keep to the road");

            // try_emplace leaves an existing entry alone, so a car's first sighting sets its place
            // and time and later looks go on from there.
            Watch& watch = watched.try_emplace(car, Watch{at, Time::Now()}).first->second;
            // lastMoved stays put until the car is more than 1 m from it, so slow creeping adds
            // up: at 0.4 m a look, the third look, at 1.2 m, restarts the clock.
            if (Distance(at, watch.lastMoved) > 1) {
                watch.lastMoved = at;
                watch.since = Time::Now();
            }
            const StopScript* line = lineHolding(at);
            // Must come before the watch is updated, since it needs the line and its state from
            // the last look. Leaving a holding line is a fault just when the car is now at a
            // junction.
            Expect(!(watch.line && watch.held && line != watch.line && plan.IsAtJunction(at)),
                   where + " to wait for green");
            watch.line = line;
            watch.held = line && line->stop;
            if (watch.held && std::ranges::find(giveWays, line) != giveWays.end()) ++heldAtGiveWays;

            // A taxi with a speed limit of 0 has ended its ride and may stand for as long as it
            // likes.
            const bool fareSetDown = car->taxiMode && car->speedLimit == 0;
            if (!(fareSetDown || Time::Now() - watch.since < kLongestWait)) {
                // A picture of the hold-up, for whoever has to find out what happened.
                Camera& camera = Scene::Create("Aerial", at + Vec3{0, 25, -12}, Facing(Vec3{0, -25, 12})).Add<Camera>();
                // The camera sits 25 above and 12 behind the car and faces along the opposite
                // vector, which points it straight at the car.
                camera.depth = 100;
                game.RunFrames(2);
                game.Shot("jam");
            }
            Expect(fareSetDown || Time::Now() - watch.since < kLongestWait, where + " to move within a minute");
        }
        if (!shotTraffic && Time::Now() > start + 40) {
            ShootFromTheAir(game, "give-way-east-gate", {150, 30, -40}, {150, 0, 5});
            ShootFromTheAir(game, "lights-market", {228, 12, -26}, {258, 0, 0});
            shotTraffic = true;
        }
    }
    Expect(Scene::FindAll<CarAIController>().size() >= 21, "twenty cars and the taxi");
    Expect(heldAtGiveWays > 0, "a side street's traffic to give way to a car in a junction box");
    const CarAIController* taxi = Scene::Find<TaxiScript>()->controller;
    const SceneObject* rank = Scene::FindNamed("TaxiRank");
    // The pointers are tested first, so that a missing taxi or rank ends the condition before
    // either is read.
    Expect(taxi && rank && taxi->speedLimit == 0 && Distance(taxi->Object().Position(), rank->Position()) < 10,
           "the taxi to set its fare down at the rank");
    ShootFromTheAir(game, "taxi-rank", rank->Position() + Vec3{-18, 10, -14}, rank->Position());
}

const Scenario kScenario("traffic", Play);

}  // namespace
}  // namespace gravlin

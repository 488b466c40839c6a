/*
 * Play runs the town scenario in a fixed order: still pictures, checks of the drawn ground and the
 * colliders, a long drive with a waypoint bridge on the car, scene changes, and a shorter drive on
 * a second tour. Both tours share Drive, which alternates steering with frames and tests the car
 * after each step. The two checks that walk the scene count what they examined, so that a scene
 * with nothing to examine fails instead of passing.
 */
#include "content/town/town.h"

#include "game_state/scene_names.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "playtest/harness/town_tour.h"
#include "vehicles/driving/vehicle_controller.h"
#include "world/waypoints/car_ai_waypoint_bridge.h"

namespace gravlin {
namespace {

using namespace Morvenda::WaypointGraph;

struct Sight {
    const char* name;
    Vec3 from;
};

/// Drives to the end of the route, which must be smooth and unobstructed, and takes a picture at each sight.
void Drive(Playtest& game, TownTour& tour, std::vector<Sight> sights) {
    // Steer is asked before the frames are run, so each pass tests the car as the latest steering
    // has left it.
    const SceneObject& car = tour.Car().Object();
    const double start = Time::Now();
    while (tour.Steer()) {
        game.RunFrames();
        const std::string where = fmt::format(" at {:.0f}, {:.0f}", car.Position().x, car.Position().z);
        // An up vector whose y is above 0.98 allows a tilt of about 11 degrees.
        Expect(std::abs(car.Position().y) < 0.2f && car.Up().y > 0.98f, "level ground" + where);
        // The first 3 s are exempt so that the car can gather speed; after that a single look at a
        // speed of 10 or less fails the drive.
        Expect(Time::Now() < start + 3 || tour.Car().currentSpeed > 10, "nothing in the way" + where);
        Expect(Time::Now() < start + 300, "the drive to end");
        // Just the front sight is tested, so the list must follow the order of the route. One that
        // is not approached to within 8 holds back all those behind it, and they are then still
        // listed when the drive ends.
        if (!sights.empty() && Distance(car.Position(), sights.front().from) < 8) {
            game.Shot(sights.front().name);
            sights.erase(sights.begin());
        }
    }
    Expect(sights.empty(), "every sight to be passed");
}

/// Ground drawn with a splat that reads only some of its textures must weigh nothing on the others, or it would draw
/// differently from the full splat.
void ExpectCheapSplatsLoseNothing() {
    int checked = 0;
    for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>()) {
        const auto material = renderer->MainMaterial();
        if (!material || !renderer->mesh) continue;
        const bool veld = material->shader == "Morvenda/GrassAndDirtSplat";
        if (!veld && material->shader != "Morvenda/RoadAndDirtSplat") continue;
        const Mesh& mesh = *renderer->mesh;
        const std::string what = renderer->Object().name + " drawn by " + material->shader;
        // all_of accepts an empty range, so a mesh without any colours would pass the weight check
        // below if the counts were not compared first.
        Expect(mesh.colors.size() == mesh.VertexCount(), "splat weights on every vertex of " + what);
        // Which weights must be zero depends on the shader: alpha and red for the grass splat,
        // alpha and green for the road splat.
        const auto unread = [veld](Color32 weights) { return weights.a + (veld ? weights.r : weights.g); };
        Expect(std::ranges::all_of(mesh.colors, [&](Color32 weights) { return unread(weights) == 0; }),
               "no weight on a texture that is not read, on " + what);
        ++checked;
    }
    Expect(checked > 0, "ground drawn by the cheaper splats");
}

/// Whatever a car can run into is drawn, by the collider's own object, one below it or the one that it is part of.
void ExpectEverySolidDrawn() {
    const auto draws = [](const SceneObject& object) {
        const auto* renderer = object.Get<MeshRenderer>();
        return renderer && renderer->IsLive() && renderer->mesh;
    };
    int checked = 0;
    for (const Collider* collider : Scene::FindAll<Collider>()) {
        // A slab that lies under the ground is hidden by it.
        if (!collider->IsLive() || collider->isTrigger || collider->WorldBounds().max.y < 0.05f) continue;
        const SceneObject& object = collider->Object();
        // Upwards, just the direct parent is asked; a renderer further up does not count.
        // Downwards, any depth that GetAllBelow reaches will do.
        const bool drawn = draws(object) || (object.Parent() && draws(*object.Parent())) ||
                           std::ranges::any_of(object.GetAllBelow<MeshRenderer>(), [](const MeshRenderer* below) {
                               return below->IsLive() && below->mesh;
                           });
        const Vec3 at = collider->WorldBounds().Centre();
        Expect(drawn, fmt::format("{} at {:.0f}, {:.0f} to be drawn", object.name, at.x, at.z));
        ++checked;
    }
    Expect(checked > 0, "solid colliders in the town");
}

void Play(Playtest& game) {
    TownTour tour(game);
    // The streets themselves are on trial here: nothing may stand in the way.
    ClearTraffic();
    game.Shot("grid");
    ShootFromTheAir(game, "aerial-market", {112, 42, -62}, {185, 0, 20});
    ShootFromTheAir(game, "aerial-town", {330, 170, -270}, {70, 0, 0});
    ExpectCheapSplatsLoseNothing();
    ExpectEverySolidDrawn();
    ShootFromTheAir(game, "boundary-wall", {140, 2.5f, 40}, {114, 1.2f, 15});

    SceneObject& car = tour.Car().Object();
    auto& bridge = car.Add<CarAIWaypointBridge>();
    bridge.carFront = car;
    bridge.useWaypointGraph = true;
    bridge.waypointReachDistance = 10;
    // An infinite interval cannot run out, so no timer replaces the route requested below while
    // the car is driving.
    bridge.pathRecalculateInterval = INFINITY;
    bridge.RequestPathTo(Scene::FindNamed("WP_market")->Get<WaypointNode>());
    // Pairs with the check after the drive: two waypoints left here and none there show that the
    // drive used them up.
    Expect(bridge.PathRemaining() == 2, "a route over the waypoints to the market");

    tour.Route({"market", "school", "north_stand", "north_east", "water_tower", "church", "market", "garage",
                "south_east", "east_gate"});
    Drive(game, tour,
          {{"market", {180, 0, 0}},
           {"country-road", {368, 0, 232}},
           {"jacaranda-avenue", {40, 0, 125}},
           {"homes", {150, 0, 165}},
           {"flats", {260, 0, 105}},
           {"shops", {150, 0, -90}}});
    Expect(bridge.PathRemaining() == 0, "the waypoints to have been passed");

    // A town that outlived the first scene would show up here as a second Township.
    Scenes::Load(kArenaScene);
    game.RunFrames(2);
    Expect(Scene::FindAll<Township>().size() == 1, "one town after a restart");
    Scenes::Load(kMainMenuScene);
    game.RunFrames(2);
    // Inactive objects are included so that a town that is merely switched off also fails the
    // check.
    Expect(!Scene::FindNamed("World_shumba_township", Inactive::Include), "no town in the menu");

    game.Restart();
    // The restart calls for a new tour and for clearing the traffic again; nothing below uses the
    // first tour or its car.
    TownTour byNight(game, "tavrimo_ecosystem_gp");
    ClearTraffic();
    game.Shot("night-grid");
    ShootFromTheAir(game, "night-start-gantry", {150, 1.5f, -6},
                    Scene::FindNamed("StartGantry")->Position() + kUp * 6.0f);
    byNight.Route({"market", "church"});
    Drive(game, byNight, {{"night-shops", {150, 0, -25}}, {"night-homes", {260, 0, 60}}});
}

const Scenario kScenario("town", Play);

}  // namespace
}  // namespace gravlin

/*
 * Drives the player's car through the town along a path of lane points, and takes aerial pictures
 * of the game. The constructor starts the event and finds the street plan, Route appends points,
 * and Steer aims at the next one and is to be called again for each frame. The index of that point
 * only moves forward: in Steer as the car advances, and in Rejoin after the car has been moved.
 */
#include "playtest/harness/town_tour.h"

#include "content/town/town.h"
#include "game_state/preference_keys.h"
#include "game_state/scene_names.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"
#include "vehicles/traffic/car_ai_controller.h"

namespace gravlin {

void ShootFromTheAir(Playtest& game, const char* name, Vec3 from, Vec3 at) {
    std::vector<Ref<Canvas>> screens;
    // Remembers just the enabled screens, so that hidden ones stay hidden afterwards, and holds
    // them by Ref, since one may go while the game runs on.
    for (Canvas* screen : Scene::FindAll<Canvas>())
        if (screen->IsEnabled()) screens.push_back(screen);
    for (Canvas* screen : screens) screen->SetEnabled(false);
    Camera& camera = Scene::Create("Aerial", from, Facing(at - from)).Add<Camera>();
    camera.depth = 100;
    camera.nearClip = 5;
    game.RunFor(0.5);
    game.Shot(name);
    camera.Object().Destroy();
    for (Canvas* screen : screens)
        if (screen) screen->SetEnabled(true);
}

void ClearTraffic() {
    if (SceneObject* traffic = Scene::FindNamed("Traffic")) traffic->Destroy();
    for (CarAIController* car : Scene::FindAll<CarAIController>()) car->Object().Destroy();
}

TownTour::TownTour(Playtest& game, const char* eventId, float timeLimit) : game(game) {
    Preferences::SetText(keys::kActiveEventId, eventId);
    Preferences::SetFloat(keys::kActiveEventTimeLimit, timeLimit);
    game.LaunchInto(kArenaScene);
    const Township* township = Scene::Find<Township>();
    Expect(township, "the town to stand");
    plan = &township->plan;
    lastJunction = plan->JunctionNamed(town::StreetPlan::kMarketBlock[0]);
    // The spawner gets a second first, because Car() needs a spawned vehicle.
    game.RunFor(1);
    Expect(game.RunUntil([&] { return Car().isActive; }, 20), "the run to start");
}

VehicleController& TownTour::Car() const {
    return *VehicleSpawnManager::Instance()->SpawnedVehicle();
}

void TownTour::Route(const std::vector<std::string>& junctions) {
    constexpr float kStep = 2, kCornerCut = 6;  // m
    for (const std::string& id : junctions) {
        const int junction = plan->JunctionNamed(id);
        const town::Street* street = plan->StreetBetween(lastJunction, junction);
        Expect(street, "a street to " + id);
        // Leaving 6 m free at both ends cuts the corners: a 20 m street gives points at 6, 8, 10
        // and 12 m, and one of 12 m or less gives none.
        for (float distance = kCornerCut; distance < street->length - kCornerCut; distance += kStep)
            way.push_back(street->InLane(lastJunction, distance).position);
        lastJunction = junction;
    }
}

void TownTour::Rejoin() {
    const Vec3 at = Car().Object().Position();
    const auto nearest =
        std::ranges::min_element(way.begin() + next, way.end(), {}, [&](Vec3 point) { return Distance(point, at); });
    // Aims one past the nearest point, which may lie behind the car. With no points left the
    // search returns the end, and min keeps the index at the size.
    next = std::min<size_t>(nearest - way.begin() + 1, way.size());
}

bool TownTour::Steer() {
    constexpr float kLookAhead = 9;                 // m
    constexpr float kFullLock = 28;                 // degrees off course
    constexpr float kCruise = 62, kCornering = 26;  // km/h
    constexpr size_t kBrakingPoints = 11;
    const SceneObject& car = Car().Object();
    while (next < way.size() && Distance(car.Position(), way[next]) < kLookAhead) ++next;
    if (next == way.size()) return false;

    const auto offCourse = [&](Vec3 point) {
        return AngleDifference(Heading(car.Forward()), Heading(point - car.Position()));
    };
    // Looks 11 points, some 22 m, past the aimed point, or at the last one, so that braking starts
    // before the corner.
    const float bend = std::abs(offCourse(way[std::min(next + kBrakingPoints, way.size() - 1)]));
    // No bend gives 62 km/h, 12.5 degrees gives 44 and 25 degrees gives 26.
    const float wanted = Lerp(kCruise, kCornering, bend / 25);
    game.hands.Push(GamepadAxis::LeftX, Clamp(offCourse(way[next]) / kFullLock, -1, 1));
    game.hands.Push(GamepadAxis::LeftY, Clamp((wanted - Car().currentSpeed) / 12, -0.6f, 0.8f));
    return true;
}

}  // namespace gravlin

// A car left on its side against a shopfront in the town, or on its roof against the arena's tyre wall, is set back
// on its wheels within a few seconds and drives on, with the throttle held or with the hands off.

#include "content/town/town.h"
#include "gameplay/scoring/drift_score_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "playtest/harness/town_tour.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/driving/vehicle_recovery.h"

namespace gravlin {
namespace {

constexpr float kVerandaDepth = 2.6f;  ///< m that a shop's veranda stands out from its front
constexpr float kWait = 3;             ///< s that a stuck car waits before it is righted

/// The solid pieces of scenery of that name.
std::vector<const SceneObject*> SolidsNamed(std::string_view name) {
    std::vector<const SceneObject*> found;
    for (const BoxCollider* box : Scene::FindAll<BoxCollider>())
        if (!box->isTrigger && box->Object().name == name) found.push_back(&box->Object());
    return found;
}

/// The veranda nearest to Musika Road's middle, on the side of the street's right-hand offset.
const SceneObject& VerandaOnMusikaRoad(const TownTour& tour) {
    const town::StreetPlan& plan = tour.Plan();
    const town::Street* road = plan.StreetBetween(plan.JunctionNamed("east_gate"), plan.JunctionNamed("market"));
    Expect(road, "Musika Road, from the east gate to the market");
    const Vec3 middle = road->At(road->length / 2).position;
    const SceneObject* nearest = nullptr;
    for (const SceneObject* veranda : SolidsNamed("Veranda"))
        if (!nearest || Distance(veranda->Position(), middle) < Distance(nearest->Position(), middle))
            nearest = veranda;
    Expect(nearest && Distance(nearest->Position(), middle) < 40, "a shop's veranda on Musika Road");
    return *nearest;
}

/// Lays the car at rest, its roof `roll` degrees round from upright, facing along `along`.
void Lay(TownTour& tour, Vec3 at, Vec3 along, float roll) {
    VehicleController& car = tour.Car();
    car.Object().SetPose({at, Yaw(Heading(along)) * AxisRotation(kForward, roll)});
    car.vehicleRigidbody->SetVelocity({});
    car.vehicleRigidbody->SetAngularVelocity({});
}

/// Times that the car has been set back on its wheels.
int Recoveries(const TownTour& tour) {
    const auto* recovery = tour.Car().Object().Get<VehicleRecovery>();
    return recovery ? recovery->Recoveries() : 0;
}

/// Waits, with the throttle held or not, until the car stands on its wheels again, and says how long that took.
void ExpectRighted(Playtest& game, TownTour& tour, const std::string& where, bool throttle) {
    const SceneObject& car = tour.Car().Object();
    const Vec3 lay = car.Position();
    game.hands.Hold(Key::W, throttle);
    game.RunFor(1.5);
    Expect(car.Up().y < 0.8f, fmt::format("the car at rest {} (up {:.2f} at {:.1f}, {:.1f}, {:.1f})", where, car.Up().y,
                                          car.Position().x, car.Position().y, car.Position().z));
    game.Shot("stuck-" + where);
    const int before = Recoveries(tour);
    const float points = Scene::Find<DriftScoreManager>()->currentDriftScore;
    const double start = Time::Now();
    const bool righted = game.RunUntil([&] { return car.Up().y > 0.95f; }, kWait);
    if (!righted) game.Shot("still-stuck-" + where);
    Expect(righted, fmt::format("the car back on its wheels {} within {:.0f} s (up {:.2f} at {:.0f}, {:.0f})", where,
                                kWait, car.Up().y, car.Position().x, car.Position().z));
    fmt::print("{}: back on its wheels {:.1f} s after it was laid down, {:.1f} m from where it lay\n", where,
               1.5 + Time::Now() - start, Distance(Flat(car.Position()), Flat(lay)));
    Expect(Recoveries(tour) == before + 1, "the car set back on its wheels, not rolled back by itself, " + where);
    game.RunFor(0.5);
    Expect(Scene::Find<DriftScoreManager>()->currentDriftScore == points, "no points for being set back " + where);
    game.Shot("righted-" + where);
    game.hands.Hold(Key::W);
    const Vec3 from = car.Position();
    game.RunFor(2);
    game.hands.Hold(Key::W, false);
    Expect(Distance(car.Position(), from) > 4 && car.Up().y > 0.95f,
           fmt::format("the car driving off {} ({:.1f} m in 2 s)", where, Distance(car.Position(), from)));
    game.Shot("off-" + where);
}

void Play(Playtest& game) {
    TownTour tour(game);
    ClearTraffic();

    // On its side with its roof against the veranda, in the shoulder of Musika Road.
    const SceneObject& veranda = VerandaOnMusikaRoad(tour);
    const Vec3 out = Flat(veranda.Forward());
    Lay(tour, veranda.Position() + out * (kVerandaDepth + 1.7f) + kUp * 1.2f, Cross(out, kUp), 90);
    ExpectRighted(game, tour, "against-a-veranda", true);

    // On its roof against the pitch's tyre wall, with nobody at the controls.
    const SceneObject* wall = nullptr;
    for (const SceneObject* segment : SolidsNamed("TyreWall"))
        if (std::abs(segment->Position().z) > 60 && std::abs(segment->Position().x) < 20) wall = segment;
    Expect(wall, "a stretch of the tyre wall along the pitch");
    const Vec3 in = Flat(wall->Forward());
    Lay(tour, wall->Position() + in * 1.6f + kUp * 1.6f, Cross(in, kUp), 180);
    ExpectRighted(game, tour, "on-its-roof-in-the-arena", false);
}

const Scenario kScenario("stuck-car", Play);

}  // namespace
}  // namespace gravlin

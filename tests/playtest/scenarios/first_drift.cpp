/*
 * Drives one car on a pad built for it through near misses, drifts and burnouts, by keyboard,
 * gamepad and touch, and measures whether the car can still be seen through its smoke. Play
 * registers the pad, launches into it and runs the steps in turn on the same car, so each step has
 * to let go of its keys, axes or fingers before the next. Restart brings the car to a standstill
 * at a known place between steps.
 */
#include <fmt/core.h>

#include "content/kit/kit.h"
#include "content/scenes/cinematic_cameras.h"
#include "content/scenes/player_cameras.h"
#include "content/screens/touch_controls.h"
#include "game_state/settings/graphics_settings_manager.h"
#include "gameplay/cinematics/camera_director.h"
#include "gameplay/cinematics/cinematic_camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/scenes.h"
#include "playtest/harness/playtest.h"
#include "playtest/harness/tarmac_pad.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

constexpr const char* kPadScene = "FirstDrift";
constexpr float kConeLine = 2.6f;  ///< m to the left of the car's path

/// One car on open tarmac, and a line of cones to brush past.
void BuildPad() {
    SceneObject& pad = BuildTarmacPad(kPadScene, {200, 160});
    for (int cone = 0; cone < 5; ++cone) {
        // The cones stand at z = 15, 21, 27, 33 and 39, beside the car's straight path.
        SceneObject& object = pad.AddChild("Cone", {-kConeLine, 0, 15.f + 6 * cone});
        object.SetTag("Cone");
        kit::Show(object, "FirstDrift/Cone", kit::Cone);
        BoxCollider& collider = object.Add<BoxCollider>();
        // The collider is raised by half the cone's height, so that its underside is level with
        // the object's origin.
        collider.center = {0, kit::kConeSize.y / 2, 0};
        collider.size = kit::kConeSize;
        object.Add<RigidBody>().mass = 3;
    }
    AddChaseCamera(1);
    AddCinematicCameras();
    AddTouchControls();
}

VehicleController& Car() {
    return *VehicleSpawnManager::Instance()->SpawnedVehicle();
}

// One tyre with live particles is enough here, whereas LayingTrails wants every trail to have at
// least two points.
bool Smoking(const VehicleController& car) {
    return std::ranges::any_of(car.tireSmokeEffects, [](const ParticleSystem* smoke) {
        return smoke->emitting && smoke->ParticleCount() > 0;
    });
}

bool LayingTrails(const VehicleController& car) {
    return std::ranges::all_of(car.driftTrailRenderers,
                               [](const TrailRenderer* trail) { return trail->emitting && trail->PointCount() > 1; });
}

/// Stops the car and puts it back, by default at the start facing the cones.
void Restart(Playtest& game, Vec3 place = {}) {
    game.hands.Hold(Key::Space);
    Expect(game.RunUntil([] { return Car().currentSpeed < 1; }, 8), "Space to stop the car");
    game.hands.Hold(Key::Space, false);
    Car().Object().SetPose({place, {}});
    // Some speed and spin may be left after braking; clearing both velocities keeps them from
    // carrying over to the new place.
    Car().vehicleRigidbody->SetVelocity({});
    Car().vehicleRigidbody->SetAngularVelocity({});
    game.RunFor(0.5);
}

void PassTheCones(Playtest& game) {
    int nearMisses = 0;
    // The handler writes to a local, so it must be unsubscribed before this function returns; the
    // game's address is the key for that.
    Car().OnNearMiss.Subscribe(&game, [&] { ++nearMisses; });
    game.hands.Hold(Key::W);
    // The last cone stands at 39 m, so beyond 40 m the car has passed them all.
    Expect(game.RunUntil([] { return Car().Object().Position().z > 40; }, 10), "W to drive past the cones");
    Expect(Car().currentSpeed > 40, "to be going fast by the cones");
    Expect(nearMisses > 0, "the tagged cones to count as near misses");
    game.Shot("cones");
    game.hands.Hold(Key::W, false);
    Car().OnNearMiss.Unsubscribe(&game);
}

void DriftByKeyboard(Playtest& game) {
    Restart(game);
    game.hands.Hold(Key::W);
    game.RunFor(2.5);
    for (const Key key : {Key::D, Key::LeftShift}) game.hands.Hold(key);
    Expect(game.RunUntil([] { return Car().isDrifting; }, 3), "W, D and Shift to start a drift");
    game.RunFor(3);
    Expect(Car().isDrifting && Car().SlipAngle() > 12, "the drift to hold its angle");
    Expect(Smoking(Car()) && LayingTrails(Car()), "a drift to smoke and lay skid trails");
    game.Shot("drift");
    for (const Key key : {Key::W, Key::D, Key::LeftShift}) game.hands.Hold(key, false);
    Expect(game.RunUntil([] { return !Car().isDrifting; }, 3), "the drift to end when the keys go up");
    // BurnOut has no restart of its own and begins from here.
    Restart(game);
}

// Ranges from 0 for equal colours to 765 for black against white; alpha is ignored.
int Difference(Color32 one, Color32 other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
}

/// The share of the car's pixels in the present frame that look more like the car than like the smoke.
float CarShowing(Playtest& game) {
    // Draws the same moment four times, with and without the body and the smoke, and plays no
    // frame in between, so that the pictures differ just by what is switched off.
    const std::vector<MeshRenderer*> body = Car().Object().GetAllBelow<MeshRenderer>();
    const auto picture = [&](bool withCar, bool withSmoke) {
        for (MeshRenderer* part : body) part->SetEnabled(withCar);
        for (ParticleSystem* smoke : Car().tireSmokeEffects) smoke->SetEnabled(withSmoke);
        game.Draw();
        return Graphics::Current()->ReadFrame();
    };
    const Image both = picture(true, true), smoke = picture(false, true), car = picture(true, false),
                ground = picture(false, false);
    // Switches the body and the smoke back on, since the last picture left both off.
    picture(true, true);
    int carPixels = 0, seen = 0;
    for (size_t i = 0; i < both.pixels.size(); ++i) {
        // Pixels where the car barely changes the ground are left out: a difference of 9 in each
        // channel makes 27 and is skipped, 10 makes 30 and counts.
        if (Difference(car.pixels[i], ground.pixels[i]) < 30) continue;
        ++carPixels;
        // With a car of 40 in each channel, smoke of 200 and a drawn pixel of 90, the differences
        // are 150 and 330, so the car counts as seen.
        seen += Difference(both.pixels[i], car.pixels[i]) < Difference(both.pixels[i], smoke.pixels[i]);
    }
    // A car that covers no pixels gives 0, which fails the caller's check instead of dividing by
    // zero.
    return carPixels > 0 ? float(seen) / carPixels : 0;
}

/// A camera by the tarmac, as the crowd would see the car.
void ShootFromTheSide(Playtest& game, const std::string& name) {
    SceneObject& bystander = Scene::Create("Bystander", Car().Object().Position() + Vec3{9, 2, 3});
    bystander.LookAt(Car().Object().Position() + kUp);
    bystander.Add<Camera>().depth = 10;
    game.Shot(name);
    bystander.Destroy();
    game.RunFrames();
}

/// The fullest smoke, at `quality`, and the car behind it still in sight of the view on the screen.
void ExpectCarThroughSmoke(Playtest& game, int quality, std::string_view view, const std::string& shot) {
    GraphicsSettingsManager& settings = *GraphicsSettingsManager::Instance();
    settings.SetQualityLevel(quality);
    // The caller must already be holding the burnout; two seconds let smoke build up at the new
    // quality.
    game.RunFor(2);
    const float showing = CarShowing(game);
    const std::string level = settings.GetQualityPresetName();
    fmt::print("the car shows {:.2f} through its smoke at {} in {}\n", showing, level, view);
    game.Shot(shot);
    Expect(showing > 0.5f,
           fmt::format("the car to show through its smoke at {} in {}, not {:.2f} of it", level, view, showing));
}

void HoldBurnout(Playtest& game, bool held) {
    game.hands.Hold(Key::Space, held);
    game.hands.Hold(Key::W, held);
}

void BurnOut(Playtest& game) {
    const Vec3 start = Car().Object().Position();
    HoldBurnout(game, true);
    game.RunFor(3);
    Expect(Car().isBurningOut && Smoking(Car()), "W with Space to burn out in smoke");
    Expect(Distance(start, Car().Object().Position()) < 0.5f, "a burnout to stay put");
    game.Shot("burnout");
    // Kept so that the quality can be put back after the loop, and later steps run at the level
    // found here.
    const int level = Quality::Level();
    for (const auto& [thicker, name] : {std::pair(2, "high"), std::pair(3, "ultra")}) {
        ExpectCarThroughSmoke(game, thicker, "the driver's view", fmt::format("burnout-{}", name));
        ShootFromTheSide(game, fmt::format("burnout-{}-bystander", name));
    }
    GraphicsSettingsManager::Instance()->SetQualityLevel(level);
    HoldBurnout(game, false);
    game.RunFor(2);
}

/// Once chosen, a broadcast camera that follows the car is the only view of it there is, so it must not lose the car
/// in its smoke either: F1's drone over it, F2's chase behind it, F7's helicopter round it.
void BurnOutOnTheBroadcast(Playtest& game) {
    Restart(game);
    HoldBurnout(game, true);
    game.RunFor(3);
    Expect(Car().isBurningOut && Smoking(Car()), "a burnout in smoke for the broadcast's cameras");
    const int level = Quality::Level();
    for (const CinematicMode mode : {CinematicMode::Drone, CinematicMode::Chase, CinematicMode::Helicopter}) {
        // Function keys count from 1 and modes from 0, so mode 6 is F7.
        const int key = static_cast<int>(mode) + 1;
        game.hands.Press(Key{static_cast<int>(Key::F1) + static_cast<int>(mode)});
        const CinematicCamera* camera = CameraDirector::Instance()->ActiveCamera();
        const std::string view = fmt::format("the broadcast's {} view (F{})", NameOf(mode), key);
        // The director's choice of mode is not enough: its camera must also be the last active
        // one, which is the one on the screen.
        Expect(camera && camera->mode == mode && Camera::Active().back() == camera->CameraComponent(),
               fmt::format("F{} to put {} on the screen", key, NameOf(mode)));
        for (const auto& [thicker, name] : {std::pair(2, "high"), std::pair(3, "ultra")})
            ExpectCarThroughSmoke(game, thicker, view, fmt::format("burnout-{}-f{}", name, key));
    }
    GraphicsSettingsManager::Instance()->SetQualityLevel(level);
    HoldBurnout(game, false);
    game.RunFor(2);
}

void DriftByGamepad(Playtest& game) {
    Restart(game, {40, 0, -40});
    game.hands.Push(GamepadAxis::RightTrigger, 1);
    game.RunFor(2.5);
    game.hands.Push(GamepadAxis::LeftX, -1);
    game.hands.Hold(GamepadButton::RightShoulder);
    Expect(game.RunUntil([] { return Car().isDrifting; }, 3), "the trigger, stick and shoulder to drift");
    game.RunFor(2);
    Expect(Car().isDrifting && Car().inputHorizontal < 0, "a drift to the left");
    game.Shot("gamepad-drift");
    // The axes are pushed back to zero, or they would go on driving the car in the next step.
    game.hands.Push(GamepadAxis::RightTrigger, 0);
    game.hands.Push(GamepadAxis::LeftX, 0);
    game.hands.Hold(GamepadButton::RightShoulder, false);
    game.RunFor(4);
}

void DriftByTouch(Playtest& game) {
    Restart(game, {-20, 0, -40});
    // The tap comes first because the controls show once the screen is touched, and the stick is
    // located after that.
    game.hands.Tap({640, 200});
    Expect(Hands::Sees("Touch_Drift"), "the touch controls to show once the screen is touched");
    const Vec2 stick = Hands::Locate("Touch_Stick");
    // Finger 1 stays on the stick for the whole step while finger 2 presses the button, so their
    // ids must differ.
    Input::Post(TouchEvent{1, TouchPhase::Began, stick});
    Input::Post(TouchEvent{1, TouchPhase::Moved, stick + Vec2{0, -200}});
    game.RunFor(2.5);
    // Up and to the right, as screen y grows downwards; its length of 198 nearly matches the 200
    // of the push before.
    Input::Post(TouchEvent{1, TouchPhase::Moved, stick + Vec2{140, -140}});
    Input::Post(TouchEvent{2, TouchPhase::Began, Hands::Locate("Touch_Drift")});
    Expect(game.RunUntil([] { return Car().isDrifting; }, 3), "the stick and the drift button to drift");
    game.RunFor(2);
    Expect(Car().isDrifting && Car().inputHorizontal > 0, "a drift to the right");
    game.Shot("touch-drift");
    Input::Post(TouchEvent{2, TouchPhase::Ended, Hands::Locate("Touch_Drift")});
    Input::Post(TouchEvent{1, TouchPhase::Ended, stick});
    game.RunFor(3);
}

void Play(Playtest& game) {
    Scenes::Register({kPadScene, BuildPad, {}});
    game.LaunchInto(kPadScene);
    Expect(Scene::FindAllTagged("Cone").size() == 5, "cones on the tarmac");
    game.Shot("start");
    PassTheCones(game);
    DriftByKeyboard(game);
    BurnOut(game);
    DriftByGamepad(game);
    DriftByTouch(game);
    // Comes last because it leaves a broadcast camera on the screen, while the earlier steps
    // picture the player's view.
    BurnOutOnTheBroadcast(game);
}

const Scenario kScenario("first-drift", Play);

}  // namespace
}  // namespace gravlin

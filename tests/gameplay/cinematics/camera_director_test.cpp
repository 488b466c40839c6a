/*
 * Works the camera director through keys, car events and direct calls, and checks which camera is
 * on air, which ones render to textures and where they settle. The stage supplies a camera for
 * each mode and a car whose events the tests raise themselves. Simulated time then shows when a
 * moment's camera gives way again.
 */
#include "gameplay/cinematics/cinematic_stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture.h"

namespace gravlin {
namespace {

using enum CinematicMode;

class CameraDirectorTest : public CinematicStage {
protected:
    // Needs a camera on air, so a test switches to one before asking.
    CinematicMode OnAir() { return director->ActiveCamera()->mode; }
    bool PreviewShows() { return director->GetPreviewImage()->Object().IsActive(); }
};

TEST_F(CameraDirectorTest, FunctionKeysSwitchUnlessLeftShiftIsHeld) {
    EXPECT_TRUE(Camera::Active().empty());
    // F5 is never released, so a key that is merely held must not win over one pressed later.
    hands.Hold(Key::F5);
    hands.Press(Key::F2);
    EXPECT_EQ(OnAir(), Chase);
    hands.Hold(Key::LeftShift);
    hands.Press(Key::F3);
    EXPECT_EQ(OnAir(), Chase);
    hands.Hold(Key::LeftShift, false);
    hands.Press(Key::F8);
    EXPECT_EQ(Camera::Active(), std::vector{CameraOf(Free).CameraComponent()});
    director->NextCamera();
    EXPECT_EQ(OnAir(), Drone);

    // With its camera gone, a mode is refused with a log line and the camera on air stays.
    CameraOf(Crowd).Object().Destroy();
    RunFrames();
    director->SwitchToMode(Crowd);
    EXPECT_EQ(OnAir(), Drone);
    EXPECT_TRUE(log.Has("No camera registered for mode Crowd"));
}

TEST_F(CameraDirectorTest, MomentsCutAndReturn) {
    director->SwitchToMode(Drone);
    car->OnDriftEnter.Raise();
    EXPECT_EQ(OnAir(), Drone) << "the auto director starts off";

    hands.Press(Key::F9);
    car->OnDriftEnter.Raise();
    // The two waits bracket the moment's length: still on at 2.4 s, over by 2.6 s.
    RunFor(2.4);
    EXPECT_EQ(OnAir(), Wheel);
    RunFor(0.2);
    EXPECT_EQ(OnAir(), Drone);

    car->OnDriftEnter.Raise();
    car->OnNearMiss.Raise();
    EXPECT_EQ(OnAir(), Judge);
    RunFor(3);
    EXPECT_EQ(OnAir(), Wheel) << "back to the interrupted moment's camera";

    car->OnBurnoutStart.Raise();
    // Choosing a camera while the moment runs must cancel the cut back that would otherwise
    // follow.
    hands.Press(Key::F4);
    RunFor(4);
    EXPECT_EQ(OnAir(), Hood) << "the player's own choice stands";
}

TEST_F(CameraDirectorTest, RecordingModeTakesEveryCameraOffTheScreen) {
    hands.Press(Key::F1);
    hands.Press(Key::BackQuote);
    // Each of the eight cameras renders to a texture; the preview shows that of the camera on air,
    // here Drone from F1.
    EXPECT_EQ(std::ranges::count_if(Camera::Active(), [](Camera* camera) { return camera->target != nullptr; }), 8);
    EXPECT_TRUE(PreviewShows());
    EXPECT_EQ(director->GetPreviewImage()->texture.get(), (void*)CameraOf(Drone).CaptureTexture().get());

    hands.Press(Key::BackQuote);
    ASSERT_EQ(Camera::Active(), std::vector{CameraOf(Drone).CameraComponent()});
    EXPECT_FALSE(Camera::Active()[0]->target);
    EXPECT_FALSE(PreviewShows());
}

TEST_F(CameraDirectorTest, TabHidesTheInterfaceAndRestoresOnlyWhatItHid) {
    Canvas& shown = Scene::CreateWith<Canvas>("Shown");
    Canvas& off = Scene::CreateWith<Canvas>("Off");
    off.SetEnabled(false);
    hands.Press(Key::Tab);
    EXPECT_FALSE(shown.IsEnabled());
    hands.Press(Key::Tab);
    EXPECT_TRUE(shown.IsEnabled());
    EXPECT_FALSE(off.IsEnabled());
    EXPECT_FALSE(PreviewShows());

    hands.Press(Key::Tab);
    // Destroying the director while the interface is hidden must bring it back, since no Tab could
    // do so afterwards.
    director->Object().Destroy();
    RunFrames();
    EXPECT_TRUE(shown.IsEnabled());
}

TEST_F(CameraDirectorTest, CamerasSettleInTheirPlacesRoundTheCar) {
    // Turned by 90 degrees, the car faces +x with its right side towards -z. The wheel at local
    // (0.7, 0.3, -1) is then at (9, 0.3, -0.7), and the Wheel camera's expected place lies 1 m
    // further out and 0.15 m higher.
    car->Object().SetPose({{10, 0, 0}, Yaw(90)});
    car->Object().AddChild("RR_Wheel", {0.7f, 0.3f, -1});
    director->SetTarget(&car->Object());
    // Recording keeps all the cameras active, so one wait settles them together.
    director->SetRecordingMode(true);
    RunFor(4);

    const struct {
        CinematicMode mode;
        Vec3 position, looksAt;
    } cases[] = {
        {Drone, {4, 10, 0}, {10, 1, 0}},
        {Chase, {4.5f, 2.2f, 0}, {20, 1.2f, 0}},
        {Wheel, {9, 0.45f, -1.7f}, {10.5f, 0.5f, -0.7f}},
        {Hood, {11.8f, 0.7f, 0}, {30, 0.5f, 0}},
        {Judge, {0, 5, -20}, {10, 0.5f, 0}},
        {Helicopter, {16.25f, 14, 10.24f}, {10, 2, 0}},
        {Free, {2, 4, 0}, {24.7f, 0, 0}},
    };
    for (const auto& [mode, position, looksAt] : cases) {
        const SceneObject& object = CameraOf(mode).Object();
        EXPECT_LT(Distance(object.Position(), position), 0.1f) << NameOf(mode);
        EXPECT_LT(AngleBetween(object.Forward(), looksAt - position), 1) << NameOf(mode);
    }
}

TEST_F(CameraDirectorTest, ChaseCameraShakesOnlyPastACalmDrift) {
    CinematicCamera& chase = CameraOf(Chase);
    // Steps of 100 s leave no smoothing lag to speak of, so what remains between the camera and
    // its offset is the shake.
    const auto settle = [&](float driftAmount) {
        chase.Tick(100, false, driftAmount);
        chase.Tick(100, false, driftAmount);
        return Distance(chase.Object().Position(), chase.chaseOffset);
    };
    EXPECT_LT(settle(0.3f), 1e-3f);
    EXPECT_GT(settle(1), 1e-3f);
}

}  // namespace
}  // namespace gravlin

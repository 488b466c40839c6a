/*
 * Flies the camera with held keys and posted mouse events, then compares its pose with what the
 * speeds and turn rate predict. The fixture makes one camera for a test, so within a test each
 * step starts from the pose the step before left behind.
 */
#include "gameplay/cameras/ovelstrand_camera_move.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace gravlin {
namespace {

class FreeFlyCameraTest : public EngineTest {
protected:
    Hands hands{*this};
    // Declared before `camera`, which is initialised from it.
    Ovelstrand_CameraMove& flyer = Scene::CreateWith<Ovelstrand_CameraMove>("Camera");
    SceneObject& camera = flyer.Object();
};

TEST_F(FreeFlyCameraTest, FliesOnTheDriveKeysAtTheSpeedOfItsModifiersAndClimbsAtItsOwn) {
    struct Flight {
        std::vector<Key> keys;
        Vec3 metresPerSecond;
    };
    const Flight flights[] = {
        {{Key::W}, {0, 0, 10}},
        {{Key::D, Key::LeftControl}, {2.5f, 0, 0}},
        {{Key::S, Key::LeftShift, Key::RightControl}, {0, 0, -30}},  // Shift wins over Ctrl
        {{Key::Q, Key::LeftShift}, {0, 4, 0}},                       // climbing ignores both
        {{Key::E, Key::LeftControl}, {0, -4, 0}},
    };
    RunFrames();
    for (const Flight& flight : flights) {
        SCOPED_TRACE(testing::PrintToString(flight.metresPerSecond));
        // Measuring from here lets each flight start where the last ended. Over one second the
        // displacement in metres equals the speed, so D with Ctrl must end 2.5 m to the right.
        const Vec3 start = camera.Position();
        for (const Key key : flight.keys) hands.Hold(key);
        RunFor(1);
        for (const Key key : flight.keys) hands.Hold(key, false);
        RunFrames();
        EXPECT_LT(Distance(camera.Position() - start, flight.metresPerSecond), 0.05f);
    }
}

TEST_F(FreeFlyCameraTest, TurnsWithTheMouseNoFurtherThanStraightUpAndFSwitchesItOffAndOn) {
    RunFrames();
    // 90 degrees a second for each pixel, in a frame of 0.02 s: 50 pixels to the right is a quarter turn.
    Input::Post(MouseMoveEvent{{690, 360}, {50, 0}});
    RunFrames();
    EXPECT_GT(camera.Forward().x, 0.999f);
    // 1000 pixels up would be 1000 x 90 x 0.02 = 1800 degrees; the pitch has to stop at 90.
    Input::Post(MouseMoveEvent{{690, 0}, {0, -1000}});
    RunFrames();
    EXPECT_FLOAT_EQ(flyer.rotationY, 90);
    EXPECT_GT(camera.Forward().y, 0.999f);

    hands.Press(Key::F);
    ASSERT_FALSE(flyer.isActive);
    const Pose idle = camera.WorldPose();
    hands.Hold(Key::W);
    Input::Post(MouseMoveEvent{{690, 360}, {0, 300}});
    RunFor(0.5);
    EXPECT_EQ(camera.Position(), idle.position);
    EXPECT_FLOAT_EQ(flyer.rotationY, 90);

    // W is still down from before, so flight resumes without a new press: about 5 m in half a
    // second.
    hands.Press(Key::F);
    EXPECT_TRUE(flyer.isActive);
    RunFor(0.5);
    EXPECT_GT(camera.Position().y, idle.position.y + 4);  // straight up is where it faces
}

}  // namespace
}  // namespace gravlin

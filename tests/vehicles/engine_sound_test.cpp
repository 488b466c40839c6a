/*
 * Checks the engine's sound in two parts: the mix of its continuous loops and the short clips
 * played over them. A table gives EngineMixFor a speed, a drive command and a burnout amount, and
 * compares the volume and pitch of three loops. The second test writes the drive command straight
 * into a car and watches its one-shot source. Its steps must run in order, since each starts from
 * the command and cooldown that the one before it left.
 */
#include "gameplay/posed_car.h"
#include "platform/audio/audio_source.h"
#include "support/engine_test.h"
#include "vehicles/audio/engine_mix.h"
#include "vehicles/audio/vehicle_audio_controller.h"
#include "vehicles/audio/vehicle_audio_profile.h"

namespace gravlin {
namespace {

TEST(EngineMixTest, TheLoopsFollowSpeedDriveCommandAndBurnout) {
    struct Case {
        const char* state;
        float kph, command, burnout;
        EngineLoops volumes, pitches;
    };
    // Between 120 and 400 km/h only the highRev loop still changes, from 0.6706 to 0.95 in volume,
    // so the last row pins the ceilings.
    const Case cases[] = {
        {"standing", 0, 0, 0, {0.85f, 0.135f, 0}, {1, 0.9f, 1.05f}},
        {"120 km/h under throttle", 120, 2.5f, 0, {0.1275f, 0.9f, 0.6706f}, {1.04f, 1.35f, 1.6076f}},
        {"burning out", 0, 0, 1, {0.685f, 0.06075f, 0.55f}, {1.3f, 1.5f, 1.95f}},
        {"lifting off at rest", 0, -2.5f, 0, {0.93f, 0.135f, 0}, {1, 0.9f, 1.05f}},
        {"past the top of both blends", 400, 9, 0, {0.1275f, 0.9f, 0.95f}, {1.04f, 1.35f, 1.65f}},
    };
    for (const Case& which : cases) {
        SCOPED_TRACE(which.state);
        const EngineMix mix = EngineMixFor(VehicleAudioProfile{}, which.kph, which.command, which.burnout);
        EXPECT_NEAR(mix.volumes.idle, which.volumes.idle, 1e-4f);
        EXPECT_NEAR(mix.volumes.driving, which.volumes.driving, 1e-4f);
        EXPECT_NEAR(mix.volumes.highRev, which.volumes.highRev, 1e-4f);
        EXPECT_NEAR(mix.pitches.idle, which.pitches.idle, 1e-4f);
        EXPECT_NEAR(mix.pitches.driving, which.pitches.driving, 1e-4f);
        EXPECT_NEAR(mix.pitches.highRev, which.pitches.highRev, 1e-4f);
    }
}

using EngineOneShotTest = EngineTest;

TEST_F(EngineOneShotTest, ABlipPlaysOnTheRiseAnEdgeInsideItsCooldownIsLostAndASettleIsHeard) {
    VehicleController& car = PosedCar();
    car.SetEnabled(false);  // the test moves the drive command itself
    const auto blip = std::make_shared<AudioClip>(AudioClip{.name = "blip", .samples = std::vector<int16_t>(2205)});
    VehicleAudioController& sound = car.Object().Add<VehicleAudioController>();
    // One clip serves all three events, so the test learns that something played but not which
    // event asked for it.
    sound.audioProfile = std::make_shared<VehicleAudioProfile>(
        VehicleAudioProfile{.accelerationStart = blip, .decelerationRelease = blip, .stopClip = blip});
    car.Object().SetActive(true);
    RunFrames(2);
    const AudioSource& oneShots = *car.Object().FindChild("VehicleOneShotAudio")->Get<AudioSource>();

    // Answers whether a clip is still playing when the wait ends, so a blip is looked for after
    // 0.02 s, before it has run out.
    const auto commandFor = [&](float command, double seconds) {
        car.currentAcceleration = command;
        RunFor(seconds);
        return oneShots.IsPlaying();
    };
    EXPECT_TRUE(commandFor(2.5f, 0.02)) << "the drive command reaches its trigger";
    EXPECT_FALSE(commandFor(-3, 0.1)) << "lifting off within 0.12 s is not heard";
    EXPECT_FALSE(commandFor(-3, 0.5)) << "nor later";
    // A stepping stone: it brings the command up from -3, so that the next line can let it fall to
    // rest.
    EXPECT_FALSE(commandFor(0.5f, 0.2));
    EXPECT_TRUE(commandFor(0.1f, 0.02)) << "settling to a stop";
}

}  // namespace
}  // namespace gravlin

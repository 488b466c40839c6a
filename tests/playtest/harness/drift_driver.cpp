#include "playtest/harness/drift_driver.h"

#include "gameplay/run/time_attack_manager.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin {
namespace {

constexpr double kFlick = 0.12;    ///< s
constexpr double kPatience = 0.8;  ///< s at a standstill before backing off
constexpr double kBackOff = 1.2;   ///< s
constexpr float kStandstillKph = 6;

void HoldKeys(Hands& hands, int steer, int throttle, bool drift) {
    hands.Hold(Key::A, steer < 0);
    hands.Hold(Key::D, steer > 0);
    hands.Hold(Key::W, throttle > 0);
    hands.Hold(Key::S, throttle < 0);
    hands.Hold(Key::LeftShift, drift);
}

}  // namespace

void DriveRun(Playtest& game, DriftStyle style, double seconds) {
    const TimeAttackManager& run = *TimeAttackManager::Instance();
    Expect(game.RunUntil([&] { return run.IsRunning(); }, 8), "the run to start");
    double movingAt = 0;
    double backingUntil = 0;
    for (double time = 0; run.IsRunning() && time < seconds; time += game.frameSeconds) {
        if (run.playerVehicle->currentSpeed > kStandstillKph || time < backingUntil) movingAt = time;
        if (time - movingAt > kPatience) backingUntil = time + kBackOff;
        const bool flicking = style.linkInterval > 0 && std::fmod(time, style.linkInterval) < kFlick;
        if (time < backingUntil) {
            HoldKeys(game.hands, -style.direction, -1, false);
        } else if (time < style.runUp) {
            HoldKeys(game.hands, 0, 1, false);
        } else {
            HoldKeys(game.hands, flicking ? -style.direction : style.direction, 1, true);
        }
        game.RunFrames();
    }
    HoldKeys(game.hands, 0, 0, false);
}

}  // namespace gravlin
